// Scratch space handed on from one use to the next, on any thread: the readers reuse their large
// buffers instead of making new ones for every file. The pool is shared rather than kept per
// thread: on Windows with MinGW, a per-thread object with a destructor is destroyed wrongly when a
// thread the system started directly (as Qt starts its threads) ends, and the program later
// crashes.
#pragma once

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace ej {

template <typename T>
class ScratchPool {
 public:
  // One left by an earlier use, or a new one.
  T Take() {
    const std::lock_guard<std::mutex> hold(lock_);
    if (kept_.empty()) return T();
    T scratch = std::move(kept_.back());
    kept_.pop_back();
    return scratch;
  }

  // Keeps `scratch` for the next use; no more are kept than threads ever use at once.
  void Give(T&& scratch) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (kept_.size() < kMaxKept) kept_.push_back(std::move(scratch));
  }

 private:
  static constexpr size_t kMaxKept = 64;
  std::mutex lock_;
  std::vector<T> kept_;
};

}  // namespace ej
