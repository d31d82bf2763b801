#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "checker/play_session.hpp"
#include "checker/play_state.hpp"

namespace vexa::checker {

// What a player does in one step of the search. A selection and the tap that uses it are
// one move; a lock's whole input (its answer, or one wrong entry) is one move.
struct Move {
    enum class Kind : std::uint8_t { Tap, SelectThenTap, LockAnswer, LockWrong };
    Kind kind = Kind::Tap;
    int button = -1;  // Tap, SelectThenTap
    int slot = -1;    // SelectThenTap: the slot's button
    int lock = -1;    // LockAnswer, LockWrong
};

struct ExploredState {
    PlayState state;
    std::uint32_t parent = 0;
    Move move;               // from the parent
    std::uint32_t taps = 0;  // shortest number of taps from the new game
    bool expanded = false;
    bool open = false;  // a successor was dropped without a state of the same progress
};

struct ErrorTap {
    std::uint32_t from;  // the state tapped in
    Move move;
    int button;
    std::string line;
};

struct Exploration {
    std::vector<ExploredState> states;  // 0 is the new game
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    std::vector<bool> buttonShown;  // by SceneBinding::buttons index
    std::vector<bool> viewShown;    // by view number (0 unused)
    std::vector<bool> closeUpShown;
    std::vector<ErrorTap> errors;  // the first of each button and line
    std::uint64_t taps = 0;        // taps made by the search
    double seconds = 0;
    bool complete = true;     // false when the state budget ran out
    std::size_t pruned = 0;   // states dropped as not new (width search)
    int saturationSteps = 0;  // flag-setting taps the way-following walk took
};

struct ExploreOptions {
    std::size_t maxStates = 2'000'000;
    // 0: every state. 2: a state is kept only when it makes some pair of facts true for
    // the first time (a set flag, the view, the close-up, a lock's display or dials).
    int width = 0;
};

// Breadth-first over the states a player reaches from a new game, ordered by the number of
// taps, so each state's recorded path is a shortest one.
Exploration explore(PlaySession& session, const ExploreOptions& options = {});

// The buttons a move taps, in order, as they would be tapped from the state.
std::vector<int> tapsOf(const SceneBinding& scene, const PlayState& from, const Move& move);

// The moves from the new game to the state, in order.
std::vector<Move> pathTo(const Exploration& e, std::uint32_t state);

// A button on screen and the point where the hit test finds it.
struct TapPoint {
    int button;
    float x, y;
};
// The level's buttons that a finger reaches in the session's current state.
std::vector<TapPoint> tapPoints(PlaySession& session);

// Plays a move from the session's current state `from`: each tap is made at its point, then
// the game settles. Returns the simulated seconds waited after each tap; fewer than the
// move's taps when a button was not where the hit test finds it.
std::vector<double> perform(PlaySession& session, const PlayState& from, const Move& move,
                            const std::vector<TapPoint>& points);

}  // namespace vexa::checker
