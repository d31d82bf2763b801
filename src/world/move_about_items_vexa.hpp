#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "world/handler_table.hpp"

namespace vexa {

// Close-up openers of the inventory: OpenItemN shows the close-up that fits item N's state
// when item N is the selected one.
class MoveAboutItemsVexa final : public Component {
public:
    ObjectRef PanelItems;

    void openItem(int item);
};
VEXA_DECLARE_COMPONENT(MoveAboutItemsVexa);

// The close-ups each OpenItemN can show.
ClassShows moveAboutItemsShows();

}  // namespace vexa
