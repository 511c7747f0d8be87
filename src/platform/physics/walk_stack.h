#pragma once
// The stack of a tree walk. Walks need one entry more than the tree is deep; a balanced tree
// of any size that fits in memory stays far below the inline capacity, the vector is only a
// safety net.
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

template <typename T>
class WalkStack {
 public:
  void Push(T value) {
    if (size_ < inline_.size()) {
      inline_[size_] = value;
    } else {
      overflow_.push_back(value);
    }
    ++size_;
  }
  T Pop() {
    --size_;
    if (size_ < inline_.size()) return inline_[size_];
    T value = overflow_.back();
    overflow_.pop_back();
    return value;
  }
  bool Empty() const { return size_ == 0; }

 private:
  std::array<T, 96> inline_;  // uninitialised: only pushed entries are read
  std::vector<T> overflow_;
  size_t size_ = 0;
};

}  // namespace engine
