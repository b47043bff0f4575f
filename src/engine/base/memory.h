#pragma once

namespace quillo::engine {

/// Once, before the process starts any thread. Each thread that allocates would otherwise get a pool of its own, and
/// what is freed into an idle pool stays in memory for good.
void shareAllocatorPools();

/// Hands the pages that freed blocks hold back to the system, as when a scene has gone. Gives whether there were any.
bool giveBackFreedMemory();

}  // namespace quillo::engine
