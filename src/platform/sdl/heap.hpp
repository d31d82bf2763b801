#pragma once

namespace vexa::sdl {

// Makes the allocator hand large buffers (decoded pictures) straight back to the system
// when they are freed, rather than keep them for later; once per process.
void keepLargeBuffersOffTheHeap();
// Hands the pages of freed memory back to the system.
void releaseFreedMemory();

}  // namespace vexa::sdl
