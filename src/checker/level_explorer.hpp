#pragma once

#include <array>
#include <cstdint>
#include <string>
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

// Moves and the buttons they tapped, in order.
struct Way {
    std::vector<Move> moves;
    std::vector<int> taps;
};

inline constexpr std::uint32_t kNone = UINT32_MAX;

// Where a progress state was entered: from an entry of an earlier one (kNone: the new
// game), by a walk there and the step that changed the progress.
struct Entry {
    std::uint32_t fromNode = kNone, fromEntry = 0;
    Way way;
    std::uint32_t taps = 0;  // from the new game
};

// Places of one progress state that reach each other; with the steps taken from them and
// the parts they lead to (a part never leads back to itself through others).
struct Part {
    std::vector<std::uint32_t> next;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> exits;  // (node, its entry)
    std::uint32_t entry = 0;  // the part's first place: this entry, then `way`
    Way way;
    bool live = false;
};

// A progress state: the flags without the selection, and whether the play scene still runs
// or which ending it reached. Its places are everything the player can walk to from where
// it was entered without changing the progress.
struct ProgressNode {
    std::array<std::uint64_t, 4> flags{};
    std::string scene;  // kPlayScene, or the ending
    std::vector<Entry> entries;
    std::uint32_t best = 0;  // the entry with the fewest taps
    std::vector<Part> parts;
    std::vector<std::uint32_t> entryPart;  // by entry
    std::uint32_t places = 0;
    bool expanded = false;
    bool live = false;  // every part reaches the first ending

    bool flag(int k) const { return (flags[std::size_t(k) / 64] >> (k % 64)) & 1; }
    bool ended() const { return scene != kPlayScene; }
};

struct ErrorTap {
    std::uint32_t node, entry;  // the way there: that entry, then `way`
    Way way;
    int button;
    std::string line;
};

struct Exploration {
    std::vector<ProgressNode> nodes;  // 0 is the new game
    std::vector<bool> buttonShown;    // by SceneBinding::buttons index
    std::vector<bool> viewShown;      // by view number (0 unused)
    std::vector<bool> viewSettled;    // shown when the game had settled, not only in passing
    std::vector<bool> closeUpShown;
    std::vector<ErrorTap> errors;  // the first of each button and line
    std::uint64_t taps = 0;        // taps made by the search
    std::uint64_t places = 0;      // places walked, over all progress states
    std::uint64_t movesKnown = 0;  // moves answered from an earlier tap of the same kind
    double seconds = 0;
    bool complete = true;  // false when the place budget ran out
    int reopened = 0;      // progress states entered again after they were walked
};

struct ExploreOptions {
    std::size_t maxPlaces = 20'000'000;
    // Every move is tapped, none answered from an earlier tap (tests compare the two).
    bool tapEverything = false;
    // Sees each screen the search tells apart once, with the session in that state.
    std::function<void(PlaySession&)> onScreen;
};

// Every progress state a player reaches from a new game, each walked over all its places.
Exploration explore(PlaySession& session, const ExploreOptions& options = {});

// The buttons a move taps, in order, as they would be tapped from the state.
std::vector<int> tapsOf(const SceneBinding& scene, const PlayState& from, const Move& move);

// The way from the new game to an entry of a node (by default its best).
Way wayTo(const Exploration& e, std::uint32_t node, std::uint32_t entry = kNone);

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
