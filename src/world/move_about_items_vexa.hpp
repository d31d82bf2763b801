#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"

namespace vexa {

// Close-up openers of the inventory: OpenItemN shows the close-up that fits item N's state
// when item N is the selected one.
class MoveAboutItemsVexa final : public Component {
public:
    ObjectRef PanelItems;

    void openItem(int item);
};

}  // namespace vexa
