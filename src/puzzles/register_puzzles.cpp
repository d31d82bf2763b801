/*
 * Adds the keypad lock, the three dial locks and the timed sequence to the registry that the
 * caller passes in.
 */
#include "game_components.hpp"
#include "platform/registry.hpp"
#include "puzzles/dial_lock.hpp"
#include "puzzles/keypad_lock.hpp"
#include "puzzles/vexa_amime1.hpp"

namespace vexa {

void registerPuzzleComponents(Registry& registry) {
    registry.add<Vexabox1Answer>();
    registry.add<Vexabox2Answer>();
    registry.add<Vexabox3Answer>();
    registry.add<Vexabox4Answer>();
    registry.add<VexaAmime1>();
}

}  // namespace vexa
