#pragma once

#include <span>
#include <string>

namespace vexa {

class Registry;
struct HandlerTable;

// Every component class, the engine layer's and the game's, one line per class in each
// subsystem's list. Called once per registry, before anything loads a scene: by main, the
// tests' main and the benchmarks' main. Throws RegistrationError naming the class and the
// member when a name is given twice (a second call for the same registry therefore throws
// too).
void registerGameComponents(Registry& registry);

// Flags, save data and sound.
void registerStateComponents(Registry& registry);

// MovesVexa's families of handlers: the navigation, the item handlers and the endings.
std::span<const HandlerTable> movesHandlerFamilies();

// What the handlers of MovesVexa, MoveAboutItemsVexa and VexaAmime1 can show, as JSON
// (`vexa --list-handlers`, kept in assets/level/handlers.json for tools/level.py).
std::string handlerShowsJson();

// Views, navigation and close-ups; MovesVexa with these families of handlers.
void registerWorldComponents(Registry& registry, std::span<const HandlerTable> movesHandlers);

// The inventory bar and what the items show.
void registerItemComponents(Registry& registry);

// The locks and the animated sequence.
void registerPuzzleComponents(Registry& registry);

// Scene flow, title, menu, endings and small displays.
void registerScreenComponents(Registry& registry);

// Banners, interstitials and consent.
void registerAdComponents(Registry& registry);

}  // namespace vexa
