#include "screens/small_displays.hpp"

#include "platform/engine.hpp"

namespace vexa {

namespace {
// Absorbs the rounding of sums of frame steps and intervals, so that a switch due at
// exactly a frame's time waits for the next frame on every run.
constexpr double kTimeSlack = 1e-9;
constexpr float kFillStep = 0.003f;
constexpr float kFillSnap = 0.95f;
}  // namespace

void Tenmetsu::onStart() {
    nextTime = engine().time();
}

// One switch per frame at most: after a long frame the blinking catches up over the
// following frames rather than at once.
void Tenmetsu::onFrame() {
    if (engine().time() <= nextTime + kTimeSlack) return;
    SceneObject* batt = engine().findActiveByName("BATT");
    if (!batt) throw MissingReference("missing reference BATT (no active object of that name)");
    if (!batt->image) detail::missingPart("BATT", kImagePart);
    batt->image->enabled = !batt->image->enabled;
    nextTime += interval;
}

double Tenmetsu::nextChangeDue() const {
    return nextTime;
}

void FillImageScript::onFrame() {
    Image& bar = image.get();
    bar.setFill(bar.fill() + kFillStep);
    if (bar.fill() >= kFillSnap) bar.setFill(1);
}

double FillImageScript::nextChangeDue() const {
    return image.valid() && image.get().fill() < 1 ? engine().time() : kNeverDue;
}

void TextLocalizer::onStart() {
    const std::string* text = nullptr;
    int fontSize = 0;
    switch (engine().platform().language) {
        case SystemLanguage::Korean:
            text = &koreanText;
            fontSize = koreanFontSize;
            break;
        case SystemLanguage::ChineseTraditional:
            text = &ChineseText;
            fontSize = ChineseFontSize;
            break;
        case SystemLanguage::Japanese:
            text = &JapaneseText;
            fontSize = JapaneseFontSize;
            break;
        default:
            return;
    }
    SceneObject& self = object();
    if (!self.text) detail::missingPart("TextLocalizer's own object", kTextPart);
    self.text->text = *text;
    if (fontSize != 0) self.text->fontSize = fontSize;
}

VEXA_COMPONENT(Tenmetsu) {
    c.doc("Blinks the battery sign (BATT) every interval seconds.");
    c.field(VEXA_MEMBER(interval));
}

VEXA_COMPONENT(FillImageScript) {
    c.doc("Fills an image bar by a fixed step every frame.");
    c.field(VEXA_MEMBER(image));
}

VEXA_COMPONENT(TextLocalizer) {
    c.doc("Swaps its object's text for the device language's version, where the scene gives one.");
    c.field(VEXA_MEMBER(JapaneseText))
        .field(VEXA_MEMBER(JapaneseFontSize))
        .field(VEXA_MEMBER(koreanText))
        .field(VEXA_MEMBER(koreanFontSize))
        .field(VEXA_MEMBER(ChineseText))
        .field(VEXA_MEMBER(ChineseFontSize));
}

}  // namespace vexa
