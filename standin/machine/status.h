#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sqlcode.h"

namespace vyr::standin {

// How an operation ended: an sqlcode, and the tokens of its message.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(SqlCode::Value code, std::vector<std::string> tokens = {})
      : code_(code), tokens_(std::move(tokens)) {}

  // The system call on `path` that has just failed.
  static Status fromErrno(const std::string& path);

  bool ok() const { return code_ == SqlCode::Ok; }
  SqlCode::Value code() const { return code_; }
  const std::vector<std::string>& tokens() const { return tokens_; }

 private:
  SqlCode::Value code_ = SqlCode::Ok;
  std::vector<std::string> tokens_;
};

// A value, or the status that says why there is none.
template <typename T>
class [[nodiscard]] Outcome {
 public:
  Outcome(T value) : value_(std::move(value)) {}
  Outcome(Status failure) : status_(std::move(failure)) {}

  explicit operator bool() const { return value_.has_value(); }
  const Status& status() const { return status_; }

  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  Status status_;
};

}  // namespace vyr::standin
