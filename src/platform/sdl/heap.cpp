#include "platform/sdl/heap.hpp"

#include <malloc.h>

namespace vexa::sdl {

namespace {
// Above this, a buffer gets pages of its own that go back when it is freed. A fixed value
// also stops glibc from raising it after the first large free, which would put every later
// picture on the heap for good.
constexpr int kOwnPagesFrom = 256 * 1024;
}  // namespace

void keepLargeBuffersOffTheHeap() {
    static const bool once = [] { return mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom) == 1; }();
    (void)once;
}

void releaseFreedMemory() {
    malloc_trim(0);
}

}  // namespace vexa::sdl
