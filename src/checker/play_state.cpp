/*
 * Copies what decides the game's next moves out of the running engine into a PlayState, puts such
 * a state back, and hashes states so they can be compared cheaply. Capture and restore walk the
 * binding's tracked objects and locks in the same order, so a position in the state's lists is the
 * only link between a value and its owner. Flags live in one store outside the scene objects,
 * which both directions access directly. Three hashes share one mixing step: progress alone,
 * progress plus objects, and only the objects that decide hits.
 */
#include "checker/play_state.hpp"

#include <bit>
#include <cstring>

#include "puzzles/dial_lock.hpp"
#include "puzzles/keypad_lock.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa::checker {

namespace {

// Each result feeds the next call, so order counts: the same values mixed in another order
// generally give another hash.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdULL;
    return h ^ (h >> 33);
}

// One mix per object (states are hashed after every move): x and y side by side, z (zero
// but for rare objects) and the two flags folded in where they overlap no sign or exponent
// bits of y's that change between views.
std::uint64_t objectWord(const ObjectState& o) {
    const std::uint64_t xy = std::uint64_t(std::bit_cast<std::uint32_t>(o.position.x)) |
                             std::uint64_t(std::bit_cast<std::uint32_t>(o.position.y)) << 32;
    // After the rotation by 29, active sits at bit 30, imageEnabled at bit 29 and z's bits at 31
    // to 62.
    const std::uint64_t rest = std::uint64_t(std::bit_cast<std::uint32_t>(o.position.z)) << 2 |
                               std::uint64_t(o.active) << 1 | std::uint64_t(o.imageEnabled);
    return xy ^ std::rotl(rest, 29);
}

std::uint64_t mixObjects(std::uint64_t h, const std::vector<ObjectState>& objects) {
    for (const ObjectState& o : objects)
        h = mix(h, objectWord(o));
    return h;
}

std::uint64_t mixText(std::uint64_t h, const std::string& s) {
    // The length goes first so neighbouring texts keep their borders: "1","23" and "12","3" hold
    // the same characters but mix differently.
    h = mix(h, s.size());
    for (char ch : s)
        h = mix(h, std::uint64_t(static_cast<unsigned char>(ch)));
    return h;
}

}  // namespace

std::uint64_t progressHash(const PlayState& s) {
    std::uint64_t h = 0x2545f4914f6cdd1dULL;
    for (std::uint64_t w : s.flags)
        h = mix(h, w);
    for (const std::string& k : s.keypads)
        h = mixText(h, k);
    for (int d : s.dials)
        h = mix(h, std::uint64_t(d));
    h = mix(h, s.handlersAlive);
    return mixText(h, s.scene);
}

std::uint64_t PlayState::hash() const {
    // The progress hash is the starting value for the objects, so equal arrangements under
    // different flags still hash apart.
    return mixObjects(progressHash(*this), objects);
}

namespace {
constexpr std::uint64_t kScreenSeed = 0x51ed270b2701c3a5ULL;

std::uint64_t mixScreenObject(std::uint64_t h, Vec3 position, bool active, bool imageEnabled) {
    // z is replaced by 0, so two arrangements that differ only in depth share a screen hash.
    return mix(h, objectWord({{position.x, position.y, 0}, active, imageEnabled}));
}
}  // namespace

std::uint64_t screenHash(const PlayState& state, const SceneBinding& scene) {
    std::uint64_t h = kScreenSeed;
    for (std::size_t i = 0; i < state.objects.size() && i < scene.decidesHits.size(); ++i) {
        if (!scene.decidesHits[i]) continue;
        const ObjectState& o = state.objects[i];
        h = mixScreenObject(h, o.position, o.active, o.imageEnabled);
    }
    return h;
}

// Must mix the same fields in the same order as the PlayState overload; an object not found counts
// as a default ObjectState, just as capture records it.
std::uint64_t screenHash(const Engine& engine, const SceneBinding& scene) {
    std::uint64_t h = kScreenSeed;
    for (std::size_t i = 0; i < scene.tracked.size() && i < scene.decidesHits.size(); ++i) {
        if (!scene.decidesHits[i]) continue;
        ObjectState o;
        if (const SceneObject* obj = engine.find(scene.tracked[i])) {
            o.position = obj->localPosition;
            o.active = obj->activeSelf();
            o.imageEnabled = obj->image ? obj->image->enabled : true;
        }
        h = mixScreenObject(h, o.position, o.active, o.imageEnabled);
    }
    return h;
}

