#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "checker/level_explorer.hpp"

namespace vexa {
class HintsVexa;
}

namespace vexa::checker {

// A step of the hint window, as the level's hints.json describes it: the move that sets
// every flag of `sets` (with `when` set and `unless` clear before it), or that reaches the
// ending `ends`.
struct HintStep {
    std::string id;
    std::vector<int> sets, when, unless;
    std::string ends;
};

// The steps of a hints.json, in its order; throws DataError naming the file and the place.
std::vector<HintStep> readHintSteps(const std::filesystem::path& file);

// What the game chooses at run time: rows in order, the first whose rule holds names the
// step; and the rule under which the second ending is open as well.
struct HintTable {
    std::vector<std::string> rows;
    std::vector<int> rowSteps;
    std::string otherEnding;
};

// In each progress state, the step to hint is the first in the level's order that can be done
// there and leads on toward the first ending; the table tells these apart by the flags with
// as few conditions as it can. False with the reason when no table can.
bool deriveHintTable(const Exploration& e, const std::vector<HintStep>& steps, HintTable& out,
                     std::string& problem);
std::string hintTableJson(const HintTable& table, const std::vector<HintStep>& steps);

struct HintProof {
    std::size_t states = 0;  // progress states judged (every one the search reached, ending aside)
    std::size_t rows = 0, conditions = 0;
    std::size_t otherOpen = 0;          // states where the second ending is open as well
    std::vector<std::string> wrong;     // states where the hint shown fails, with why
    std::vector<std::string> unhinted;  // steps of the shortest ways that no hint describes
};

// Judges the hints the game would show (the scene's table) in every progress state reached:
// the step named can be done there and leads on toward the first ending, and the other ending
// is said exactly where it is open; and every step on the shortest ways to both endings has a
// hint.
HintProof proveHints(const Exploration& e, const SceneBinding& scene,
                     const std::vector<HintStep>& steps, const HintsVexa& table);
// The report's lines; `failed` is set when the proof fails.
std::string describeProof(const HintProof& proof, bool& failed);

}  // namespace vexa::checker
