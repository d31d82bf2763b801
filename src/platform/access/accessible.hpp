#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"
#include "platform/platform_facts.hpp"
#include "platform/registration.hpp"

namespace vexa {

// What a player who cannot see the screen is told about an object. Each text is a list in
// the game's four languages: English, Japanese, Korean, traditional Chinese (a missing one
// says the English).
class Accessible final : public Component {
public:
    // Something that takes a tap: what it is called.
    std::vector<std::string> name;
    // A view, a close-up or a window: what it shows.
    std::vector<std::string> description;
    // Inside one of those: a sentence added to its description while this object is shown
    // (a state picture: the locker stands open).
    std::vector<std::string> adds;
    // Inside something that takes a tap: added to its name while active ("selected").
    std::vector<std::string> state;
    // The key that taps it: "left", "right", "down", "menu", "0" … "9"; empty: none.
    std::string key;
    // Said once each time it appears on screen: its text, else its name (a caption).
    bool live = false;
};
VEXA_DECLARE_COMPONENT(Accessible);

// The text for the player's language, empty when there is none.
std::string_view inLanguage(const std::vector<std::string>& texts, SystemLanguage language);

}  // namespace vexa