PlayState capture(Engine& engine, const SceneBinding& scene) {
    PlayState s;
    capture(engine, scene, s);
    return s;
}

void capture(Engine& engine, const SceneBinding& scene, PlayState& s) {
    // The loop below only sets bits, so a reused state has to start from zero. Flag 70, for
    // example, goes to word 1, bit 6; flags from 256 up are not recorded.
    s.flags = {};
    const std::vector<bool>& flags = flagStore();
    for (std::size_t k = 0; k < flags.size() && k < 256; ++k)
        if (flags[k]) s.flags[k / 64] |= std::uint64_t(1) << (k % 64);
    s.objects.clear();
    for (ObjectId id : scene.tracked) {
        ObjectState o;
        if (const SceneObject* obj = engine.find(id)) {
            o.position = obj->localPosition;
            o.active = obj->activeSelf();
            o.imageEnabled = obj->image ? obj->image->enabled : true;
        }
        s.objects.push_back(o);
    }
    std::size_t keypad = 0;
    s.dials.clear();
    for (const LockInfo& lock : scene.locks) {
        Component* c = engine.find(lock.id);
        if (lock.kind == LockKind::Keypad) {
            auto* k = static_cast<Vexabox1Answer*>(c);
            // Existing strings are overwritten in place to keep their buffers, and the list grows
            // only when a lock has no slot yet.
            if (keypad == s.keypads.size()) s.keypads.emplace_back();
            s.keypads[keypad++].assign(k && k->numText.valid() ? k->numText->text
                                                               : std::string_view());
        } else {
            auto* dials = static_cast<DialLock*>(c);
            // A missing lock still adds a zero per dial, which keeps the values of later locks at
            // their expected index.
            for (std::size_t d = 0; d < lock.answerDials.size(); ++d)
                s.dials.push_back(dials ? dials->dialValue(int(d)) : 0);
        }
    }
    // Drops displays left from an earlier, longer use of the same state.
    s.keypads.resize(keypad);
    s.handlersAlive = engine.find(scene.moves) != nullptr;
    s.scene.assign(engine.currentScene());
}

// Keypads and dials are indexed without a size check, so the state must come from a capture with
// this binding while the main handler lived; PlaySession::capture empties both lists after an
// ending.
void restore(Engine& engine, const SceneBinding& scene, const PlayState& state) {
    std::vector<bool>& flags = flagStore();
    for (std::size_t k = 0; k < flags.size() && k < 256; ++k)
        flags[k] = state.flag(int(k));
    for (std::size_t i = 0; i < scene.tracked.size() && i < state.objects.size(); ++i) {
        SceneObject* obj = engine.find(scene.tracked[i]);
        if (!obj) continue;
        const ObjectState& o = state.objects[i];
        obj->localPosition = o.position;
        obj->setActive(o.active);
        if (obj->image) obj->image->enabled = o.imageEnabled;
    }
    std::size_t keypad = 0, dial = 0;
    for (const LockInfo& lock : scene.locks) {
        Component* c = engine.find(lock.id);
        if (lock.kind == LockKind::Keypad) {
            auto* k = static_cast<Vexabox1Answer*>(c);
            // The index moves on before any skip, so a lock that is missing or already right does
            // not shift the next one's text.
            const std::string& want = state.keypads[keypad++];
            if (!k || !k->numText.valid() || k->numText->text == want) continue;
            // Blank and position 0 first; then the entered digits, which fill the display
            // from the left, or a word the lock shows as it is.
            k->numText->text = lock.blank;
            k->btnC();
            if (want == "OPEN" || want == "ERROR") {
                k->numText->text = want;
                continue;
            }
            for (std::size_t p = 0; p < want.size() && p < lock.blank.size(); ++p) {
                // Entered digits end at the first character that still equals the blank: with a
                // blank of "----", "12--" presses 1 and 2, then stops.
                if (want[p] == lock.blank[p]) break;
                k->numBtn(std::string(1, want[p]));
            }
        } else {
            auto* d = static_cast<DialLock*>(c);
            // dial runs on across locks, and advances even when the lock is missing, matching the
            // zeros capture stored.
            for (std::size_t i = 0; i < lock.answerDials.size(); ++i, ++dial) {
                if (!d) continue;
                // The dial is stepped until it shows the wanted value; the guard ends the loop
                // after lock.values steps if it never does.
                for (int guard = 0;
                     guard < lock.values && d->dialValue(int(i)) != state.dials[dial]; ++guard)
                    d->ChangeButtonNumberL(int(i));
            }
        }
    }
}

}  // namespace vexa::checker
