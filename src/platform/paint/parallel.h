// Spreads independent pieces of work over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace toffle {

// Calls `work` for every index below `count` and waits. The first exception is thrown again here.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace toffle
