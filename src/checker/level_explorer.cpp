#include "checker/level_explorer.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <deque>
#include <unordered_set>

#include "checker/level_report.hpp"
#include "checker/shown_buttons.hpp"
#include "platform/script/play_script.hpp"
#include "world/close_up_table.hpp"
#include "world/view_table.hpp"

namespace vexa::checker {

namespace {

bool inBar(const PlayState& s, int item) {
    return s.flag(item) && !s.flag(20 + item);
}

const TapPoint* pointOf(const std::vector<TapPoint>& points, int button) {
    for (const TapPoint& p : points)
        if (p.button == button) return &p;
    return nullptr;
}

// The dial values of one lock within the state's list of all dial values.
std::size_t dialOffset(const SceneBinding& scene, int lock) {
    std::size_t at = 0;
    for (int l = 0; l < lock; ++l)
        if (scene.locks[std::size_t(l)].kind == LockKind::Dials)
            at += scene.locks[std::size_t(l)].answerDials.size();
    return at;
}

std::vector<int> lockTaps(const SceneBinding& scene, const PlayState& from, int l, bool right) {
    const LockInfo& lock = scene.locks[std::size_t(l)];
    std::vector<int> out;
    if (lock.enterButton < 0) return {};
    if (lock.kind == LockKind::Keypad) {
        std::string code = lock.answerText;
        if (code.empty()) return {};
        if (!right) {
            // The answer with its first digit changed. The search's states never hold a
            // partly entered code (every lock move ends with enter), so the digits fill the
            // display from its first place.
            for (const std::string& arg : lock.keyArgs)
                if (!arg.empty() && arg[0] != code[0]) {
                    code[0] = arg[0];
                    break;
                }
            if (code == lock.answerText) return {};
        }
        for (char ch : code) {
            int key = -1;
            for (std::size_t k = 0; k < lock.keyArgs.size(); ++k)
                if (lock.keyArgs[k] == std::string(1, ch)) key = lock.keyButtons[k];
            if (key < 0) return {};
            out.push_back(key);
        }
    } else {
        if (lock.values <= 0 || lock.answerDials.size() != lock.keyButtons.size()) return {};
        const std::size_t at = dialOffset(scene, l);
        for (std::size_t d = 0; d < lock.answerDials.size(); ++d) {
            if (lock.keyButtons[d] < 0) return {};
            int want = lock.answerDials[d];
            if (!right && d == 0) want = (want + 1) % lock.values;
            const int turns = (want - from.dials[at + d] + lock.values) % lock.values;
            out.insert(out.end(), std::size_t(turns), lock.keyButtons[d]);
        }
    }
    out.push_back(lock.enterButton);
    return out;
}

class Explorer {
public:
    Explorer(PlaySession& session, const ExploreOptions& options)
        : session_(session), options_(options) {}

    Exploration run();

private:
    std::uint32_t intern(const PlayState& s, std::uint32_t parent, const Move& move,
                         std::uint32_t taps);
    void expand(std::uint32_t u);
    void observe();
    const std::vector<TapPoint>& pointsFor(const PlayState& s);

    bool novel(const PlayState& s);
    void drain();
    void saturate();
    bool reachedFirstEnding() const;
    void fact(std::uint64_t key);

