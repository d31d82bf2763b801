/*
 * Finds the item by taking each item's count off the index in turn: 30 comes down to 1 at item 10,
 * giving "ITEM10_2".
 */
#include "world/close_up_table.hpp"

#include <stdexcept>

namespace vexa {

std::string closeUpName(int index) {
    for (int item = 1; item <= 10; ++item) {
        const int count = kCloseUpsPerItem[std::size_t(item - 1)];
        if (index < count) return "ITEM" + std::to_string(item) + "_" + std::to_string(index + 1);
        index -= count;
    }
    // Reached from index 41 up, once all ten counts are taken off.
    throw std::out_of_range("no close-up with that index");
}

}  // namespace vexa
