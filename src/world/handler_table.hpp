#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/registry.hpp"

namespace vexa {

class MovesVexa;

// What one operation can show, whatever the flags: views by number and close-ups by index
// (in any order, repeats allowed).
// The level's tools follow every one (tools/level.py reads them from assets/level/handlers.json).
struct HandlerShows {
    std::string operation;
    std::vector<int> views;
    std::vector<int> closeUps;
};

// A family of MovesVexa's operations written as a table in its own folder (the navigation,
// the item handlers, the endings): it adds its operations to the class and lists what each
// can show. The game's list binds the families into MovesVexa when it registers it.
struct HandlerTable {
    void (*describe)(ClassBuilder<MovesVexa>&);
    void (*shows)(std::vector<HandlerShows>&);
};

// The handlers of one class with what each can show.
struct ClassShows {
    std::string cls;
    std::vector<HandlerShows> operations;
};

// As JSON, views then close-up names, each sorted once:
// {"MovesVexa": {"Idou02vexa": [7, 8], "Item1get1vexa": [118, "ITEM1_1"], ...}, ...}.
std::string handlerShowsJson(std::span<const ClassShows> classes);

}  // namespace vexa
