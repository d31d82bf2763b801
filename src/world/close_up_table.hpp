#pragma once

#include <array>
#include <string>

#include "platform/refs.hpp"
#include "platform/registry.hpp"
#include "platform/vec3.hpp"

namespace vexa {

// The item panel: close-up k shows at x = +2500·k; at x = -2500 none covers the screen.
inline constexpr int kCloseUpCount = 41;
inline constexpr Vec3 kCloseUpsClosed{-2500.0f, 0.0f, 0.0f};

// How many close-ups each item has, items 1 to 10; indices run item by item.
inline constexpr auto kCloseUpsPerItem = std::to_array({3, 3, 3, 3, 3, 3, 3, 4, 4, 12});
static_assert(kCloseUpsPerItem.size() == 10, "one count for each item");

constexpr int closeUpIndex(int item, int number) {
    int index = 0;
    for (int i = 1; i < item; ++i)
        index += kCloseUpsPerItem[std::size_t(i - 1)];
    return index + number - 1;
}

static_assert(closeUpIndex(11, 1) == kCloseUpCount, "the ten items' close-ups are all 41");

constexpr Vec3 closeUpPosition(int index) {
    return {2500.0f * float(index), 0.0f, 0.0f};
}

// "ITEM8_2" for index 22.
std::string closeUpName(int index);

inline void showCloseUp(const ObjectRef& itemPanel, int index) {
    itemPanel->localPosition = closeUpPosition(index);
}

// Both MovesVexa and MoveAboutItemsVexa carry the 41 close-up operations on their own
// PanelItems.
template <class T>
void describeCloseUps(ClassBuilder<T>& c) {
    for (int k = 0; k < kCloseUpCount; ++k)
        c.op(closeUpName(k), [k](T& self) { showCloseUp(self.PanelItems, k); });
}

}  // namespace vexa
