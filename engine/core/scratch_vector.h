// A vector lent for the length of one call. The lists a frame builds again
// and again (the nodes to advance, a node's running actions, its due steps)
// reuse the capacity of earlier frames instead of allocating anew.
//
// Invariant: at most one idle vector per element type and thread, kept
// empty. A call that borrows while another holds the vector (re-entrancy)
// gets a fresh one; the larger of the two is kept when both are back.
#pragma once

#include <utility>
#include <vector>

namespace eng {

template <class T>
class ScratchVector {
 public:
  // A moved-from vector is empty, so the borrower starts with none.
  ScratchVector() : items_(std::move(idle())) {}
  ~ScratchVector() {
    // Cleared before the hand-back: destroying an element may run code that
    // borrows too.
    items_.clear();
    if (items_.capacity() > idle().capacity()) idle() = std::move(items_);
  }
  ScratchVector(const ScratchVector&) = delete;
  ScratchVector& operator=(const ScratchVector&) = delete;

  std::vector<T>& operator*() { return items_; }
  std::vector<T>* operator->() { return &items_; }

 private:
  static std::vector<T>& idle() {
    thread_local std::vector<T> vector;
    return vector;
  }

  std::vector<T> items_;
};

}  // namespace eng
