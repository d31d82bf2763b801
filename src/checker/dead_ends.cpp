/*
 * Marks the explored states that can no longer reach the first ending. It first walks the search
 * graph backwards from that ending; a state left over is then tested by replaying the ending's
 * shortest way in the session, until it meets progress already known to be live. Replays overwrite
 * the session's state, and terminal states are not marked.
 */
#include "checker/dead_ends.hpp"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "checker/level_report.hpp"

namespace vexa::checker {

namespace {

// Nothing more is played from such a state: the handlers are gone or the play scene was left.
bool terminal(const PlayState& s) {
    return !s.handlersAlive || s.scene != kPlayScene;
}

std::vector<bool> reachingFirstEnding(const Exploration& e) {
    const std::size_t n = e.states.size();
    // The edges turned round: from[v] lists the states with a step into v, so a search from the
    // endings finds all that lead there.
    std::vector<std::vector<std::uint32_t>> from(n);
    for (const auto& [u, v] : e.edges)
        from[v].push_back(u);
    std::vector<bool> seen(n, false);
    std::vector<std::uint32_t> work;
    for (std::uint32_t i = 0; i < n; ++i)
        if (e.states[i].state.scene == kEndingScenes[0]) {
            seen[i] = true;
            work.push_back(i);
        }
    while (!work.empty()) {
        const std::uint32_t v = work.back();
        work.pop_back();
        for (std::uint32_t u : from[v])
            if (!seen[u]) {
                seen[u] = true;
                work.push_back(u);
            }
    }
    return seen;
}

struct Step {
    Move move;
    PlayState at;  // where the way tapped it
};

// Moves the player to the step's place: the panels stand where they stood on the way.
PlayState placedAt(const PlayState& now, const PlayState& place, const SceneBinding& scene) {
    // tracked and objects share their index. Only the two panels are taken from place; everything
    // else stays as it is in now.
    PlayState out = now;
    for (std::size_t i = 0; i < scene.tracked.size(); ++i)
        if (scene.tracked[i] == scene.roomPanel || scene.tracked[i] == scene.itemPanel)
            out.objects[i] = place.objects[i];
    return out;
}

using PointCache = std::unordered_map<std::uint64_t, std::vector<TapPoint>>;

using ProgressSet = std::unordered_set<std::uint64_t>;

// A replay that arrives at the progress of a live state is as good as done: the player can
// walk to that state's place and go on as it does.
bool replayReaches(PlaySession& session, PlayState now, const std::vector<Step>& way,
                   PointCache& points, const ProgressSet& liveProgress) {
    if (liveProgress.contains(progressHash(now))) return true;
    for (const Step& step : way) {
        const PlayState from = placedAt(now, step.at, session.scene());
        session.restore(from);
        // Counted before the move is made: if perform returns fewer taps than this, the step could
        // not be done from here and the replay fails.
        const std::size_t taps = tapsOf(session.scene(), from, step.move).size();
        auto [it, fresh] = points.try_emplace(screenHash(from, session.scene()));
        if (fresh) it->second = tapPoints(session);
        if (perform(session, from, step.move, it->second).size() < taps) return false;
        session.capture(now);
        if (terminal(now)) return now.scene == kEndingScenes[0];
        if (liveProgress.contains(progressHash(now))) return true;
    }
    return false;
}

}  // namespace

std::vector<bool> findDeadEnds(PlaySession& session, const Exploration& e) {
    const std::size_t n = e.states.size();
    std::vector<bool> dead(n, false);
    std::optional<std::uint32_t> ending;
    for (std::uint32_t i = 0; i < n; ++i)
        if (e.states[i].state.scene == kEndingScenes[0] &&
            (!ending || e.states[i].taps < e.states[*ending].taps))
            ending = i;
    if (!ending) {
        for (std::uint32_t i = 0; i < n; ++i)
            dead[i] = !terminal(e.states[i].state);
        return dead;
    }
    std::vector<Step> way;
    // State 0 ends the walk back. With parents 9, 7, 3, 0 and progress changing only on the way
    // into 3 and 9, the moves into 9 and 3 are kept, with states 7 and 0 as their places, and then
    // reversed.
    for (std::uint32_t s = *ending; s != 0; s = e.states[s].parent) {
        const PlayState& before = e.states[e.states[s].parent].state;
        if (progressHash(before) != progressHash(e.states[s].state))
            way.push_back({e.states[s].move, before});
    }
    std::reverse(way.begin(), way.end());

    const std::vector<bool> live = reachingFirstEnding(e);
    ProgressSet liveProgress;
    for (std::uint32_t i = 0; i < n; ++i)
        if (live[i]) liveProgress.insert(progressHash(e.states[i].state));
    std::unordered_map<std::uint64_t, bool> verdict;  // by progress
    PointCache points;
    for (std::uint32_t i = 0; i < n; ++i) {
        const PlayState& s = e.states[i].state;
        if (live[i] || terminal(s)) continue;
        // Entered as false, then set by the one replay made for this progress; later states with
        // the same hash reuse the verdict.
        const auto [it, fresh] = verdict.try_emplace(progressHash(s), false);
        if (fresh) it->second = replayReaches(session, s, way, points, liveProgress);
        dead[i] = !it->second;
    }
    return dead;
}

}  // namespace vexa::checker
