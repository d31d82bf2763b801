#pragma once

#include <vector>

#include "checker/level_explorer.hpp"

namespace vexa::checker {

// States from which the first ending can no longer be reached. A state reaches it when the
// search's graph leads there, or else when the first ending's shortest way, replayed step by
// step from the state, gets there: each step that changed the progress is tapped again at
// its place (the player walks there; walking changes nothing). States of the same progress
// share one replay. Without any way to the first ending, every state is a dead end.
std::vector<bool> findDeadEnds(PlaySession& session, const Exploration& e);

}  // namespace vexa::checker
