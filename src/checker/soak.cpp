#include "checker/soak.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "checker/prng.hpp"
#include "checker/stepped_clock.hpp"
#include "items/item_waku_vexa.hpp"
#include "items/visibility.hpp"
#include "platform/engine.hpp"
#include "platform/store/memory_store.hpp"
#include "state/save_game.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa::checker {

namespace {

constexpr int kSelectedFirst = 11;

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
        buttons_.reserve(256);
    }

    SoakResult run();

private:
    void step();
    void tapPoint(float x, float y);
    void frames(int n);
    void collectButtons(ObjectId id, float ox, float oy);
    bool pressOp(std::string_view op);
    void checkInvariants(bool afterFrame = true);
    void fail(std::string what);
    std::vector<bool> savedFlags();

    SoakOptions options_;
    Prng rng_;
    std::unique_ptr<Engine> engine_;
    SoakResult out_;
    std::ostringstream script_;
    std::vector<OnScreen> buttons_;
    std::size_t logMark_ = 0;
    std::uint64_t loads_ = 0;
    bool continuing_ = false;
    bool justLoaded_ = false;
};

void Soak::frames(int n) {
    for (int i = 0; i < n && out_.ok; ++i) {
        const std::uint64_t before = engine_->loadCount();
        engine_->runFrame();
        if (engine_->loadCount() != before) {
            // The new scene's components start in the next frame: check after it.
            ++out_.scenesLoaded;
            justLoaded_ = true;
            continue;
        }
        if (std::exchange(justLoaded_, false)) {
            if (continuing_ && engine_->currentScene() == "vexaroom1") {
                continuing_ = false;
                const std::vector<bool> saved = savedFlags();
                const std::vector<bool>& now = flagStore();
                for (int k = 0; k < int(now.size()); ++k) {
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
        std::snprintf(key, sizeof key, "vexaflag%03d", k);
        out[std::size_t(k)] = engine_->store().getInt(key) != 0;
    }
    return out;
}

void Soak::collectButtons(ObjectId id, float ox, float oy) {
    const SceneObject* o = engine_->find(id);
    if (!o || !o->activeSelf()) return;
    const float x = ox + o->localPosition.x, y = oy + o->localPosition.y;
    const float hw = engine_->catalog().design.width / 2;
    const float hh = engine_->catalog().design.height / 2;
    if (o->button && o->button->interactable && x >= -hw && x <= hw && y >= -hh && y <= hh)
        buttons_.push_back({id, x + hw, hh - y});
    for (ObjectId child : o->children())
        collectButtons(child, x, y);
}

void Soak::tapPoint(float x, float y) {
    const ObjectId hit = engine_->objectAt(x, y);
    if (const SceneObject* o = engine_->find(hit); o && o->button)
        for (const BoundCall& call : o->button->calls)
            if (call.op && call.op->name == "LoadScene") continuing_ = true;
    script_ << "tap " << x << " " << y << "\n";
    engine_->pressButton(hit);
    ++out_.taps;
}

bool Soak::pressOp(std::string_view op) {
    buttons_.clear();
    for (ObjectId root : engine_->roots())
        collectButtons(root, 0, 0);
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

void Soak::step() {
    ++out_.steps;
    const std::uint32_t roll = rng_.below(1000);
    const bool inRoom = engine_->currentScene() == "vexaroom1";
    if (roll < 450) {
        const float w = engine_->catalog().design.width, h = engine_->catalog().design.height;
        tapPoint(float(rng_.below(std::uint32_t(w))), float(rng_.below(std::uint32_t(h))));
        checkInvariants(false);
    } else if (roll < 800) {
        buttons_.clear();
        for (ObjectId root : engine_->roots())
            collectButtons(root, 0, 0);
        if (!buttons_.empty()) {
            const OnScreen b = buttons_[rng_.below(std::uint32_t(buttons_.size()))];
            tapPoint(b.x, b.y);
        }
        checkInvariants(false);
    } else if (roll < 900) {
        const int n = rng_.chance(0.02) ? int(60 + rng_.below(420)) : int(1 + rng_.below(3));
        script_ << "frames " << n << "\n";
        frames(n);
    } else if (roll < 930) {
        engine_->pressBack();
        script_ << "key back\n";
        frames(1);
    } else if (roll < 950) {
        script_ << "app pause\napp resume\nframes 1\n";
        engine_->setPaused(true);
        engine_->setPaused(false);
        frames(1);
    } else if (roll < 975 && inRoom) {
        // Saving from the menu: open it, save, close it.
        if (pressOp("MenuOpen")) {
            script_ << "frames 60\n";
            frames(60);
            if (pressOp("Save")) {
                script_ << "frames 1\n";
                frames(1);
            }
            if (pressOp("MenuClose")) {
                script_ << "frames 60\n";
                frames(60);
            }
        }
    } else if (roll < 985 && inRoom) {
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
    } else {
        // On the title, a new game or a continue; elsewhere a plain frame.
        if (engine_->currentScene() == "vexatitle")
            pressOp(rng_.chance(0.5) ? "NewScene" : "LoadScene");
        script_ << "frames 1\n";
        frames(1);
    }
}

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
    if (engine_->currentScene() != "vexaroom1") return;
    auto* bar = engine_->findFirstActive<ItemWakuVexa>();
    auto* icons = engine_->findFirstActive<IconShowDelVexa>();
    if (!bar || !icons) return;
    const ObjectRef* frames[] = {&bar->Waku1, &bar->Waku2, &bar->Waku3, &bar->Waku4, &bar->Waku5,
                                 &bar->Waku6, &bar->Waku7, &bar->Waku8, &bar->Waku9, &bar->Waku10};
    const ObjectRef* items[] = {&icons->Item1, &icons->Item2, &icons->Item3, &icons->Item4,
                                &icons->Item5, &icons->Item6, &icons->Item7, &icons->Item8,
                                &icons->Item9, &icons->Item10};
    for (int n = 1; n <= 10; ++n) {
        const SceneObject* frame = engine_->find(frames[n - 1]->id());
        if (frame && frame->activeSelf() != flags[std::size_t(10 + n)]) {
            fail("selection frame " + std::to_string(n) +
                 (frame->activeSelf() ? " shown" : " hidden") + " while flag " +
                 std::to_string(10 + n) + " is " + (flags[std::size_t(10 + n)] ? "set" : "clear"));
            return;
        }
        // The icons follow the flags in the next frame.
        if (!afterFrame) continue;
        const SceneObject* icon = engine_->find(items[n - 1]->id());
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
    script_.precision(9);
    script_ << "# vexa soak --seed " << options_.seed << ": the steps up to the broken invariant\n";
    engine_->boot();
    engine_->runFrame();
    checkInvariants();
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
