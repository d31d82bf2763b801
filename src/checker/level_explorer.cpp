#include "checker/level_explorer.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <deque>
#include <queue>
#include <unordered_map>

#include "checker/level_report.hpp"
#include "checker/shown_buttons.hpp"
#include "world/close_up_table.hpp"
#include "world/view_at.hpp"
#include "world/view_table.hpp"

namespace vexa::checker {

namespace {

constexpr std::uint64_t kSelection = std::uint64_t(0x3ff) << 11;  // flags 11..20

bool inBar(const PlayState& s, int item) {
    return s.flag(item) && !s.flag(20 + item);
}

bool terminal(const PlayState& s) {
    return !s.handlersAlive || s.scene != kPlayScene;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdULL;
    return h ^ (h >> 33);
}

std::array<std::uint64_t, 4> progressFlags(const PlayState& s) {
    std::array<std::uint64_t, 4> f = s.flags;
    f[0] &= ~kSelection;
    return f;
}

std::uint64_t progressKey(const PlayState& s) {
    std::uint64_t h = 0x243f6a8885a308d3ULL;
    for (std::uint64_t w : progressFlags(s))
        h = mix(h, w);
    h = mix(h, std::hash<std::string>{}(terminal(s) ? s.scene : std::string(kPlayScene)));
    return mix(h, terminal(s));
}

// Progress only moves forward: every step sets a flag that stays set (pickups, uses), or
// fills the pail (105, the one flag a step clears again, always together with a lasting one).
// Walking progress states in this order walks each after every state that leads to it.
int rankOf(const std::array<std::uint64_t, 4>& flags) {
    std::array<std::uint64_t, 4> f = flags;
    f[0] &= ~(std::uint64_t(0xfffff) << 11);  // selection and used-up: they come and go
    f[1] &= ~(std::uint64_t(1) << (105 - 64));
    int n = 0;
    for (std::uint64_t w : f)
        n += std::popcount(w);
    return 2 * n + int((flags[1] >> (105 - 64)) & 1);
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

// What a move changed: the objects it moved or showed, the flags it set and cleared, and
// the ending it reached, if any.
struct Change {
    std::vector<std::pair<std::uint32_t, ObjectState>> objects;
    std::array<std::uint64_t, 4> set{}, cleared{};
    std::string ending;

    Change(const PlayState& from, const PlayState& to) {
        for (std::size_t i = 0; i < to.objects.size(); ++i)
            if (!(to.objects[i] == from.objects[i]))
                objects.emplace_back(std::uint32_t(i), to.objects[i]);
        for (std::size_t w = 0; w < 4; ++w) {
            set[w] = to.flags[w] & ~from.flags[w];
            cleared[w] = from.flags[w] & ~to.flags[w];
        }
        if (terminal(to)) ending = to.scene;
    }
    bool changesProgress() const {
        if (!ending.empty()) return true;
        for (std::size_t w = 0; w < 4; ++w)
            if ((set[w] | cleared[w]) & (w == 0 ? ~kSelection : ~std::uint64_t(0))) return true;
        return false;
    }
    void apply(PlayState& s) const {
        for (const auto& [i, o] : objects)
            s.objects[i] = o;
        for (std::size_t w = 0; w < 4; ++w)
            s.flags[w] = (s.flags[w] & ~cleared[w]) | set[w];
        if (ending.empty()) return;
        // After an ending only the flags and the scene count, as a capture gives them.
        s.objects.clear();
        s.keypads.clear();
        s.dials.clear();
        s.handlersAlive = false;
        s.scene = ending;
    }
};

// A state ahead of a place: the place's state with known changes applied, or one made.
struct Ahead {
    const PlayState* from;
    std::array<const Change*, 3> changes{};
    std::size_t count = 0;
    PlayState made;
    bool isMade = false;

    void add(const Change* c) {
        if (isMade)
            c->apply(made);
        else
            changes[count++] = c;
    }

    Vec3 object(std::size_t index) const {
        if (isMade) return made.objects[index].position;
        Vec3 p = from->objects[index].position;
        for (std::size_t k = 0; k < count; ++k)
            for (const auto& [i, o] : changes[k]->objects)
                if (i == index) p = o.position;
        return p;
    }
    Vec3 room(const SceneBinding& scene) const { return object(scene.roomIndex); }
    Vec3 items(const SceneBinding& scene) const { return object(scene.itemIndex); }
    std::uint64_t selection() const {
        if (isMade) return made.flags[0] & kSelection;
        std::uint64_t w = from->flags[0];
        for (std::size_t k = 0; k < count; ++k)
            w = (w & ~changes[k]->cleared[0]) | changes[k]->set[0];
        return w & kSelection;
    }
    PlayState make() const {
        if (isMade) return made;
        PlayState s = *from;
        for (std::size_t k = 0; k < count; ++k)
            changes[k]->apply(s);
        return s;
    }
};

// One place of the progress state being walked.
struct Place {
    PlayState state;
    std::uint32_t taps;
    std::uint32_t parent;      // a place, or kNone for an entry
    std::uint32_t entry;       // the entry it was reached from
    Move move;                 // from the parent
    std::array<Move, 2> then;  // taps after it that change nothing but the place (button -1: none)
    bool expanded = false;
};

class Explorer {
public:
    Explorer(PlaySession& session, const ExploreOptions& options)
        : session_(session), scene_(session.scene()), options_(options) {
        slotButtons_.fill(-1);
        for (std::size_t b = 0; b < scene_.buttons.size(); ++b)
            if (const int slot = scene_.buttons[b].slot;
                slot > 0 && slotButtons_[std::size_t(slot)] < 0)
                slotButtons_[std::size_t(slot)] = int(b);
    }

    Exploration run();

private:
    std::uint32_t nodeFor(const PlayState& s);
    void addEntry(std::uint32_t node, const PlayState& s, Entry&& entry,
                  std::pair<std::uint32_t, std::uint32_t>* exit);
    void walk(std::uint32_t node);
    std::uint64_t placeKey(const PlayState& s) const;
    std::uint64_t placeKey(Vec3 room, Vec3 items, std::uint64_t selection,
                           const std::vector<std::string>& keypads) const;
    int closeUpOf(const PlayState& s) const {
        return closeUpAt(s.objects[scene_.itemIndex].position);
    }
    static int closeUpAt(Vec3 items);
    void see(const PlayState& s);
    void observe();
    const std::vector<TapPoint>& pointsFor(const PlayState& s, std::uint32_t place);
    std::vector<Move> movesAt(const PlayState& s, const std::vector<TapPoint>& points);
    std::uint64_t changeKey(const PlayState& s, const Move& move) const;
    std::uint64_t changeKey(Vec3 room, Vec3 items, std::uint64_t selection, const Move& move) const;
    // The change a move makes from a place: known from an earlier tap of its kind (then
    // returned), or tapped now (`to` then holds the state, and `tapped` is set).
    const Change* outcome(const PlayState& from, std::uint32_t place, const Move& move,
                          PlayState& to, bool& tapped);
    void atPlace(const PlayState& s, std::uint32_t place);
    Way wayOf(std::uint32_t place, const Move* more, const PlayState* at) const;
    void settleLiveness();
    const Change* knownChange(std::uint64_t key) const {
        if (!key) return nullptr;
        const auto& table = key & 1 ? known_ : knownHere_;
        const auto it = table.find(key);
        return it == table.end() ? nullptr : &it->second;
    }
    int slotButton(int item) const { return slotButtons_[std::size_t(item)]; }

    PlaySession& session_;
    const SceneBinding& scene_;
    ExploreOptions options_;
    Exploration out_;
    std::unordered_map<std::uint64_t, std::uint32_t> nodeOf_;
    std::vector<std::vector<PlayState>> pending_;  // by node, by entry; empty once walked
    std::vector<std::unordered_map<std::uint64_t, std::uint32_t>> entryAt_;
    std::vector<std::unordered_map<std::uint64_t, std::uint32_t>> partOfPlace_;
    std::priority_queue<std::pair<int, std::uint32_t>, std::vector<std::pair<int, std::uint32_t>>,
                        std::greater<>>
        queue_;
    std::unordered_map<std::uint64_t, std::vector<TapPoint>> pointCache_;
    std::unordered_map<std::uint64_t, Change> known_;
    // Changes of moves that read the flags, known for the progress state being walked.
    std::unordered_map<std::uint64_t, Change> knownHere_;
    std::vector<std::pair<int, std::string>> errorSeen_;
    // The place being walked (its node and index) the engine is in, if any.
    std::uint32_t engineNode_ = kNone, enginePlace_ = kNone;
    std::uint32_t walking_ = kNone;
    std::uint64_t walkingKey_ = 0;  // its progress
    std::deque<Place> places_;      // references stay put while places are added
    std::unordered_map<std::uint32_t, int> closeButtonAt_;  // by the item panel's x
    std::array<int, 11> slotButtons_;  // by item, the bar slot's button (-1: none)
};

int Explorer::closeUpAt(Vec3 p) {
    const float k = p.x / 2500.0f;
    if (p.y != 0 || p.z != 0 || k != std::floor(k) || k < 0 || k >= float(kCloseUpCount)) return -1;
    return int(k);
}

// Within a progress state a place is where the panels stand, the selection and which
// keypads are open: everything else the game shows follows from the flags. A close-up
// covers the view it is opened over, and its buttons act alike over any view: which view
// lies under it is not part of the place. A keypad's display counts only as open or not,
// as every entry the search makes is whole.
std::uint64_t Explorer::placeKey(Vec3 room, Vec3 items, std::uint64_t selection,
                                 const std::vector<std::string>& keypads) const {
    std::uint64_t h = mix(0x6a09e667f3bcc909ULL, std::bit_cast<std::uint32_t>(items.x));
    h = mix(h, std::bit_cast<std::uint32_t>(items.y));
    if (closeUpAt(items) < 0) {
        h = mix(h, std::bit_cast<std::uint32_t>(room.x));
        h = mix(h, std::bit_cast<std::uint32_t>(room.y));
    }
    h = mix(h, selection);
    for (const std::string& k : keypads)
        h = mix(h, k == "OPEN");
    return h;
}

std::uint64_t Explorer::placeKey(const PlayState& s) const {
    return placeKey(s.objects[scene_.roomIndex].position, s.objects[scene_.itemIndex].position,
                    s.flags[0] & kSelection, s.keypads);
}

void Explorer::see(const PlayState& s) {
    if (const auto v = viewAt(s.objects[scene_.roomIndex].position);
        v && *v > 0 && std::size_t(*v) < out_.viewShown.size())
        out_.viewShown[std::size_t(*v)] = out_.viewSettled[std::size_t(*v)] = true;
    if (const int k = closeUpOf(s); k >= 0) out_.closeUpShown[std::size_t(k)] = true;
}

void Explorer::observe() {
    Engine& engine = session_.engine();
    if (engine.currentScene() != kPlayScene) return;
    if (const int v = shownView(engine, scene_); v > 0 && std::size_t(v) < out_.viewShown.size())
        out_.viewShown[std::size_t(v)] = true;
    if (const int k = shownCloseUp(engine, scene_); k >= 0)
        out_.closeUpShown[std::size_t(k)] = true;
}

void Explorer::atPlace(const PlayState& s, std::uint32_t place) {
    if (engineNode_ == walking_ && enginePlace_ == place && place != kNone) return;
    session_.restore(s);
    engineNode_ = walking_;
    enginePlace_ = place;
}

const std::vector<TapPoint>& Explorer::pointsFor(const PlayState& s, std::uint32_t place) {
    auto [it, fresh] = pointCache_.try_emplace(screenHash(s, scene_));
    if (fresh) {
        atPlace(s, place);
        it->second = tapPoints(session_);
        if (options_.onScreen) options_.onScreen(session_);
    }
    return it->second;
}

std::vector<Move> Explorer::movesAt(const PlayState& s, const std::vector<TapPoint>& points) {
    std::vector<Move> moves;
    std::vector<bool> lockShown(scene_.locks.size(), false);
    for (const TapPoint& p : points) {
        const ButtonInfo& b = scene_.buttons[std::size_t(p.button)];
        out_.buttonShown[std::size_t(p.button)] = true;
        if (b.lock >= 0)
            lockShown[std::size_t(b.lock)] = true;
        else if (!b.slot)
            moves.push_back({Move::Kind::Tap, p.button});
    }
    // A slot tap alone is no move: what a selection enables is reached with the tap that
    // reads it.
    // A close-up opened over another leads where closing that one and opening it does.
    const std::size_t singles = moves.size();
    const bool overCloseUp = closeUpOf(s) >= 0;
    for (const TapPoint& p : points) {
        const int slot = scene_.buttons[std::size_t(p.button)].slot;
        if (!slot || !inBar(s, slot)) continue;
        for (std::size_t m = 0; m < singles; ++m) {
            const ButtonInfo& b = scene_.buttons[std::size_t(moves[m].button)];
            if (b.readsSelection && !(overCloseUp && b.opensCloseUp))
                moves.push_back({Move::Kind::SelectThenTap, moves[m].button, p.button});
        }
    }
    for (std::size_t l = 0; l < lockShown.size(); ++l)
        if (lockShown[l]) {
            moves.push_back({Move::Kind::LockAnswer, -1, -1, int(l)});
            moves.push_back({Move::Kind::LockWrong, -1, -1, int(l)});
        }
    return moves;
}

// A move whose buttons read nothing changes the same wherever its place is, and one made
// off the room panel (the bar, a close-up) the same over every view: such a move is tapped
// once and its change applied after that. 0: it must be tapped.
std::uint64_t Explorer::changeKey(const PlayState& s, const Move& move) const {
    return changeKey(s.objects[scene_.roomIndex].position, s.objects[scene_.itemIndex].position,
                     s.flags[0] & kSelection, move);
}

std::uint64_t Explorer::changeKey(Vec3 room, Vec3 items, std::uint64_t selection,
                                  const Move& move) const {
    if (options_.tapEverything) return 0;
    if (move.kind != Move::Kind::Tap && move.kind != Move::Kind::SelectThenTap) return 0;
    const ButtonInfo& b = scene_.buttons[std::size_t(move.button)];
    const bool readsNothing = move.kind == Move::Kind::Tap && b.readsNothing;
    const bool offRoom =
        !b.inRoom && (move.slot < 0 || !scene_.buttons[std::size_t(move.slot)].inRoom);
    if (!readsNothing && !offRoom) return 0;
    std::uint64_t h = mix(0x452821e638d01377ULL, std::uint64_t(move.kind) << 40 ^
                                                     std::uint64_t(move.button) << 20 ^
                                                     std::uint64_t(std::uint32_t(move.slot)));
    h = mix(h, std::bit_cast<std::uint32_t>(items.x));
    h = mix(h, selection);
    if (!offRoom) h = mix(h, std::bit_cast<std::uint32_t>(room.x));
    if (!offRoom) h = mix(h, std::bit_cast<std::uint32_t>(room.y));
    if (!readsNothing) h = mix(h, walkingKey_);
    // The low bit tells the two tables apart: 1 for changes known in every progress state.
    return readsNothing ? h | 1 : (h & ~std::uint64_t(1)) | 2;
}

const Change* Explorer::outcome(const PlayState& from, std::uint32_t place, const Move& move,
                                PlayState& to, bool& tapped) {
    tapped = false;
    const std::uint64_t key = changeKey(from, move);
    if (const Change* c = knownChange(key)) {
        ++out_.movesKnown;
        return c;
    }
    const std::vector<int> taps = tapsOf(scene_, from, move);
    if (taps.empty()) return nullptr;
    const std::vector<TapPoint>& points = pointsFor(from, place);
    const std::size_t mark = session_.logSize();
    auto tap = [&](const Move& m) {
        const std::size_t made = perform(session_, from, m, points).size();
        out_.taps += made;
        return made;
    };
    // A slot's tap is off the room panel, so it changes the same over every view: once that
    // change is known, a selection and its use start from the state the selection leaves,
    // and only the use is tapped. The first time, that state is kept.
    const Move slotTap{Move::Kind::Tap, move.slot};
    const std::uint64_t selectKey =
        move.kind == Move::Kind::SelectThenTap ? changeKey(from, slotTap) : 0;
    std::size_t done = 0;  // of the move's taps
    if (const Change* selected = knownChange(selectKey)) {
        PlayState selecting = from;
        selected->apply(selecting);
        session_.restore(selecting);
        enginePlace_ = kNone;  // at no place of the walk
        ++out_.movesKnown;
        done = 1;
    } else {
        atPlace(from, place);
        if (selectKey) {
            done = tap(slotTap);
            if (done == 1 && session_.firstErrorSince(mark).empty()) {
                session_.capture(to);
                if (!terminal(to))
                    (selectKey & 1 ? known_ : knownHere_).emplace(selectKey, Change(from, to));
            }
        }
    }
    if (!selectKey)
        done = tap(move);
    else if (done == 1)
        done += tap({Move::Kind::Tap, move.button});
    enginePlace_ = kNone;
    if (done < taps.size()) return nullptr;
    bool error = false;
    if (session_.logSize() != mark) {
        std::string line = session_.firstErrorSince(mark);
        const int button = taps.back();
        error = !line.empty();
        if (error && std::find(errorSeen_.begin(), errorSeen_.end(), std::pair(button, line)) ==
                         errorSeen_.end()) {
            errorSeen_.emplace_back(button, line);
            // A close button tapped over another view has no place of its own: the way
            // shown is the close-up's.
            const std::uint32_t at = place == kNone ? 0 : place;
            out_.errors.push_back(
                {walking_, places_[at].entry,
                 place == kNone ? wayOf(at, nullptr, nullptr) : wayOf(place, &move, &from), button,
                 std::move(line)});
        }
    }
    session_.capture(to);
    tapped = true;
    // An ending is kept only as a short ending gives it (see PlaySession::shortEndings), so
    // that a move answered from it leads to the progress state its tap would.
    if (key && !error && (!terminal(to) || session_.endedShort()))
        (key & 1 ? known_ : knownHere_).emplace(key, Change(from, to));
    return nullptr;
}

Way Explorer::wayOf(std::uint32_t place, const Move* more, const PlayState* at) const {
    std::vector<std::pair<const Move*, const PlayState*>> chain;
    if (more) chain.emplace_back(more, at);
    for (std::uint32_t p = place; places_[p].parent != kNone; p = places_[p].parent) {
        const Place& here = places_[p];
        const Place& parent = places_[here.parent];
        for (std::size_t t = here.then.size(); t-- > 0;)
            if (here.then[t].button >= 0) chain.emplace_back(&here.then[t], nullptr);
        chain.emplace_back(&here.move, &parent.state);
    }
    std::reverse(chain.begin(), chain.end());
    Way way;
    for (const auto& [move, state] : chain) {
        way.moves.push_back(*move);
        // A close button taps one button, and the state before it matters only to locks.
        const auto taps = tapsOf(scene_, state ? *state : places_[place].state, *move);
        way.taps.insert(way.taps.end(), taps.begin(), taps.end());
    }
    return way;
}

std::uint32_t Explorer::nodeFor(const PlayState& s) {
    auto [it, fresh] = nodeOf_.try_emplace(progressKey(s), std::uint32_t(out_.nodes.size()));
    if (fresh) {
        ProgressNode n;
        n.flags = progressFlags(s);
        n.scene = terminal(s) ? s.scene : kPlayScene;
        if (n.ended()) {
            // An ending is one place, reached or not by each way there.
            n.expanded = true;
            n.parts.push_back({});
            n.parts[0].live = n.scene == kEndingScenes[0];
            n.live = n.parts[0].live;
        }
        out_.nodes.push_back(std::move(n));
        pending_.emplace_back();
        entryAt_.emplace_back();
        partOfPlace_.emplace_back();
    }
    return it->second;
}

void Explorer::addEntry(std::uint32_t n, const PlayState& s, Entry&& entry,
                        std::pair<std::uint32_t, std::uint32_t>* exit) {
    ProgressNode& node = out_.nodes[n];
    const std::uint64_t key = node.ended() ? 0 : placeKey(s);
    auto [it, fresh] = entryAt_[n].try_emplace(key, std::uint32_t(node.entries.size()));
    const std::uint32_t e = it->second;
    if (exit) *exit = {n, e};
    if (!fresh) {
        Entry& known = node.entries[e];
        // A shorter way is kept while nothing has been walked from the entry yet.
        if (entry.taps < known.taps &&
            (node.ended() || !pending_[n][e].objects.empty() || !node.expanded)) {
            known = std::move(entry);
            if (!node.ended()) pending_[n][e] = s;
        }
        if (node.entries[e].taps < node.entries[node.best].taps) node.best = e;
        return;
    }
    node.entries.push_back(std::move(entry));
    if (node.entries[e].taps < node.entries[node.best].taps) node.best = e;
    if (node.ended()) {
        node.entryPart.push_back(0);
        return;
    }
    pending_[n].push_back(s);
    node.entryPart.push_back(kNone);
    // An entry at a place walked before belongs to that place's part.
    if (auto p = partOfPlace_[n].find(key); p != partOfPlace_[n].end()) {
        node.entryPart[e] = p->second;
        pending_[n][e] = {};
        return;
    }
    if (node.expanded) ++out_.reopened;
    queue_.emplace(rankOf(node.flags), n);
}

// Walks every place of a progress state from its entries not walked yet, in order of taps
// from the new game, and records the parts its places form and the steps they lead to.
void Explorer::walk(std::uint32_t n) {
    walking_ = n;
    places_.clear();
    std::unordered_map<std::uint64_t, std::uint32_t> index;
    std::vector<std::vector<std::uint32_t>> buckets;
    std::vector<std::vector<std::uint32_t>> next;  // place -> places
    std::vector<std::vector<std::uint32_t>> oldParts;
    std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> exits;
    std::uint32_t base = UINT32_MAX;
    for (std::uint32_t e = 0; e < pending_[n].size(); ++e)
        if (!pending_[n][e].objects.empty()) {
            base = std::min(base, out_.nodes[n].entries[e].taps);
            walkingKey_ = progressKey(pending_[n][e]);
        }
    const Move noMove{Move::Kind::Tap, -1};
    const std::array<Move, 2> none{noMove, noMove};

    // The place of the key, made by `make` when it is new; kNone for one walked before.
    auto intern = [&](std::uint64_t key, std::uint32_t taps, std::uint32_t parent,
                      std::uint32_t entry, const Move& move, const std::array<Move, 2>& then,
                      auto&& make) -> std::uint32_t {
        if (auto old = partOfPlace_[n].find(key); old != partOfPlace_[n].end()) {
            if (parent != kNone) oldParts[parent].push_back(old->second);
            return kNone;
        }
        auto [it, fresh] = index.try_emplace(key, std::uint32_t(places_.size()));
        const std::uint32_t p = it->second;
        if (fresh) {
            places_.push_back({make(), taps, parent, entry, move, then});
            see(places_.back().state);
            next.emplace_back();
            oldParts.emplace_back();
            exits.emplace_back();
        } else if (places_[p].expanded || taps >= places_[p].taps) {
            return p;
        } else {
            places_[p].taps = taps;
            places_[p].parent = parent;
            places_[p].entry = entry;
            places_[p].move = move;
            places_[p].then = then;
        }
        const std::size_t at = taps - base;
        if (buckets.size() <= at) buckets.resize(at + 1);
        buckets[at].push_back(p);
        return p;
    };
    auto link = [&](std::uint32_t p, std::uint32_t q) {
        if (q != kNone && q != p) next[p].push_back(q);
    };

    std::vector<std::pair<std::uint32_t, std::uint32_t>> seeds;  // entry, place
    for (std::uint32_t e = 0; e < pending_[n].size(); ++e) {
        if (pending_[n][e].objects.empty()) continue;
        PlayState& s = pending_[n][e];
        const std::uint32_t p = intern(placeKey(s), out_.nodes[n].entries[e].taps, kNone, e, {},
                                       none, [&] { return std::move(s); });
        pending_[n][e] = {};
        seeds.emplace_back(e, p);
    }
    PlayState to;
    for (std::size_t d = 0; d < buckets.size(); ++d) {
        for (std::size_t i = 0; i < buckets[d].size(); ++i) {
            const std::uint32_t p = buckets[d][i];
            if (places_[p].expanded || places_[p].taps != base + d) continue;
            places_[p].expanded = true;
            if (++out_.places > options_.maxPlaces) {
                out_.complete = false;
                continue;
            }
            const PlayState& from = places_[p].state;
            // The cache keeps it in place while the place is walked.
            const std::vector<TapPoint>& points = pointsFor(from, p);
            const std::vector<Move> moves = movesAt(from, points);
            const int closeUp = closeUpOf(from);
            for (const Move& move : moves) {
                bool tapped = false;
                const Change* known = outcome(from, p, move, to, tapped);
                if (!known && !tapped) continue;
                if (closeUp >= 0 && move.kind == Move::Kind::Tap &&
                    scene_.buttons[std::size_t(move.button)].closesCloseUp)
                    closeButtonAt_[std::bit_cast<std::uint32_t>(
                        from.objects[scene_.itemIndex].position.x)] = move.button;
                const std::uint32_t taps =
                    places_[p].taps + (move.kind == Move::Kind::Tap ? 1u
                                       : move.kind == Move::Kind::SelectThenTap
                                           ? 2u
                                           : std::uint32_t(tapsOf(scene_, from, move).size()));
                const bool progress = known ? known->changesProgress()
                                            : terminal(to) || progressKey(to) != walkingKey_;
                if (progress) {
                    if (known) {
                        to = from;
                        known->apply(to);
                    }
                    const std::uint32_t target = nodeFor(to);
                    Entry entry{n, places_[p].entry, wayOf(p, &move, &from), taps};
                    std::pair<std::uint32_t, std::uint32_t> exit;
                    addEntry(target, to, std::move(entry), &exit);
                    if (std::find(exits[p].begin(), exits[p].end(), exit) == exits[p].end())
                        exits[p].push_back(exit);
                    continue;
                }
                // Where the move leads, as the changes known so far from the place; made
                // into a state only when it is a new place.
                Ahead ahead{&from, {}, 0, known ? PlayState{} : std::move(to), !known};
                if (known) ahead.add(known);
                std::array<Move, 2> then = none;
                std::size_t thens = 0;
                bool lost = false;
                auto follow = [&](const Move& extra) {
                    const std::uint64_t k = changeKey(ahead.room(scene_), ahead.items(scene_),
                                                      ahead.selection(), extra);
                    if (const Change* c = knownChange(k)) {
                        ++out_.movesKnown;
                        ahead.add(c);
                    } else {
                        PlayState over = ahead.make();
                        PlayState after;
                        bool t = false;
                        if (const Change* again = outcome(over, kNone, extra, after, t)) {
                            after = over;
                            again->apply(after);
                        } else if (!t || terminal(after) || progressKey(after) != walkingKey_) {
                            lost = true;
                            return;
                        }
                        ahead = Ahead{&from, {}, 0, std::move(after), true};
                    }
                    then[thens++] = extra;
                };
                // A selection left after a move is put down again (a tap on its slot): what
                // it enables is reached by the move that selects and uses it at once.
                if (const std::uint64_t sel = ahead.selection()) {
                    const int item = std::countr_zero(sel) - 10;
                    if (const int slot = slotButton(item); slot >= 0 && pointOf(points, slot))
                        follow({Move::Kind::Tap, slot});
                }
                if (lost) continue;
                const std::uint64_t key = placeKey(ahead.room(scene_), ahead.items(scene_),
                                                   ahead.selection(), from.keypads);
                const auto shared =
                    closeUpAt(ahead.items(scene_)) >= 0 ? index.find(key) : index.end();
                if (shared != index.end() &&
                    !(places_[shared->second].state.objects[scene_.roomIndex].position ==
                      ahead.room(scene_))) {
                    // The close-up is walked already over another view; over this one, only
                    // closing it leads anywhere new: back to the view, without the selection.
                    link(p, shared->second);
                    const auto button =
                        closeButtonAt_.find(std::bit_cast<std::uint32_t>(ahead.items(scene_).x));
                    if (button == closeButtonAt_.end()) {
                        PlayState over = ahead.make();
                        for (const TapPoint& c : pointsFor(over, kNone))
                            if (scene_.buttons[std::size_t(c.button)].closesCloseUp)
                                closeButtonAt_[std::bit_cast<std::uint32_t>(
                                    ahead.items(scene_).x)] = c.button;
                    }
                    const auto close =
                        closeButtonAt_.find(std::bit_cast<std::uint32_t>(ahead.items(scene_).x));
                    if (close == closeButtonAt_.end()) continue;
                    follow({Move::Kind::Tap, close->second});
                    if (lost) continue;
                }
                const std::uint64_t at = placeKey(ahead.room(scene_), ahead.items(scene_),
                                                  ahead.selection(), from.keypads);
                link(p, intern(at, taps + std::uint32_t(thens), p, places_[p].entry, move, then,
                               [&] { return ahead.make(); }));
            }
        }
        buckets[d].clear();
    }

    // Parts: the places that reach each other (Tarjan's, without recursion). They come out
    // each after every part it leads to.
    ProgressNode& node = out_.nodes[n];
    const std::uint32_t count = std::uint32_t(places_.size());
    const std::uint32_t firstPart = std::uint32_t(node.parts.size());
    std::vector<std::uint32_t> order(count, kNone), low(count, 0), part(count, kNone), stack;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> calls;  // place, next index
    std::uint32_t counter = 0;
    for (std::uint32_t root = 0; root < count; ++root) {
        if (order[root] != kNone) continue;
        calls.emplace_back(root, 0);
        order[root] = low[root] = counter++;
        stack.push_back(root);
        while (!calls.empty()) {
            auto& [v, i] = calls.back();
            if (i < next[v].size()) {
                const std::uint32_t w = next[v][i++];
                if (order[w] == kNone) {
                    order[w] = low[w] = counter++;
                    stack.push_back(w);
                    calls.emplace_back(w, 0);
                } else if (part[w] == kNone) {
                    low[v] = std::min(low[v], order[w]);
                }
                continue;
            }
            const std::uint32_t done = v;
            calls.pop_back();
            if (!calls.empty())
                low[calls.back().first] = std::min(low[calls.back().first], low[done]);
            if (low[done] != order[done]) continue;
            const std::uint32_t id = std::uint32_t(node.parts.size());
            Part made;
            std::uint32_t first = done;
            for (;;) {
                const std::uint32_t w = stack.back();
                stack.pop_back();
                part[w] = id;
                if (places_[w].taps < places_[first].taps) first = w;
                if (w == done) break;
            }
            made.entry = places_[first].entry;
            made.way = wayOf(first, nullptr, nullptr);
            node.parts.push_back(std::move(made));
        }
    }
    for (std::uint32_t p = 0; p < count; ++p) {
        Part& mine = node.parts[part[p]];
        auto leadsTo = [&](std::uint32_t other) {
            if (other != part[p] &&
                std::find(mine.next.begin(), mine.next.end(), other) == mine.next.end())
                mine.next.push_back(other);
        };
        for (std::uint32_t q : next[p])
            leadsTo(part[q]);
        for (std::uint32_t q : oldParts[p])
            leadsTo(q);
        for (const auto& exit : exits[p])
            if (std::find(mine.exits.begin(), mine.exits.end(), exit) == mine.exits.end())
                mine.exits.push_back(exit);
        partOfPlace_[n].emplace(placeKey(places_[p].state), part[p]);
    }
    for (const auto& [e, p] : seeds)
        node.entryPart[e] = p == kNone ? node.entryPart[e] : part[p];
    (void)firstPart;
    node.places += count;
    node.expanded = true;
    places_.clear();
    knownHere_.clear();
    walking_ = kNone;
    engineNode_ = kNone;
}

// A part is live when a step from it, or a part it leads to, reaches a live part; the
// first ending is live. Steps only move forward, so a few rounds settle it.
void Explorer::settleLiveness() {
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t n = out_.nodes.size(); n-- > 0;) {
            ProgressNode& node = out_.nodes[n];
            if (node.ended()) continue;
            for (Part& part : node.parts) {
                if (part.live) continue;
                for (const auto& [to, entry] : part.exits) {
                    const ProgressNode& target = out_.nodes[to];
                    const std::uint32_t tp = target.entryPart[entry];
                    if (tp != kNone && target.parts[tp].live) part.live = true;
                }
                for (std::uint32_t other : part.next)
                    if (node.parts[other].live) part.live = true;
                changed = changed || part.live;
            }
        }
    }
    for (ProgressNode& node : out_.nodes) {
        if (node.ended()) continue;
        node.live =
            std::all_of(node.parts.begin(), node.parts.end(), [](const Part& p) { return p.live; });
    }
}

Exploration Explorer::run() {
    const auto started = std::chrono::steady_clock::now();
    out_.buttonShown.assign(scene_.buttons.size(), false);
    out_.viewShown.assign(kViewCount + 1, false);
    out_.viewSettled.assign(kViewCount + 1, false);
    out_.closeUpShown.assign(kCloseUpCount, false);
    session_.afterFrame = [this] { observe(); };
    session_.restore(session_.newGame());
    observe();
    const PlayState start = session_.newGame();
    addEntry(nodeFor(start), start, Entry{}, nullptr);
    while (!queue_.empty()) {
        const std::uint32_t n = queue_.top().second;
        queue_.pop();
        if (std::any_of(pending_[n].begin(), pending_[n].end(),
                        [](const PlayState& s) { return !s.objects.empty(); }))
            walk(n);
    }
    settleLiveness();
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

Way wayTo(const Exploration& e, std::uint32_t node, std::uint32_t entry) {
    std::vector<const Way*> chain;
    if (entry == kNone) entry = e.nodes[node].best;
    while (node != kNone) {
        const Entry& at = e.nodes[node].entries[entry];
        chain.push_back(&at.way);
        node = at.fromNode;
        entry = at.fromEntry;
    }
    Way out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        out.moves.insert(out.moves.end(), (*it)->moves.begin(), (*it)->moves.end());
        out.taps.insert(out.taps.end(), (*it)->taps.begin(), (*it)->taps.end());
    }
    return out;
}

Exploration explore(PlaySession& session, const ExploreOptions& options) {
    return Explorer(session, options).run();
}

}  // namespace vexa::checker
