/*
 * Replaces the global operator new and delete with versions built on malloc, posix_memalign and
 * free, and counts each block handed out in one process-wide atomic. The new overloads share two
 * helpers, one plain and one aligned, and the throwing ones wrap them in a retry loop. Deletes
 * leave the counter alone, so a measurement is the difference between two readings.
 */
#include "alloc_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed is enough: only totals are read, after the code being measured has run.
std::atomic<std::uint64_t> gAllocations{0};

void* allocate(std::size_t size) noexcept {
    // malloc(0) may return null, which callers would take for running out of memory, while
    // operator new owes a non-null pointer even for size 0.
    if (size == 0) size = 1;
    void* p = std::malloc(size);
    if (p) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void* allocateAligned(std::size_t size, std::align_val_t align) noexcept {
    if (size == 0) size = 1;
    std::size_t alignment = static_cast<std::size_t>(align);
    // A request for 4 becomes 8 where pointers have 8 bytes, which still satisfies it because both
    // are powers of two.
    if (alignment < sizeof(void*)) alignment = sizeof(void*);  // posix_memalign's minimum
    void* p = nullptr;
    if (posix_memalign(&p, alignment, size) != 0) return nullptr;
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return p;
}

// The throwing forms retry through the new-handler as the standard ones do.
template <class Try>
void* allocateOrThrow(Try attempt) {
    // A handler may free some memory and return, so the attempt is repeated; the loop ends with a
    // block, with bad_alloc once no handler is installed, or with whatever the handler throws.
    // Failed attempts are not counted, so a late success counts once.
    for (;;) {
        if (void* p = attempt()) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

}  // namespace

namespace vexa::bench {

std::uint64_t allocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

bool allocationCounterLive() {
    // The probe itself raises the count by one, so a measurement takes its starting reading after
    // this call.
    const std::uint64_t before = allocationCount();
    // A direct call, unlike a new-expression, may not be elided by the compiler.
    void* p = ::operator new(16);
    ::operator delete(p);
    return allocationCount() != before;
}

}  // namespace vexa::bench

void* operator new(std::size_t size) {
    return allocateOrThrow([size] { return allocate(size); });
}
void* operator new[](std::size_t size) {
    return allocateOrThrow([size] { return allocate(size); });
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocateOrThrow([size, align] { return allocateAligned(size, align); });
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocateOrThrow([size, align] { return allocateAligned(size, align); });
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocateAligned(size, align);
}

// free accepts null and blocks from both malloc and posix_memalign, so every form below can ignore
// its size and alignment arguments.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
