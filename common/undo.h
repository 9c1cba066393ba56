#pragma once

#include <utility>

namespace vyr {

// Runs a step at the end of the scope, unless it was dismissed. Several run in reverse order.
template <typename Step>
class [[nodiscard]] Undo {
 public:
  explicit Undo(Step step) : step_(std::move(step)) {}
  Undo(const Undo&) = delete;
  Undo& operator=(const Undo&) = delete;
  ~Undo() {
    if (armed_) step_();
  }

  void dismiss() { armed_ = false; }

 private:
  Step step_;
  bool armed_ = true;
};

}  // namespace vyr
