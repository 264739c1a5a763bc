#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace assets {

// Calls `work` for 0 to count - 1 on whichever cores are idle; nested calls share the same cores. When some fail, the
// failure of the lowest index is thrown.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

template <typename Item, typename Work>
auto ParallelMap(const std::vector<Item>& items, Work work) {
    std::vector<std::invoke_result_t<Work, const Item&>> results(items.size());
    ParallelFor(items.size(), [&](std::size_t index) { results[index] = work(items[index]); });
    return results;
}

}  // namespace assets
