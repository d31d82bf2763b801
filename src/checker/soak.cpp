/*
 * Plays the game at random from a seed and stops at the first broken invariant. run boots the
 * engine and repeats step until the tap limit or a failure; step draws one weighted action,
 * carries it out through tapPoint, pressOp or frames, and writes it to the script, which is
 * returned only on failure. fail clears out_.ok, which the loops watch. Random choices come from
 * rng_ alone, so adding, dropping or reordering a draw changes what an existing seed plays.
 */
#include "checker/soak.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "checker/play_state.hpp"
#include "checker/prng.hpp"
#include "checker/scene_binding.hpp"
#include "checker/stepped_clock.hpp"
#include "items/item_waku_vexa.hpp"
#include "items/visibility.hpp"
#include "platform/engine.hpp"
#include "platform/store/memory_store.hpp"
#include "state/save_game.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa::checker {

namespace {

// First of the ten selection flags: flag 10 + n belongs to slot n, so they run from 11 to 20.
constexpr int kSelectedFirst = 11;

// Shares encode what the capture returns; a few pixels keep that from being the soak's whole
// cost, and what a shared picture shows is not what the soak checks.
class SmallCapture final : public ScreenCapture {
public:
    RgbImage capture(int, int) override {
        // Four by four pixels at three bytes each make the 48 bytes, whatever size is asked for.
        return RgbImage{4, 4, std::vector<std::uint8_t>(48, 0x40)};
    }
};

struct OnScreen {
    ObjectId id;
    float x, y;  // screen point of its centre
};

class Soak {
public:
    explicit Soak(const SoakOptions& options) : options_(options), rng_(options.seed) {
        auto clock = std::make_unique<SteppedClock>();
        EngineConfig config;
        config.assetsDir = options.assets;
        config.clock = std::move(clock);
        config.store = std::make_unique<MemoryStore>();
        config.quietLog = true;
        engine_ = std::make_unique<Engine>(std::move(config));
        engine_->setScreenCapture(std::make_unique<SmallCapture>());
        buttons_.reserve(256);
    }

    SoakResult run();

private:
    void step();
    void tapPoint(float x, float y);
    void frames(int n);
    void collectButtons();
    std::optional<OnScreen> randomShownButton();
    void listButtons(ObjectId id);
    bool pressOp(std::string_view op);
    void checkInvariants(bool afterFrame = true);
    void fail(std::string what);
    std::vector<bool> savedFlags();
    ObjectId hitAt(float x, float y);