    PlaySession& session_;
    ExploreOptions options_;
    PlayState scratch_;  // each move's outcome, captured without allocating
    std::vector<bool> pairSeen_;
    bool saturating_ = false;
    std::vector<std::uint32_t> atoms_;
    std::unordered_map<std::uint64_t, std::uint32_t> facts_;
    std::unordered_map<std::uint64_t, std::uint32_t> progress_;
    Exploration out_;
    std::unordered_map<std::uint64_t, std::uint32_t> index_;
    std::vector<std::vector<std::uint32_t>> buckets_;
    std::unordered_map<std::uint64_t, std::vector<TapPoint>> pointCache_;
    std::vector<std::pair<int, std::string>> errorSeen_;
};

// Facts are numbered below kAtoms: flags 0..255, then the others as they first occur.
constexpr std::uint32_t kAtoms = 4096;

// Each item's pickup flags (second form, pieces, item 9's state): with "in the bar" they
// make one fact, so that a use's condition (this item, in this form, here) is a pair.
constexpr int kItemStageFlags[10][2] = {{78, 79}, {80, 81}, {82, 83}, {84, 85},  {86, 87},
                                        {88, 88}, {89, 89}, {90, 91}, {92, 105}, {93, 93}};

void Explorer::fact(std::uint64_t key) {
    auto [it, fresh] = facts_.try_emplace(key, 256 + std::uint32_t(facts_.size()));
    if (it->second < kAtoms) atoms_.push_back(it->second);
}

bool Explorer::novel(const PlayState& s) {
    atoms_.clear();
    for (std::uint32_t k = 0; k < 256; ++k)
        if (s.flag(int(k))) atoms_.push_back(k);
    const SceneBinding& scene = session_.scene();
    // The place: the view with the close-up over it, if any.
    std::uint64_t place = 1;
    for (std::size_t i = 0; i < scene.tracked.size(); ++i)
        if (scene.tracked[i] == scene.roomPanel || scene.tracked[i] == scene.itemPanel)
            place = place * 1099511628211ULL +
                    std::uint64_t(std::bit_cast<std::uint32_t>(s.objects[i].position.x));
    fact(place << 8 | 1);
    for (int n = 1; n <= 10; ++n) {
        const auto& stage = kItemStageFlags[n - 1];
        const std::uint64_t bits = std::uint64_t(s.flag(n) && !s.flag(20 + n)) |
                                   std::uint64_t(s.flag(stage[0])) << 1 |
                                   std::uint64_t(s.flag(stage[1])) << 2;
        fact((std::uint64_t(n) << 4 | bits) << 8 | 2);
    }
    std::size_t keypad = 0, dial = 0;
    for (std::size_t l = 0; l < scene.locks.size(); ++l) {
        std::uint64_t h = l + 1;
        if (scene.locks[l].kind == LockKind::Keypad) {
            h = h * 1099511628211ULL + std::hash<std::string>{}(s.keypads[keypad++]);
        } else {
            for (std::size_t d = 0; d < scene.locks[l].answerDials.size(); ++d)
                h = h * 1099511628211ULL + std::uint64_t(s.dials[dial++]);
        }
        fact(h << 8 | 3);
    }
    bool isNew = false;
    for (std::size_t a = 0; a < atoms_.size(); ++a)
        for (std::size_t b = a; b < atoms_.size(); ++b) {
            const std::size_t pair = std::size_t(atoms_[a]) * kAtoms + atoms_[b];
            if (!pairSeen_[pair]) {
                pairSeen_[pair] = true;
                isNew = true;
            }
        }
    return isNew;
}

std::uint32_t Explorer::intern(const PlayState& s, std::uint32_t parent, const Move& move,
                               std::uint32_t taps) {
    const std::uint64_t h = s.hash();
    auto [it, fresh] = index_.try_emplace(h, std::uint32_t(out_.states.size()));
    const std::uint32_t id = it->second;
    if (fresh && options_.width > 0 && !saturating_ && s.handlersAlive && s.scene == kPlayScene &&
        !novel(s)) {
        index_.erase(it);
        ++out_.pruned;
        // A dropped state leads on like the kept one with the same progress, whose place
        // the player can walk to.
        auto rep = progress_.find(progressHash(s));
        return rep == progress_.end() ? UINT32_MAX : rep->second;
    }
    if (fresh) {
        if (out_.states.size() >= options_.maxStates) {
            index_.erase(it);
            out_.complete = false;
            return UINT32_MAX;
        }
        progress_.try_emplace(progressHash(s), id);
        out_.states.push_back({s, parent, move, taps, false});
    } else {
        ExploredState& known = out_.states[id];
        if (known.expanded || taps >= known.taps) return id;
        known.parent = parent;
        known.move = move;
        known.taps = taps;
    }
    if (buckets_.size() <= taps) buckets_.resize(taps + 1);
    buckets_[taps].push_back(id);
    return id;
}

void Explorer::observe() {
    Engine& engine = session_.engine();
    const SceneBinding& scene = session_.scene();
    if (engine.currentScene() != kPlayScene) return;
    if (const int v = shownView(engine, scene); v > 0 && std::size_t(v) < out_.viewShown.size())
        out_.viewShown[std::size_t(v)] = true;
    if (const int k = shownCloseUp(engine, scene); k >= 0) out_.closeUpShown[std::size_t(k)] = true;
}

const std::vector<TapPoint>& Explorer::pointsFor(const PlayState& s) {
    auto [it, fresh] = pointCache_.try_emplace(screenHash(s, session_.scene()));
    if (fresh) it->second = tapPoints(session_);
    return it->second;
}

void Explorer::expand(std::uint32_t u) {
    out_.states[u].expanded = true;
    const PlayState from = out_.states[u].state;
    const std::uint32_t base = out_.states[u].taps;
    if (!from.handlersAlive || from.scene != kPlayScene) return;  // an ending: nothing follows
    session_.restore(from);
    const SceneBinding& scene = session_.scene();
    const std::vector<TapPoint> points = pointsFor(from);

    std::vector<Move> moves;
    std::vector<bool> lockShown(scene.locks.size(), false);
    for (const TapPoint& p : points) {
        const ButtonInfo& b = scene.buttons[std::size_t(p.button)];
        out_.buttonShown[std::size_t(p.button)] = true;
        if (b.lock >= 0) {
            lockShown[std::size_t(b.lock)] = true;
        } else if (!b.slot) {
            moves.push_back({Move::Kind::Tap, p.button});
        }
    }
    const std::size_t singles = moves.size();
    for (const TapPoint& p : points) {
        const int slot = scene.buttons[std::size_t(p.button)].slot;
        if (!slot || !inBar(from, slot)) continue;
        for (std::size_t m = 0; m < singles; ++m)
            if (!scene.buttons[std::size_t(moves[m].button)].readsNothing)
                moves.push_back({Move::Kind::SelectThenTap, moves[m].button, p.button});
    }
    for (std::size_t l = 0; l < lockShown.size(); ++l)
        if (lockShown[l]) {
            moves.push_back({Move::Kind::LockAnswer, -1, -1, int(l)});
            moves.push_back({Move::Kind::LockWrong, -1, -1, int(l)});
        }

    bool dirty = false;
    for (const Move& move : moves) {
        if (dirty) session_.restore(from);
        dirty = true;
        const std::vector<int> taps = tapsOf(session_.scene(), from, move);
        if (taps.empty()) {
            dirty = false;
            continue;
        }
        const std::size_t mark = session_.logSize();
        const std::vector<double> waits = perform(session_, from, move, points);
        out_.taps += waits.size();
        if (waits.size() < taps.size()) continue;
        if (session_.logSize() != mark) {
            std::string line = session_.firstErrorSince(mark);
            const int button = taps.back();
            if (!line.empty() && std::find(errorSeen_.begin(), errorSeen_.end(),
                                           std::pair(button, line)) == errorSeen_.end()) {
                errorSeen_.emplace_back(button, line);
                out_.errors.push_back({u, move, button, std::move(line)});
            }
        }
        session_.capture(scratch_);
        const std::uint32_t v = intern(scratch_, u, move, base + std::uint32_t(taps.size()));
        if (v != UINT32_MAX)
            out_.edges.emplace_back(u, v);
        else
            out_.states[u].open = true;
    }
}

void Explorer::drain() {
    for (std::size_t d = 0; d < buckets_.size(); ++d) {
        for (std::size_t i = 0; i < buckets_[d].size(); ++i) {
            const std::uint32_t u = buckets_[d][i];
            if (out_.states[u].expanded || out_.states[u].taps != d) continue;
            expand(u);
        }
        buckets_[d].clear();
        buckets_[d].shrink_to_fit();
    }
}

bool Explorer::reachedFirstEnding() const {
    for (const ExploredState& e : out_.states)
        if (e.state.scene == kEndingScenes[0]) return true;
    return false;
}

namespace {

// The flags without the selection, which comes and goes with every use.
std::uint64_t flagsKey(const PlayState& s) {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    for (std::size_t w = 0; w < s.flags.size(); ++w) {
        std::uint64_t word = s.flags[w];
        if (w == 0) word &= ~(((std::uint64_t(1) << 10) - 1) << 11);
        h = (h ^ word) * 1099511628211ULL;
    }
    return h;
}

}  // namespace

// Where the width search stops short of the first ending (a place where several lines of
// the chain meet needs more than two facts at once), the player's way is followed instead:
// from the new game, walk every place the current flags allow, without pruning, up to the
// nearest tap that sets a flag; take it and go on from there. The level's flags are only
// ever set, so each step moves forward and the walk ends. It proves the first ending
// reachable (and records the way) when no tap on the way closes another; the dead-end
// check still judges every state the search kept.
void Explorer::saturate() {
    saturating_ = true;
    std::unordered_set<std::uint64_t> done;
    std::uint32_t at = 0;
    while (out_.states.size() < options_.maxStates) {
        done.insert(flagsKey(out_.states[at].state));
        std::deque<std::uint32_t> queue{at};
        std::unordered_set<std::uint32_t> seen{at};
        std::uint32_t next = UINT32_MAX;
        while (!queue.empty() && next == UINT32_MAX) {
            const std::uint32_t u = queue.front();
            queue.pop_front();
            const std::size_t first = out_.edges.size();
            out_.states[u].expanded = false;
            expand(u);
            for (std::size_t e = first; e < out_.edges.size() && next == UINT32_MAX; ++e) {
                const std::uint32_t v = out_.edges[e].second;
                const PlayState& s = out_.states[v].state;
                if (s.scene == kEndingScenes[0]) {
                    next = v;
                } else if (s.scene == kPlayScene && s.handlersAlive) {
                    if (!done.contains(flagsKey(s)))
                        next = v;
                    else if (flagsKey(s) == flagsKey(out_.states[at].state) &&
                             seen.insert(v).second)
                        queue.push_back(v);
                }
            }
        }
        if (next == UINT32_MAX) break;
        ++out_.saturationSteps;
        at = next;
        if (out_.states[at].state.scene == kEndingScenes[0]) break;
    }
    saturating_ = false;
}

Exploration Explorer::run() {
    const auto started = std::chrono::steady_clock::now();
    const SceneBinding& scene = session_.scene();
    out_.buttonShown.assign(scene.buttons.size(), false);
    out_.viewShown.assign(kViewCount + 1, false);
    out_.closeUpShown.assign(kCloseUpCount, false);
    if (options_.width > 0) pairSeen_.assign(std::size_t(kAtoms) * kAtoms, false);
    session_.afterFrame = [this] { observe(); };
    session_.restore(session_.newGame());
    observe();
    intern(session_.newGame(), 0, {}, 0);
    drain();
    if (options_.width > 0 && !reachedFirstEnding()) {
        saturate();
        drain();
    }
    session_.afterFrame = nullptr;
    out_.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return std::move(out_);
}

}  // namespace

std::vector<TapPoint> tapPoints(PlaySession& session) {
    static thread_local ShownButtonFinder finder;
    static thread_local std::vector<ShownButton> shown;
    finder.find(session.engine(), session.hitSnapshot(), shown);
    std::vector<TapPoint> out;
    for (const ShownButton& s : shown) {
        const int b = session.scene().buttonAt(s.id);
        if (b >= 0 && session.scene().buttons[std::size_t(b)].level) out.push_back({b, s.x, s.y});
    }
    return out;
}

std::vector<int> tapsOf(const SceneBinding& scene, const PlayState& from, const Move& move) {
    switch (move.kind) {
        case Move::Kind::Tap:
            return {move.button};
        case Move::Kind::SelectThenTap:
            return {move.slot, move.button};
        case Move::Kind::LockAnswer:
            return lockTaps(scene, from, move.lock, true);
        case Move::Kind::LockWrong:
            return lockTaps(scene, from, move.lock, false);
    }
    return {};
}

std::vector<double> perform(PlaySession& session, const PlayState& from, const Move& move,
                            const std::vector<TapPoint>& points) {
    std::vector<double> waits;
    for (int button : tapsOf(session.scene(), from, move)) {
        const TapPoint* p = pointOf(points, button);
        if (!p || !session.inPlayScene() || !session.tap(button, p->x, p->y)) break;
        waits.push_back(session.settle());
    }
    return waits;
}

std::vector<Move> pathTo(const Exploration& e, std::uint32_t state) {
    std::vector<Move> out;
    for (std::uint32_t s = state; s != 0; s = e.states[s].parent)
        out.push_back(e.states[s].move);
    std::reverse(out.begin(), out.end());
    return out;
}

Exploration explore(PlaySession& session, const ExploreOptions& options) {
    return Explorer(session, options).run();
}

}  // namespace vexa::checker
