/*
 * Replaces the global operator new and delete with versions built on malloc and free that tally
 * allocations while a CountAllocations lives. The new forms all reach Take, the throwing ones
 * through TakeOrThrow, and the delete forms go straight to free. The tally is shared by the whole
 * process, so allocations on other threads count too.
 */
#include "alloc/counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};
// A depth rather than a flag, so an inner counter that ends leaves the outer one counting.
std::atomic<int> counting{0};

}  // namespace

// Called for each counted allocation: a debugger's breakpoint here shows who allocates.
extern "C" [[gnu::noinline]] void EvacCountedAllocation() { asm volatile(""); }

namespace {

void* Take(std::size_t size, std::align_val_t align = std::align_val_t{alignof(std::max_align_t)}) {
  if (counting.load(std::memory_order_relaxed) > 0) {
    // Counted before the block is requested, so a failed attempt is in the tally as well.
    allocations.fetch_add(1, std::memory_order_relaxed);
    EvacCountedAllocation();
  }
  const auto alignment = static_cast<std::size_t>(align);
  // malloc(0) may return null, which TakeOrThrow would mistake for running out of memory.
  if (size == 0) size = 1;
  // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at alignment 64
  // become 128.
  void* block = alignment <= alignof(std::max_align_t)
                    ? std::malloc(size)
                    : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  return block;
}

void* TakeOrThrow(std::size_t size, std::align_val_t align = std::align_val_t{alignof(std::max_align_t)}) {
  void* block = Take(size, align);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

namespace evactest {

// The tally is not reset, only remembered. If an outer counter starts at 10, two blocks are taken,
// an inner one starts at 12 and three more follow, the inner reports 3 and the outer 5.
CountAllocations::CountAllocations() : start_(allocations.load()) { counting.fetch_add(1); }
CountAllocations::~CountAllocations() { counting.fetch_sub(1); }
std::size_t CountAllocations::taken() const { return allocations.load() - start_; }

}  // namespace evactest

void* operator new(std::size_t size) { return TakeOrThrow(size); }
void* operator new[](std::size_t size) { return TakeOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t align) { return TakeOrThrow(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return TakeOrThrow(size, align); }
// The nothrow forms call Take directly and hand its null to the caller.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return Take(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return Take(size, align);
}
// Blocks from malloc and from aligned_alloc are both released by free, so the delete forms can
// ignore size and alignment.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
