#pragma once

#include <array>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// The ten-slot inventory bar: selecting and deselecting items and the close-up panel's
// close button. The selection lives in flags 11..20; frame N shows while 10+N is set.
class ItemWakuVexa final : public Component {
public:
    ObjectRef Waku1, Waku2, Waku3, Waku4, Waku5, Waku6, Waku7, Waku8, Waku9, Waku10;
    ObjectRef PanelItems;

    void onStart() override;
    void slotTap(int slot);
    void ITEM_CLOSE();

private:
    void select(int slot);
    void deselect(int slot);
    void hideAllFrames();
    const ObjectRef& frame(int slot) const;
};
VEXA_DECLARE_COMPONENT(ItemWakuVexa);

}  // namespace vexa