    SoakOptions options_;
    Prng rng_;
    std::unique_ptr<Engine> engine_;
    SoakResult out_;
    std::ostringstream script_;
    std::vector<OnScreen> buttons_;
    std::vector<ObjectId> allButtons_;  // of the loaded scenes, listed again after a load
    // No real load count gets this high, so the first draw lists the buttons; boundAt_ starts the
    // same way for the first hit test.
    std::uint64_t listedAt_ = ~std::uint64_t(0);
    // Log lines before this index have been checked already.
    std::size_t logMark_ = 0;
    std::uint64_t loads_ = 0;
    // A button calling LoadScene was tapped, and the flags are still to be compared with the save.
    bool continuing_ = false;
    // A scene was loaded but has not run a frame yet. It outlives a call of frames, as the load
    // may fall in the last frame of one call.
    bool justLoaded_ = false;
    // The play scene's objects that decide hits, and one hit-test snapshot per arrangement
    // of them, for the scene loaded `boundAt_`.
    SceneBinding binding_;
    std::uint64_t boundAt_ = ~std::uint64_t(0);
    std::unordered_map<std::uint64_t, std::vector<HitTarget>> hits_;
};

// Runs up to n frames and checks after each, except one that loaded a scene. The first frame after
// a load also settles a pending continue. Stops early once something has failed.
void Soak::frames(int n) {
    for (int i = 0; i < n && out_.ok; ++i) {
        const std::uint64_t before = engine_->loadCount();
        engine_->runFrame();
        if (engine_->loadCount() != before) {
            // The new scene's components start in the next frame: check after it.
            ++out_.scenesLoaded;
            ++out_.loadsByScene[engine_->currentScene()];
            justLoaded_ = true;
            continue;
        }
        if (std::exchange(justLoaded_, false)) {
            // Only a continue is compared: a new game also lands in this scene, but leaves
            // continuing_ false.
            if (continuing_ && engine_->currentScene() == "vexaroom1") {
                continuing_ = false;
                ++out_.continues;
                const std::vector<bool> saved = savedFlags();
                const std::vector<bool>& now = flagStore();
                for (int k = 0; k < int(now.size()); ++k) {
                    // The selection is cleared when the scene starts, so it may rightly differ
                    // from the save.
                    if (k >= kSelectedFirst && k < kSelectedFirst + 10) continue;
                    if (now[std::size_t(k)] != saved[std::size_t(k)]) {
                        fail("after continuing, flag " + std::to_string(k) + " is " +
                             (now[std::size_t(k)] ? "true" : "false") + " but the save holds " +
                             (saved[std::size_t(k)] ? "true" : "false"));
                        return;
                    }
                }
            } else if (engine_->currentScene() != "vexaroom1") {
                continuing_ = false;
            }
        }
        checkInvariants();
    }
}

std::vector<bool> Soak::savedFlags() {
    std::vector<bool> out(flag::kCount, false);
    char key[16];
    for (int k = 0; k < flag::kCount; ++k) {
        // Flag 7 is read from vexaflag007; any value but 0 counts as set.
        std::snprintf(key, sizeof key, "vexaflag%03d", k);
        out[std::size_t(k)] = engine_->store().getInt(key) != 0;
    }
    return out;
}

// Lists the active, interactable buttons whose centre is on screen. Whether something lies over
// that centre is not looked at; the hit test decides that at the tap.
void Soak::collectButtons() {
    buttons_.clear();
    const float hw = engine_->catalog().design.width / 2;
    const float hh = engine_->catalog().design.height / 2;
    engine_->eachActive([&](ObjectId id, const SceneObject& o, Vec3 at) {
        if (o.button && o.button->interactable && at.x >= -hw && at.x <= hw && at.y >= -hh &&
            at.y <= hh)
            buttons_.push_back({id, at.x + hw, hh - at.y});
    });
}

// Takes hidden buttons too, as they may be shown later without a new load; randomShownButton
// checks the state at each draw.
void Soak::listButtons(ObjectId id) {
    const SceneObject* o = engine_->find(id);
    if (!o) return;
    if (o->button) allButtons_.push_back(id);
    for (ObjectId child : o->children())
        listButtons(child);
}

// Uniform over the buttons that are active, interactable and on screen: draws from all the
// scene's buttons until one is (most lie on views off screen), so no step walks the scene.
std::optional<OnScreen> Soak::randomShownButton() {
    if (listedAt_ != engine_->loadCount()) {
        listedAt_ = engine_->loadCount();
        allButtons_.clear();
        for (ObjectId root : engine_->roots())
            listButtons(root);
    }
    const float hw = engine_->catalog().design.width / 2;
    const float hh = engine_->catalog().design.height / 2;
    // Drawing again after a miss keeps the chances equal among the buttons that qualify. The limit
    // ends the search when none or very few do, and the caller then does without a tap.
    for (int attempt = 0; attempt < 256 && !allButtons_.empty(); ++attempt) {
        const ObjectId id = allButtons_[rng_.below(std::uint32_t(allButtons_.size()))];
        const SceneObject* o = engine_->find(id);
        if (!o || !o->button || !o->button->interactable) continue;
        const Vec3 at = engine_->worldPosition(id);
        if (at.x < -hw || at.x > hw || at.y < -hh || at.y > hh || !engine_->activeInHierarchy(id))
            continue;
        return OnScreen{id, at.x + hw, hh - at.y};
    }
    return std::nullopt;
}

// Finds the topmost object at a screen point. In the play scene the hit targets are kept per
// arrangement, keyed by screenHash, so a return to an earlier arrangement needs no new walk of the
// scene.
ObjectId Soak::hitAt(float x, float y) {
    // The play scene holds 2,500 objects; the other scenes are walked at every tap.
    if (engine_->currentScene() != "vexaroom1") return engine_->objectAt(x, y);
    if (boundAt_ != engine_->loadCount()) {
        // A load brings new objects, so both the binding and the snapshots made from the old ones
        // must go.
        boundAt_ = engine_->loadCount();
        binding_ = bindScene(*engine_);
        hits_.clear();
    }
    // Bounds the memory in a long run; dropped snapshots are made again when needed.
    if (hits_.size() > 4096) hits_.clear();
    auto [it, fresh] = hits_.try_emplace(screenHash(*engine_, binding_));
    if (fresh) {
        engine_->hitTargets(it->second);
        const float w = engine_->catalog().design.width, h = engine_->catalog().design.height;
        // Drops targets wholly off screen. With a screen 800 wide and a target 100 wide, that is a
        // centre more than 450 from the middle.
        std::erase_if(it->second, [&](const HitTarget& t) {
            return std::abs(t.x) * 2 > w + t.width || std::abs(t.y) * 2 > h + t.height;
        });
    }
    const ObjectId hit = engine_->topmostIn(it->second, x, y);
    // Optional cross-check against a full walk, which would show a change that moves hits but not
    // the hash.
    if (options_.verifyHits && !(hit == engine_->objectAt(x, y)))
        fail("the hit-test snapshot disagrees with the scene at " + std::to_string(x) + ", " +
             std::to_string(y));
    return hit;
}

// Notes a continue before the press, so that the flag stands when frames sees the load. Taps that
// hit nothing are counted as well, so the run still reaches its limit.
void Soak::tapPoint(float x, float y) {
    const ObjectId hit = hitAt(x, y);
    if (const SceneObject* o = engine_->find(hit); o && o->button)
        for (const BoundCall& call : o->button->calls)
            if (call.op && call.op->name == "LoadScene") continuing_ = true;
    // A tap where nothing takes it changes nothing, and the script would count it failed.
    if (engine_->pressButton(hit)) script_ << "tap " << x << " " << y << "\n";
    ++out_.taps;
}

// Taps the centre of the first listed button that calls op. True means such a button was found and
// tapped at, not that it took the tap, since another object may lie over it.
bool Soak::pressOp(std::string_view op) {
    collectButtons();
    for (const OnScreen& b : buttons_) {
        const SceneObject* o = engine_->find(b.id);
        for (const BoundCall& call : o->button->calls)
            if (call.op && call.op->name == op) {
                tapPoint(b.x, b.y);
                return true;
            }
    }
    return false;
}

// The roll is in hundredths of a percent: below 4500 is 45% taps at any point, the next 3500 are
// 35% taps at a shown button. Outside the play scene the two menu branches do not apply, so 9500
// to 9704 fall through to the repeated tapping.
void Soak::step() {
    ++out_.steps;
    const std::uint32_t roll = rng_.below(10000);
    const bool inRoom = engine_->currentScene() == "vexaroom1";
    if (roll < 4500) {
        const float w = engine_->catalog().design.width, h = engine_->catalog().design.height;
        tapPoint(float(rng_.below(std::uint32_t(w))), float(rng_.below(std::uint32_t(h))));
        // No frame has run since the tap, so the icons are left out of the check.
        checkInvariants(false);
    } else if (roll < 8000) {
        if (const auto b = randomShownButton()) tapPoint(b->x, b->y);
        checkInvariants(false);
    } else if (roll < 9000) {
        // Mostly 1 to 3 frames; one time in fifty 60 to 479, so that longer waits happen too.
        const int n = rng_.chance(0.02) ? int(60 + rng_.below(420)) : int(1 + rng_.below(3));
        // Script and call must carry the same count, here and below, or a replay drifts from this
        // run.
        script_ << "frames " << n << "\n";
        frames(n);
    } else if (roll < 9300) {
        engine_->pressBack();
        script_ << "key back\n";
        frames(1);
    } else if (roll < 9500) {
        script_ << "app pause\napp resume\nframes 1\n";
        engine_->setPaused(true);
        engine_->setPaused(false);
        frames(1);
    } else if (roll < 9700 && inRoom) {
        // Saving from the menu: open it, save, close it.
        if (pressOp("MenuOpen")) {
            script_ << "frames 60\n";
            frames(60);
            if (pressOp("Save")) {
                ++out_.saves;
                script_ << "frames 1\n";
                frames(1);
            }
            // Tried whether or not the save button was found, so that the menu does not stay open.
            if (pressOp("MenuClose")) {
                script_ << "frames 60\n";
                frames(60);
            }
        }
    } else if (roll < 9705 && inRoom) {
        // Back to the title through the menu and its confirmation.
        if (pressOp("MenuOpen")) {
            script_ << "frames 60\n";
            frames(60);
            if (pressOp("TitleBackOpen")) {
                script_ << "frames 60\n";
                frames(60);
                if (pressOp("PushYesBot")) {
                    script_ << "frames 180\n";
                    frames(180);
                }
            }
        }
    } else if (roll < 9805) {
        // Tapping on at one place, a frame after each tap, as a player walks with an arrow
        // that stands at the same place on every view.
        if (const auto b = randomShownButton()) {
            const int count = int(1 + rng_.below(150));
            // The tap limit is tested here as well, because run looks at it only between steps and
            // one step can hold 150 taps.
            for (int i = 0; i < count && out_.ok && out_.taps < options_.taps; ++i) {
                tapPoint(b->x, b->y);
                script_ << "frames 1\n";
                frames(1);
            }
        }
    } else {
        // On the title, a new game or a continue; elsewhere a plain frame.
        if (engine_->currentScene() == "vexatitle")
            pressOp(rng_.chance(0.5) ? "NewScene" : "LoadScene");
        script_ << "frames 1\n";
        frames(1);
    }
}

// Checks the log and the single selection in every scene, then the bar in the play scene. With
// afterFrame false the icons are skipped but the selection frames are not, as those must match
// their flags right after a tap.
void Soak::checkInvariants(bool afterFrame) {
    if (!out_.ok) return;
    const auto& lines = engine_->log().lines();
    for (; logMark_ < lines.size(); ++logMark_)
        if (lines[logMark_].level == LogLevel::Error) {
            fail("an error line was logged: " + lines[logMark_].text);
            return;
        }
    const std::vector<bool>& flags = flagStore();
    int selected = 0;
    for (int k = kSelectedFirst; k < kSelectedFirst + 10; ++k)
        selected += flags[std::size_t(k)];
    if (selected > 1) {
        fail(std::to_string(selected) + " of flags 11-20 are set");
        return;
    }
    // Until the next frame a new scene's start steps have not run (the selection left from
    // the last game is cleared there).
    if (engine_->currentScene() != "vexaroom1" || justLoaded_) return;
    auto* bar = engine_->findFirstActive<ItemWakuVexa>();
    auto* icons = engine_->findFirstActive<IconShowDelVexa>();
    // Without an active bar and icon component there is nothing to compare with the flags.
    if (!bar || !icons) return;
    const ObjectRef* frames[] = {&bar->Waku1, &bar->Waku2, &bar->Waku3, &bar->Waku4, &bar->Waku5,
                                 &bar->Waku6, &bar->Waku7, &bar->Waku8, &bar->Waku9, &bar->Waku10};
    const ObjectRef* items[] = {&icons->Item1, &icons->Item2, &icons->Item3, &icons->Item4,
                                &icons->Item5, &icons->Item6, &icons->Item7, &icons->Item8,
                                &icons->Item9, &icons->Item10};
    for (int n = 1; n <= 10; ++n) {
        const SceneObject* frame = engine_->find(frames[n - 1]->id());
        // Frame 3 must be shown exactly when flag 13 is set.
        if (frame && frame->activeSelf() != flags[std::size_t(10 + n)]) {
            fail("selection frame " + std::to_string(n) +
                 (frame->activeSelf() ? " shown" : " hidden") + " while flag " +
                 std::to_string(10 + n) + " is " + (flags[std::size_t(10 + n)] ? "set" : "clear"));
            return;
        }
        // The icons follow the flags in the next frame.
        if (!afterFrame) continue;
        const SceneObject* icon = engine_->find(items[n - 1]->id());
        // Item 3 belongs in the bar while flag 3 is set and flag 23 is clear.
        const bool inBar = flags[std::size_t(n)] && !flags[std::size_t(20 + n)];
        if (icon && icon->activeSelf() != inBar) {
            fail("item " + std::to_string(n) + (icon->activeSelf() ? " is" : " is not") +
                 " in the bar while flag " + std::to_string(n) + " is " +
                 (flags[std::size_t(n)] ? "set" : "clear") + " and flag " + std::to_string(20 + n) +
                 " is " + (flags[std::size_t(20 + n)] ? "set" : "clear"));
            return;
        }
    }
}

void Soak::fail(std::string what) {
    out_.ok = false;
    out_.broken = std::move(what);
}

SoakResult Soak::run() {
    const auto started = std::chrono::steady_clock::now();
    // Nine significant digits are enough to read a float back exactly, so a replayed tap lands on
    // the same point.
    script_.precision(9);
    script_ << "# vexa soak --seed " << options_.seed << ": the steps up to the broken invariant\n";
    engine_->boot();
    engine_->runFrame();
    checkInvariants();
    // The limit counts taps, not steps; steps that only run frames do not bring the end nearer.
    while (out_.ok && out_.taps < options_.taps)
        step();
    out_.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out_.simulatedSeconds = engine_->time();
    if (!out_.ok) out_.script = script_.str();
    return out_;
}

}  // namespace

SoakResult soak(const SoakOptions& options) {
    return Soak(options).run();
}

}  // namespace vexa::checker
