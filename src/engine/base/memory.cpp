#include "engine/base/memory.h"

#include <malloc.h>

namespace quillo::engine {

void shareAllocatorPools() {
    // The threads that decode pictures side by side, and the graphics driver's, allocate little and seldom: they do not
    // wait on each other for one pool.
    mallopt(M_ARENA_MAX, 1);
}

bool giveBackFreedMemory() {
    return malloc_trim(0) != 0;
}

}  // namespace quillo::engine
