#include "geometry/exchange_sort.h"

#include <functional>
#include <numeric>

std::vector<uint32_t> ExchangeSortOrder(std::vector<int64_t>& Keys) {
    std::vector<int32_t> order(Keys.size());
    std::iota(order.begin(), order.end(), 0);
    ExchangeSortDescending(order, Keys, std::greater<int64_t>(), [](size_t) {});
    const std::vector<int64_t> first = Keys;
    std::vector<uint32_t> places(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        places[i] = static_cast<uint32_t>(order[i]);
        Keys[i] = first[places[i]];
    }
    return places;
}
