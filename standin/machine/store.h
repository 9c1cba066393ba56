#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "standin/machine/status.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vyr::standin {

// An SQLite file that holds state of the stand-in. A change survives the death of the process at
// any point, whole or not at all; it does not wait for the disk.
class Store {
 public:
  using Argument = std::variant<int64_t, std::string_view>;
  using Arguments = std::initializer_list<Argument>;

  class Row {
   public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
    int64_t number(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

   private:
    sqlite3_stmt* statement_;
  };

  // Makes a file that only its owner can use.
  static Status create(const std::string& path, const char* schema);

  // The file that was opened last is kept open.
  static Outcome<std::shared_ptr<Store>> open(const std::string& path);

  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  // `sql` is a literal: its address names the prepared statement.
  Status query(const char* sql, Arguments arguments, const std::function<void(const Row&)>& visit);
  Status execute(const char* sql, Arguments arguments = {});

  // Runs a statement that should change a row, and returns `otherwise` when it changed none.
  Status change(const char* sql, Arguments arguments, Status otherwise);

  // Keeps the changes of `work` only when it succeeds.
  Status transaction(const std::function<Status()>& work);

 private:
  Store(std::string path, ino_t inode) : path_(std::move(path)), inode_(inode) {}
  Status connect();
  Status lastError() const;

  std::string path_;
  ino_t inode_;
  sqlite3* connection_ = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace vyr::standin
