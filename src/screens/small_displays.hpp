#pragma once

#include <string>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// Blinks the image of the object named "BATT", whichever object carries it.
class Tenmetsu final : public Component {
public:
    float interval = 1;  // seconds between two switches

    void onStart() override;
    void onFrame() override;
    double nextChangeDue() const override;

private:
    double nextTime = 0;  // seconds since launch, in the clock's own precision
};
VEXA_DECLARE_COMPONENT(Tenmetsu);

// Fills an image bar by a fixed step every frame, whatever the frame's length.
class FillImageScript final : public Component {
public:
    ImageRef image;

    void onFrame() override;
    double nextChangeDue() const override;
};
VEXA_DECLARE_COMPONENT(FillImageScript);

// Swaps its own object's text for the device language's version; every language without a
// field of its own (simplified Chinese and English among them) keeps the scene's text.
class TextLocalizer final : public Component {
public:
    std::string JapaneseText;
    int JapaneseFontSize = 0;  // 0 keeps the scene's size
    std::string koreanText;
    int koreanFontSize = 0;
    std::string ChineseText;  // traditional Chinese
    int ChineseFontSize = 0;

    void onStart() override;
};
VEXA_DECLARE_COMPONENT(TextLocalizer);

}  // namespace vexa
