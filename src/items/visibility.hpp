#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// These three poll the flag store every frame and only show or hide objects: the bar's
// icons, the first-form overlays on them, and world objects that progress removes.

class IconShowDelVexa final : public Component {
public:
    ObjectRef Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10;

    void onFrame() override;

private:
    void iconRule(int item);
};
VEXA_DECLARE_COMPONENT(IconShowDelVexa);

class ItemIconVexa final : public Component {
public:
    ObjectRef Icon1_1, Icon2_1, Icon3_1, Icon4_1, Icon5_1, Icon8_1, Icon9_1;

    void onFrame() override;
    void overlayRule(int rule);
};
VEXA_DECLARE_COMPONENT(ItemIconVexa);

class ImageDelVexa final : public Component {
public:
    ObjectRef Kesi1, Kesi2, Kesi3, Kesi4, Kesi5, Kesi6, Kesi7, Kesi8;

    void onFrame() override;
    void removalRule(int rule);
};
VEXA_DECLARE_COMPONENT(ImageDelVexa);

}  // namespace vexa
