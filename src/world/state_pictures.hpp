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
// like in one state (a locker open, a gift on the shelf, the cold tap off) and is shown
// exactly while its rule holds. A rule is flag numbers separated by spaces, all of which
// must hold: "n" wants the flag set, "!n" wants it clear.
class StatePicturesVexa final : public Component {
public:
    std::vector<ObjectRef> Pictures;
    std::vector<std::string> Rules;

    void onStart() override;
    void onFrame() override;

private:
    std::vector<FlagRule> parsed_;
};
VEXA_DECLARE_COMPONENT(StatePicturesVexa);

}  // namespace vexa
