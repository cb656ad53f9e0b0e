// Spreads rendering over the machine's cores. The workers are processes, because Cairo shares its font faces
// between threads without a lock, and now and then frees one that is in use.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace toffle::bake {

// What `work` returns for every index below `count`. It must not throw.
std::vector<nlohmann::json> inWorkers(size_t count, const std::function<nlohmann::json(size_t)>& work);

}  // namespace toffle::bake
