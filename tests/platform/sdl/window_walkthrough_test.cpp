// Both walkthroughs played in the window front end the way a player's device runs it: the loop
// paced as in play (a frame while something moves or falls due, else asleep until the next
// tap), the player looking at each screen for a moment before tapping, taps as clicks on
// what the screen shows, and after every frame the window's pixels compared with the frame
// drawn afresh from the core's draw list. A frame needing a picture not decoded yet waits
// for it (a player is never shown a stale picture), so every frame is compared as it is.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game_script_verbs.hpp"
#include "manual_clock.hpp"
#include "platform/ads/ad_overlay.hpp"
#include "platform/ads/simulated_sdks.hpp"
#include "platform/engine.hpp"
#include "platform/script/play_script.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/window.hpp"
#include "platform/store/memory_store.hpp"
#include "screens/view_lookahead.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_table.hpp"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// A quarter of the design screen: small enough to draw every frame twice, large enough
// that a sequence's panel covers thousands of pixels.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr double kFrame = 1.0 / 60;
// How long a player looks at the screen before each tap, in turn: long enough for the loop
// to fall asleep and for anything a tap starts to have fallen due, had the tap counted from
// the frame before the sleep; a quick tap while a panel still slides; an ordinary look.
constexpr double kLooks[] = {8, 0.3, 2};
// Rounding where a part of the window was drawn again may differ from a whole drawing by a
// pixel's edge; anything a player would notice differs in far more.
constexpr int kChannelSlack = 48;
constexpr int kPixelSlack = 40;
constexpr int kReportedMismatches = 3;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

class WindowWalk {
public:
    explicit WindowWalk(const fs::path& script)
        : file_(script.string()), engine_(config(now_)), ctx_(engine_, file_, report_, {}) {
        ads::simulatedSdks().reset(ads::SimulationSettings::fromEngine());
        std::ifstream in(script);
        for (std::string line; std::getline(in, line);)
            lines_.push_back(line);
        sdl::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.limitFrameRate = false;  // the walk paces it, on its own clock
        options.painter.assetsDir = VEXA_ASSETS_DIR;
        std::string problem;
        window_ = sdl::WindowFrontEnd::open(engine_, options, problem);
        if (!window_) throw std::runtime_error(problem);
        sdl::PainterOptions painter;
        painter.assetsDir = VEXA_ASSETS_DIR;
        reference_ =
            std::make_unique<sdl::OffscreenRenderer>(kWidth, kHeight, painter, engine_.log());
    }

    // Plays the script; the report names every expectation that failed and every frame
    // the window showed something else than its draw list.
    void play() {
        std::ostringstream text;
        for (const std::string& l : lines_)
            text << l << '\n';
        const PlayScript script = parseScript(text.str(), file_, gameScriptVerbs());
        for (const ScriptError& e : script.errors)
            ADD_FAILURE() << file_ << ":" << e.line << ": " << e.message;
        engine_.boot();
        turnAt(kFrame);
        for (const ScriptStep& step : script.steps) {
            line_ = step.line;
            ctx_.setLine(step.line);
            play(step, words(lines_[std::size_t(step.line - 1)]));
        }
        EXPECT_EQ(ctx_.failed(), 0) << report_.str();
        EXPECT_EQ(mismatches_, 0) << mismatchReport_.str();
        EXPECT_GT(frames_, 0);
    }

    int frames() const { return frames_; }

private:
    static EngineConfig config(const double& now) {
        EngineConfig c;
        c.assetsDir = VEXA_ASSETS_DIR;
        c.quietLog = true;
        c.clock = std::make_unique<test::ManualClock>(now);
        c.store = std::make_unique<MemoryStore>();
        // What the game lends the engine (app/main.cpp): the ads drawn over the scene and
        // taking the taps they cover, the pictures the buttons lead to.
        c.services.lookahead = lookAhead;
        c.services.overlay = [](Engine&, draw::DrawList& list) {
            static std::vector<ads::AdPlaceholder> scratch;
            ads::drawAdPlaceholders(list, scratch);
        };
        c.services.press = [](Engine&, draw::Point p) { return ads::pressOnAds(p); };
        return c;
    }

    void play(const ScriptStep& step, const std::vector<std::string>& w) {
        if (step.verb == "tap" && w.size() == 2) return tapObject(w[1]);
        if (step.verb == "tap" && w.size() == 3)
            return tapPoint({std::stof(w[1]), std::stof(w[2])});
        if (step.verb == "wait") return runUntil(now_ + std::stod(w[1]));
        if (step.verb == "frames") {
            for (int i = std::stoi(w[1]); i > 0; --i)
                turnAt(now_ + kFrame);
            return;
        }
        if (step.verb == "key back") {
            push(SDLK_ESCAPE);
            return turnAt(now_ + kFrame);
        }
        step.action(ctx_);  // expectations and prints look at the engine as it is
    }

    // The paced loop between taps: a frame after every frame that showed a change or while
    // something is due within a frame, else asleep until just past the next due change or
    // the end, which no frame marks: the loop sleeps on until input.
    void runUntil(double end) {
        for (;;) {
            double next = engine_.time() + kFrame;
            const double due = engine_.nextChangeDue();
            if (!moving_ && due > next) next = due + 0.001;
            if (next > end + kFrameTimeSlack) break;
            turnAt(next);
        }
        now_ = std::max(now_, end);
    }

