#pragma once

#include <cstdint>
#include <vector>

// The order an exchange sort leaves: pass i swaps place i with every later
// place whose key is below the one place i holds by then. Equal keys end
// where that procedure puts them, which is not always their first order.
// Keys end sorted; the answer holds, for each place, the first place of the
// key that ended there.
std::vector<uint32_t> ExchangeSortOrder(std::vector<int64_t>& Keys);
