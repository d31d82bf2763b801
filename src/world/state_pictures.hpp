#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "state/flag_rule.hpp"

namespace vexa {

// Keeps the pictures of a view true to the flags: each picture shows what an object looks
// like in one state (a locker open, a gift on the shelf) and is shown exactly while its rule
// holds. A rule is words separated by spaces, all of which must hold: a flag number wants
// the flag set, "!n" wants it clear; "sound<k>" wants Sounds[k] playing and "!sound<k>"
// silent (the running tap is a sound the player turns off, recorded by no flag).
class StatePicturesVexa final : public Component {
public:
    std::vector<ObjectRef> Pictures;
    std::vector<std::string> Rules;
    std::vector<SoundRef> Sounds;

    void onStart() override;
    void onFrame() override;

private:
    struct Rule {
        FlagRule flags;
        std::vector<std::size_t> playing, silent;
    };
    std::vector<Rule> parsed_;
};
VEXA_DECLARE_COMPONENT(StatePicturesVexa);

}  // namespace vexa
