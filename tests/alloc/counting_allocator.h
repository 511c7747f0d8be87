#pragma once
// Counts the heap allocations made through operator new while a CountAllocations lives.
// The counting replacement of the global operator new and delete is linked into the
// allocation test binary only, so no other test pays for it or depends on it.
#include <cstddef>

namespace evactest {

class CountAllocations {
 public:
  CountAllocations();
  ~CountAllocations();
  CountAllocations(const CountAllocations&) = delete;
  CountAllocations& operator=(const CountAllocations&) = delete;

  /// Allocations since this one began (nested counts share the tally).
  std::size_t taken() const;

 private:
  std::size_t start_;
};

}  // namespace evactest
