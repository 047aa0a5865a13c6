#pragma once
// Counts every heap allocation the program makes, on any thread, by replacing the global operator new.
// Include it in exactly one source file of a benchmark program (each benchmark program is one file).
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// The replacements below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench_support {
inline std::atomic<uint64_t> allocationsMade{0};
// Allocations made so far; subtract two readings for what happened between them.
inline uint64_t AllocationCount() { return allocationsMade.load(std::memory_order_relaxed); }
}  // namespace bench_support

void* operator new(std::size_t size) {
    bench_support::allocationsMade.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    bench_support::allocationsMade.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
