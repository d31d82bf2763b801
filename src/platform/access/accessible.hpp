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
    // Inside a view: its text is read after the description, after its name if it has one
    // (writing in the world, a lock's display).
    bool reads = false;
    // Something whose picture says its value (a dial): for each of these pictures, its
    // value in the four languages, one after another; the name is followed by the value of
    // the picture shown.
    std::vector<std::string> values;
    std::vector<std::string> valueNames;
    // The key that taps it: "left", "right", "down", "menu", "0" … "9"; empty: none.
    std::string key;
    // Said once each time it appears on screen: its text, else its name (a caption).
    bool live = false;
};
VEXA_DECLARE_COMPONENT(Accessible);

// Where the player's language stands in a list of four: English 0, Japanese 1, Korean 2,
// traditional Chinese 3; every other language reads English.
std::size_t languageIndex(SystemLanguage language);
// The text for the player's language, empty when there is none.
std::string_view inLanguage(const std::vector<std::string>& texts, SystemLanguage language);

}  // namespace vexa
