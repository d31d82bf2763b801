#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// Benchmark-only stand-in for the game's visibility components: each frame it reads a few
// flags from the flag store and shows or hides one object.
class BenchVisibility final : public Component {
public:
    ObjectRef target;
    int showFlag = 0;
    int orFlag = 0;
    int hideFlag = 0;

    void onFrame() override;
};
VEXA_DECLARE_COMPONENT(BenchVisibility);

}  // namespace vexa
