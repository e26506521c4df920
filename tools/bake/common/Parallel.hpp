#pragma once

#include <cstddef>
#include <functional>

namespace Bake {

/// Calls `work` with 0 to count - 1 on several threads, then rethrows the failure of the lowest index, if any.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace Bake
