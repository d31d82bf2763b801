/*
 * Applies the stored text size at the start and switches between normal and large on request. The
 * engine's current scale is the only record of which size is on.
 */
#include "screens/large_text.hpp"

#include "platform/engine.hpp"

namespace vexa {

namespace {
constexpr const char* kKey = "largeText";
}

void LargeTextVexa::onStart() {
    engine().setTextScale(engine().store().getInt(kKey) != 0 ? scale : 1.0f);
}

void LargeTextVexa::Toggle() {
    const bool large = engine().textScale() == 1.0f;
    engine().setTextScale(large ? scale : 1.0f);
    // The new size is already in use here, so a failed write loses only the choice for the next
    // run.
    if (auto why = engine().store().writeGroup([&](KeyValueStore& s) { s.setInt(kKey, large); }))
        engine().log().error("the text size is not kept for the next run: " + *why);
}

VEXA_COMPONENT(LargeTextVexa) {
    c.doc("Switches scene texts to a larger size and keeps the choice with the settings.");
    c.field(VEXA_MEMBER(scale)).op(VEXA_MEMBER(Toggle));
}

}  // namespace vexa