    void turnAt(double time) {
        now_ = std::max(time, now_);
        const std::uint64_t presents = window_->presentCount();
        ASSERT_TRUE(window_->frame());
        moving_ = window_->presentCount() != presents;
        ++frames_;
        compare();
    }

    // As a player does: a look at the screen first, and a full-screen ad closed by its ×.
    void beforeTap() {
        runUntil(now_ + kLooks[taps_++ % std::size(kLooks)]);
        std::vector<ads::AdPlaceholder> shown;
        ads::simulatedSdks().network.placeholders(shown);
        for (const ads::AdPlaceholder& ad : shown)
            if (ad.kind == ads::AdPlaceholder::Kind::Interstitial) {
                click({ad.closeButton.x + ad.closeButton.width / 2,
                       ad.closeButton.y + ad.closeButton.height / 2});
                runUntil(now_ + kLooks[2]);
            }
    }

    void tapObject(const std::string& path) {
        beforeTap();
        const ObjectId id = engine_.findByPath(path);
        const SceneObject* o = engine_.find(id);
        if (!o || !o->button || !o->button->interactable || !engine_.activeInHierarchy(id))
            return ctx_.fail("a button to tap at " + path, "none on screen");
        const Vec3 at = engine_.worldPosition(id);
        const Size2 design = engine_.catalog().design;
        const draw::Point point{design.width / 2 + at.x, design.height / 2 - at.y};
        const ObjectId hit = engine_.objectAt(point.x, point.y);
        if (!(hit == id))
            ctx_.fail("the tap on " + path + " at (" + scriptNumber(point.x) + ", " +
                          scriptNumber(point.y) + ") to reach it",
                      hit.empty() ? "nothing there" : engine_.pathOf(hit));
        click(point);
    }

    void tapPoint(draw::Point design) {
        beforeTap();
        click(design);
    }

    void click(draw::Point design) {
        const draw::Letterbox& box = window_->letterbox();
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = window_->windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = int(std::lround(box.offsetX + design.x * box.scale));
        e.button.y = int(std::lround(box.offsetY + design.y * box.scale));
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        turnAt(now_ + kFrame);
    }

    void push(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window_->windowId();
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    std::string where() {
        std::string text = "scene " + engine_.currentScene();
        if (auto* moves = engine_.findFirstActive<MovesVexa>(); moves && moves->PanelRooms.valid())
            text += ", view " + std::to_string(int(std::lround(
                                    1 - moves->PanelRooms->localPosition.x / kViewCellWidth)));
        return text;
    }

    RgbImage shown() {
        RgbImage image{kWidth, kHeight, {}};
        image.pixels.resize(std::size_t(kWidth) * kHeight * 3);
        if (SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_RGB24,
                                 image.pixels.data(), kWidth * 3) != 0)
            ADD_FAILURE() << "the window's pixels cannot be read: " << SDL_GetError();
        return image;
    }

    void compare() {
        const RgbImage window = shown();
        reference_->draw(engine_);
        const RgbImage expected = reference_->pixels();
        int differ = 0;
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t at = (std::size_t(y) * kWidth + std::size_t(x)) * 3;
                bool same = true;
                for (int c = 0; c < 3; ++c)
                    same = same && std::abs(int(window.pixels[at + c]) -
                                            int(expected.pixels[at + c])) <= kChannelSlack;
                if (same) continue;
                ++differ;
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        if (differ <= kPixelSlack) return;
        if (++mismatches_ > kReportedMismatches) return;
        const fs::path dir = fs::temp_directory_path() / "vexa-window-walk";
        fs::create_directories(dir);
        const std::string stem = fs::path(file_).stem().string() + "-" + std::to_string(line_) +
                                 "-" + std::to_string(frames_);
        std::string problem;
        sdl::writePng(window, dir / (stem + "-window.png"), problem);
        sdl::writePng(expected, dir / (stem + "-draw-list.png"), problem);
        mismatchReport_ << file_ << ":" << line_ << ": at " << scriptNumber(engine_.time())
                        << " s, " << where() << ", the window shows something else than its draw "
                        << "list: " << differ << " pixels differ within (" << x0 << ", " << y0
                        << ")-(" << x1 << ", " << y1 << "); both in " << (dir / stem).string()
                        << "-*.png\n";
    }

    std::string file_;
    std::vector<std::string> lines_;
    double now_ = 0;
    Engine engine_;
    std::ostringstream report_;
    ScriptContext ctx_;
    std::unique_ptr<sdl::WindowFrontEnd> window_;
    std::unique_ptr<sdl::OffscreenRenderer> reference_;
    bool moving_ = true;
    int line_ = 0;
    int frames_ = 0;
    std::size_t taps_ = 0;
    int mismatches_ = 0;
    std::ostringstream mismatchReport_;
};

class WindowWalkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowWalkthrough, WhatTheWindowShowsIsItsDrawListInEveryFrame) {
    WindowWalk walk(fs::path(VEXA_ASSETS_DIR).parent_path() / "scripts" / GetParam());
    walk.play();
    RecordProperty("frames", walk.frames());
}

INSTANTIATE_TEST_SUITE_P(Scripts, WindowWalkthrough,
                         ::testing::Values("walkthrough_ending1.play", "walkthrough_ending2.play",
                                           "life_in_the_rooms.play"),
                         [](const auto& param) {
                             const std::string file = param.param;
                             return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace vexa
