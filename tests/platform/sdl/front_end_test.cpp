// The window front end under SDL's dummy video and audio drivers.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "manual_clock.hpp"
#include "platform/scene_loader.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/painter.hpp"
#include "platform/sdl/window.hpp"
#include "platform/sdl/window_icon.hpp"
#include "screens/view_lookahead.hpp"
#include "sdl_support.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_components.hpp"
#include "world/moves_vexa.hpp"

namespace vexa {

// Stands in a scene as the game's side of the front end and writes down what reaches it: button
// calls, timed calls, pauses and back keys. The tests push SDL events, run frames and then read
// these fields.
class FrontEndProbe final : public Component {
public:
    std::vector<int> hits;
    double hitAt = -1;  // the engine's time of the last hit
    std::vector<std::string> steps;
    // Counts frames that saw the back key down, not key presses; a flag left standing for a second
    // frame would count twice.
    int backs = 0;
    int ticks = 0;
    // Wall-clock time of the last Tick, for the test that runs on the real clock.
    std::chrono::steady_clock::time_point tickedAt;

    void Hit(int n) {
        hits.push_back(n);
        // The engine's time, not the wall clock's, so a test can tell which frame's time the hit
        // was given.
        hitAt = engine().time();
    }
    // Called by a button, so the half second shows from which moment the engine counts a delay
    // that input starts.
    void TickSoon() { invoke("Tick", 0.5); }
    void Tick() {
        ++ticks;
        tickedAt = std::chrono::steady_clock::now();
    }
    void onFrame() override {
        if (engine().platform().backKeyDown) ++backs;
    }
    void onPause(bool paused) override { steps.push_back(paused ? "pause" : "resume"); }
};

// The button calls in the scene texts below name Hit and TickSoon as their ops.
VEXA_COMPONENT(FrontEndProbe) {
    c.op(VEXA_MEMBER(Hit)).op(VEXA_MEMBER(Tick)).op(VEXA_MEMBER(TickSoon));
}

namespace {

using draw::Color;
using test::describe;

// A 540 x 1200 window shows the 1080 x 1920 screen at half size with bars of 120 pixels
// above and below.
constexpr int kWindowW = 540;
// A scene position counts from the centre with y upwards, so (px, py) is shown at window (270 +
// px/2, 600 - py/2). Upper at (100, 100) is centred on (320, 550). A design point counted from the
// top left, (x, y), is at (x/2, 120 + y/2).
constexpr int kWindowH = 1200;

// Gives each test a window of that size over the fixture's engine, helpers that queue SDL events,
// and a way to read back a pixel. Events wait in SDL's queue until frame() is called.
class FrontEndTest : public test::EngineTest {
protected:
    // Registered before a test loads its scene, since the scene texts refer to the class by name.
    FrontEndTest() { test::registerTestComponent<FrontEndProbe>(); }

    void open() {
        sdl::WindowOptions options;
        options.width = kWindowW;
        options.height = kWindowH;
        // Frames run back to back without being paced; the PacedFrontEnd test on the real clock
        // leaves this option alone.
        options.limitFrameRate = false;
        options.painter.assetsDir = assets_.dir();
        std::string problem;
        frontEnd_ = sdl::WindowFrontEnd::open(engine(), options, problem);
        ASSERT_TRUE(frontEnd_) << problem;
    }

    // Needs a loaded scene with an active probe; the result is dereferenced without a check.
    FrontEndProbe& probe() { return *engine().findFirstActive<FrontEndProbe>(); }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // Queues the press and the release together, so a single frame() receives the whole click.
    // `which` names the mouse, and lets a test pass off a click as one SDL made from a touch.
    void click(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = frontEnd_->windowId();
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = x;
        e.button.y = y;
        push(e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        push(e);
    }

    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = frontEnd_->windowId();
        e.window.event = what;
        push(e);
    }

    void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = frontEnd_->windowId();
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        push(e);
    }

    // What the window shows at a pixel, as last presented.
    Color shown(int x, int y) {
        Uint8 rgb[4] = {};
        const SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(frontEnd_->renderer(), &r, SDL_PIXELFORMAT_RGB24, rgb, 4), 0)
            << SDL_GetError();
        // RGB24 carries no alpha, so it is filled in as opaque; colours compared with this need an
        // alpha of 255.
        return {rgb[0], rgb[1], rgb[2], 255};
    }

    // Outlives frontEnd_, which is declared after it and therefore destroyed first.
    test::TestAssets assets_;
    std::unique_ptr<sdl::WindowFrontEnd> frontEnd_;
};

// Lower covers the middle 400 x 400; Upper, a later sibling, sits on its upper right part;
// Strip runs along the top edge of the screen.
constexpr const char* kButtons = R"({"objects": [
  {"name": "Probe", "components": [{"class": "FrontEndProbe"}]},
  {"name": "Lower", "size": [400, 400],
   "button": {"calls": [{"target": "Probe", "class": "FrontEndProbe", "op": "Hit", "arg": 1}]}},
  {"name": "Upper", "position": [100, 100], "size": [100, 100],
   "button": {"calls": [{"target": "Probe", "class": "FrontEndProbe", "op": "Hit", "arg": 2}]}},
  {"name": "Strip", "position": [0, 910], "size": [1080, 100],
   "button": {"calls": [{"target": "Probe", "class": "FrontEndProbe", "op": "Hit", "arg": 3}]}}
]})";

TEST_F(FrontEndTest, ClicksAndTouchesTapTheTopmostButtonUnderThemThroughTheLetterbox) {
    loadText(kButtons);
    ASSERT_NO_FATAL_FAILURE(open());
    struct Case {
        const char* what;
        int x, y;  // window pixels
        std::vector<int> hits;
    };
    const std::vector<Case> cases = {
        {"on Upper, over Lower", 320, 120 + 430, {2}},
        {"on Lower only", 200, 600, {1}},
        {"beside both", 50, 270, {}},
        {"just inside the screen's top edge", 270, 130, {3}},
        {"in the bar above the screen", 270, 100, {}},
        {"in the bar below the screen", 270, 1150, {}},
    };
    // In window pixels Lower covers 170..370 by 500..700 and Upper 295..345 by 525..575, so (320,
    // 550) is on both and (200, 600) on Lower alone. Strip reaches down from the screen's top edge
    // at 120 to 170.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a hit left from the one before can't pass for this one's.
        probe().hits.clear();
        click(c.x, c.y);
        ASSERT_TRUE(frontEnd_->frame());
        EXPECT_EQ(probe().hits, c.hits);
    }

    // A touch is one tap: SDL's mouse copy of it is left out.
    probe().hits.clear();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, from 0 to 1, so the pixel is divided
    // by the window's size.
    finger.tfinger.x = 320.0f / kWindowW;
    finger.tfinger.y = 550.0f / kWindowH;
    push(finger);
    finger.type = SDL_FINGERUP;
    push(finger);
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL derived from a touch. If it were taken for a
    // real click, the hits would be {2, 2}.
    click(320, 550, SDL_TOUCH_MOUSEID);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_EQ(probe().hits, (std::vector<int>{2}));
}

TEST_F(FrontEndTest, BackKeysReachTheGameAndClosingTheWindowEndsTheLoop) {
    loadText(kButtons);
    ASSERT_NO_FATAL_FAILURE(open());
    key(SDLK_ESCAPE);
    ASSERT_TRUE(frontEnd_->frame());
    key(SDLK_AC_BACK);
    ASSERT_TRUE(frontEnd_->frame());
    // A frame without a key: the count must stay at 2, so the back key lasts for one frame only.
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_EQ(probe().backs, 2);

    windowEvent(SDL_WINDOWEVENT_CLOSE);
    // A false return is how frame() tells its caller to leave the loop.
    EXPECT_FALSE(frontEnd_->frame());
    EXPECT_TRUE(engine().platform().quitRequested);
}

TEST_F(FrontEndTest, MinimisingOrHidingIsTheBackgroundAndLosingFocusIsNot) {
    loadText(kButtons);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(frontEnd_->frame());
    // Drops anything recorded while the window opened and the first frame ran.
    probe().steps.clear();
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(frontEnd_->frame());
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_TRUE(probe().steps.empty());
    EXPECT_FALSE(engine().platform().paused);

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_HIDDEN);  // the same move to the background
    ASSERT_TRUE(frontEnd_->frame());
    // Two background events in one frame give a single pause, because the second finds the game
    // paused already.
    EXPECT_EQ(probe().steps, (std::vector<std::string>{"pause"}));
    EXPECT_TRUE(engine().platform().paused);
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_EQ(probe().steps, (std::vector<std::string>{"pause", "resume"}));

    // Both events arrive before one frame. The game must still hear of each change in turn,
    // although it ends in the state it began in.
    windowEvent(SDL_WINDOWEVENT_HIDDEN);
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_EQ(probe().steps, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
    EXPECT_FALSE(engine().platform().paused);
}

TEST_F(FrontEndTest, F11AndAltEnterToggleFullscreenAndAreNoBackKey) {
    loadText(kButtons);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FALSE(frontEnd_->mode().fullscreen());
    key(SDLK_F11);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_TRUE(frontEnd_->mode().fullscreen());
    // Undoes what F11 did: both shortcuts switch the same state.
    key(SDLK_RETURN, KMOD_LALT);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_FALSE(frontEnd_->mode().fullscreen());
    key(SDLK_RETURN);  // Enter alone is nothing
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_FALSE(frontEnd_->mode().fullscreen());
    EXPECT_EQ(probe().backs, 0);
}

TEST_F(FrontEndTest, TheWindowIsRememberedInWindowedSizeWithItsFullscreenState) {
    loadText(kButtons);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(frontEnd_->mode().remembered(), (sdl::RememberedWindow{kWindowW, kWindowH, false}));
    frontEnd_->mode().toggleFullscreen();
    ASSERT_TRUE(frontEnd_->frame());
    const sdl::RememberedWindow kept = frontEnd_->mode().remembered();
    // The size is still the windowed 540 by 1200 while the window is fullscreen; only the flag has
    // changed.
    EXPECT_EQ(kept, (sdl::RememberedWindow{kWindowW, kWindowH, true}));

    ASSERT_EQ(sdl::writeRememberedWindow(engine().store(), kept), std::nullopt);
    EXPECT_EQ(sdl::readRememberedWindow(engine().store()), kept);
    // One bad number discards the height too, giving 0 by 0, while the fullscreen flag written
    // before is kept.
    engine().store().setInt("windowWidth", -5);  // no size at all: the window fits the display
    EXPECT_EQ(sdl::readRememberedWindow(engine().store()), (sdl::RememberedWindow{0, 0, true}));
}

TEST_F(FrontEndTest, TheAppIconBecomesTheWindowsIconAndABrokenOneIsOneLogLine) {
    loadText(kButtons);
    ASSERT_NO_FATAL_FAILURE(open());
    const auto pictures = assets_.dir() / "pictures";
    sdl::setWindowIcon(frontEnd_->window(), pictures, engine().log());  // none: nothing to say
    EXPECT_EQ(errorCount(), 0u);
    assets_.picture(sdl::kAppIconPicture, {200, 120, 40}, 64, 64);
    sdl::setWindowIcon(frontEnd_->window(), pictures, engine().log());
    EXPECT_EQ(errorCount(), 0u);
    // The good PNG goes first, so that the broken SVG is the only file left under the icon's name.
    std::filesystem::remove(pictures / "app_icon.png");
    std::ofstream(pictures / "app_icon.svg") << "not a picture";
    sdl::setWindowIcon(frontEnd_->window(), pictures, engine().log());
    EXPECT_EQ(errorCount(), 1u);
}

// Starts each test with a room scene of 40 views already loaded and one frame run, before any
// window exists. Tests can therefore add pictures first and open the window afterwards.
class RoomFrontEnd : public FrontEndTest {
protected:
    RoomFrontEnd() {
        loadText(test::roomScene(40));
        engine().runFrame();
    }
    // Calls the op on the scene's MovesVexa by name, as a button would. No frame is run here; the
    // caller does that or presents.
    void show(int view) { engine().call(*engine().findFirstActive<MovesVexa>(), stageOp(view)); }
    static std::string stageOp(int view) {
        // "STAGE" and three digits make eight characters and the closing zero, so 16 is ample for
        // these views: 27 gives "STAGE027".
        char op[16];
        std::snprintf(op, sizeof op, "STAGE%03d", view);
        return op;
    }
};

// Design point (100, 400) is on the view's picture, clear of the arrows and the label.
TEST_F(RoomFrontEnd, TheWindowShowsTheViewOnTheRoomPanelAfterATapOnItsArrow) {
    assets_.picture("view028", {10, 200, 30});
    ASSERT_NO_FATAL_FAILURE(open());
    show(27);
    frontEnd_->present();
    const Color before = shown(50, 120 + 200);
    // No file was made for view027, so the window shows the colour that the placeholder derives
    // from the name.
    EXPECT_EQ(before, sdl::placeholderColor("view027")) << describe(before);
    // ArrowRight at (460, -700) from the centre: design (1000, 1660).
    click(500, 120 + 830);
    ASSERT_TRUE(frontEnd_->frame());
    const Color after = shown(50, 120 + 200);
    EXPECT_EQ(after, (Color{10, 200, 30, 255})) << describe(after);
}

TEST_F(RoomFrontEnd, ScreenCaptureHasTheAskedSizeAndShowsTheViewOnTheRoomPanel) {
    assets_.picture("view028", {200, 40, 90});
    sdl::PainterOptions options;
    options.assetsDir = assets_.dir();
    sdl::SdlScreenCapture capture(options, engine().log());
    struct Case {
        int view;
        Color expected;
    };
    const Case cases[] = {{27, sdl::placeholderColor("view027")}, {28, {200, 40, 90, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        show(c.view);
        // No window is opened in this test; the capture draws the engine's scene by itself at the
        // size asked for.
        const RgbImage image = capture.capture(720, 1280);
        ASSERT_EQ(image.width, 720);
        ASSERT_EQ(image.height, 1280);
        // Three bytes a pixel with no padding between rows: 720 * 1280 * 3 = 2,764,800.
        ASSERT_EQ(image.pixels.size(), 720u * 1280u * 3u);
        const Color at = test::pixelAt(image, 67, 267);  // design (100, 400) at 2/3
        EXPECT_EQ(at, c.expected) << describe(at);
    }
}

TEST_F(FrontEndTest, AMissingPictureAndAMissingClipAreLoggedOnceAndTheGameGoesOn) {
    loadText(R"({"objects": [
      {"name": "Probe", "components": [{"class": "FrontEndProbe"}]},
      {"name": "Thing", "size": [300, 300], "image": {"picture": "no_such_picture"},
       "sound": {"clip": "no_such_clip"}}
    ]})");
    ASSERT_NO_FATAL_FAILURE(open());
    SoundSource& sound = *object("Thing").sound;
    // The clip is played and the picture drawn three times over, yet each may leave only one line
    // in the log.
    for (int i = 0; i < 3; ++i) {
        sound.play();
        ASSERT_TRUE(frontEnd_->frame());
    }
    auto lines = [&](std::string_view fragment) {
        int n = 0;
        for (const LogLine& line : engine().log().lines())
            if (line.text.find(fragment) != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(lines("no_such_picture"), 1);
    EXPECT_EQ(lines("no_such_clip"), 1);
    // The placeholder stands where the picture would be (window 195..345 by 525..675).
    EXPECT_EQ(shown(210, 540), sdl::placeholderColor("no_such_picture"));
}

TEST_F(FrontEndTest, SourcesPlayStopLoopAndFollowTheirVolumeOnChannelsOfTheirOwn) {
    assets_.clip("hum");
    assets_.clip("click");
    loadText(R"({"objects": [
      {"name": "Probe", "components": [{"class": "FrontEndProbe"}]},
      {"name": "Music", "sound": {"clip": "hum", "loop": true, "volume": 0.5}},
      {"name": "Effects", "sound": {"volume": 1}}
    ]})");
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(frontEnd_->audio().open());
    SceneObject& music = object("Music");
    // Kept aside because the object is destroyed further down while its id is still needed for the
    // last check.
    const ObjectId musicId = music.id();
    music.sound->play();
    object("Effects").sound->playOneShot("click", 3);
    ASSERT_TRUE(frontEnd_->frame());
    const int ch = frontEnd_->audio().channelOf(musicId);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(Mix_Playing(ch));
    // SDL_mixer's volumes run from 0 to 128, so 0.5 becomes 64 here and 0.25 becomes 32 below.
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);
    // Channel -1 asks about all channels and returns how many are playing.
    EXPECT_EQ(Mix_Playing(-1), 2);  // the one-shot plays over the music

    music.sound->setVolume(0.25f);
    // The new volume reaches the channel in a frame, not in the call to setVolume.
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_EQ(Mix_Volume(ch, -1), 32);

    music.sound->stop();
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_FALSE(Mix_Playing(ch));

    music.sound->play();
    ASSERT_TRUE(frontEnd_->frame());
    // The source is expected back on the channel it had before it was stopped.
    EXPECT_TRUE(Mix_Playing(ch));
    engine().destroyObject(musicId);
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_FALSE(Mix_Playing(ch));
    // -1 means that no channel belongs to the id any longer.
    EXPECT_EQ(frontEnd_->audio().channelOf(musicId), -1);
}

TEST_F(RoomFrontEnd, PicturesTheButtonsLeadToAreDecodedAheadAndTheBudgetBoundsTheCache) {
    // stageOp(7) is "STAGE007"; cutting five characters leaves "007" and so the picture name
    // "view007".
    for (int view = 1; view <= 40; ++view)
        assets_.picture("view" + std::string(stageOp(view)).substr(5), {90, 90, 90});
    engine().services().lookahead = lookAheadFromButtons;
    // Filled in by hand because open() does not set a picture budget.
    sdl::WindowOptions options;
    options.width = kWindowW;
    options.height = kWindowH;
    options.limitFrameRate = false;
    options.painter.assetsDir = assets_.dir();
    // At 108 by 192 pixels and four bytes each, a view takes 82,944 bytes and the budget is
    // 414,720. The 40 views together need eight times that, so the walk below can't end with all
    // of them held.
    options.painter.pictureBudget = 108 * 192 * 4 * 5;  // five views
    std::string problem;
    frontEnd_ = sdl::WindowFrontEnd::open(engine(), options, problem);
    ASSERT_TRUE(frontEnd_) << problem;
    sdl::PictureCache& cache = frontEnd_->painter().pictures();

    show(27);
    ASSERT_TRUE(frontEnd_->frame());
    // Completes the decoding ahead before the cache is examined, so the checks do not depend on
    // timing.
    cache.finishAhead();
    EXPECT_TRUE(cache.holds("view026"));
    EXPECT_TRUE(cache.holds("view028"));
    // Two taps away from view 27, so it isn't fetched yet.
    EXPECT_FALSE(cache.holds("view029"));
    // Drawn larger than the file (540 x 960): held at the file's own size.
    EXPECT_EQ(cache.heldSize("view028").width, 108);
    EXPECT_EQ(cache.heldSize("view028").height, 192);

    for (int view = 1; view <= 40; ++view) {
        show(view);
        // Read before the frame: if the counter stands still across it, the frame did not have to
        // decode a picture itself.
        const std::uint64_t waited = cache.decodesInFrame();
        ASSERT_TRUE(frontEnd_->frame());
        // Each view was one tap from the one before: ready before it was shown.
        if (view > 1) {
            EXPECT_EQ(cache.decodesInFrame(), waited) << "at view " << view;
        }
        // The pictures fetched ahead have to be in before the budget is checked, or the cache
        // might look smaller than it becomes.
        cache.finishAhead();
        ASSERT_TRUE(frontEnd_->frame());
        EXPECT_LE(cache.bytes(), cache.budget()) << "at view " << view;
        // Keeping within the budget must not cost the view that is on screen.
        EXPECT_TRUE(cache.holds("view" + std::string(stageOp(view)).substr(5)));
    }
}

TEST_F(RoomFrontEnd, AStillScreenIsPresentedOnceATapInTheNextFrameAndAMoveInEveryFrame) {
    assets_.picture("view028", {10, 200, 30});
    ASSERT_NO_FATAL_FAILURE(open());
    show(27);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(frontEnd_->frame());
    EXPECT_EQ(frontEnd_->presentCount(), 1u);
    // With nothing moving and no call waiting, the engine has no next time at which the screen
    // could change.
    EXPECT_EQ(engine().nextChangeDue(), kNeverDue);

    click(500, 120 + 830);  // view 27's right arrow
    ASSERT_TRUE(frontEnd_->frame());
    // The tap is handled, drawn and presented within one frame; the still frame after it adds no
    // present.
    EXPECT_EQ(frontEnd_->presentCount(), 2u);
    EXPECT_EQ(shown(50, 120 + 200), (Color{10, 200, 30, 255}));
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_EQ(frontEnd_->presentCount(), 2u);

    // A slide of the room panel is presented in every frame until it ends.
    const ObjectId rooms = engine().findByPath("Canvas/PanelRooms");
    const Vec3 from = engine().find(rooms)->localPosition;
    engine().tweens().moveTo(engine(), rooms, {from.x, from.y - 300, from.z}, 0.2);
    // A running tween asks for the next frame at once, so the time due is the engine's present
    // time.
    EXPECT_EQ(engine().nextChangeDue(), engine().time());
    std::uint64_t frames = 0;
    // The limit of 100 frames ends the loop if the tween never finishes.
    while (engine().tweens().any() && frames < 100) {
        ASSERT_TRUE(frontEnd_->frame());
        ++frames;
    }
    // Starts from the two presents made so far and allows for one frame of the slide that
    // presented nothing.
    EXPECT_GE(frontEnd_->presentCount(), 2u + frames - 1);
    const std::uint64_t after = frontEnd_->presentCount();
    ASSERT_TRUE(frontEnd_->frame());
    ASSERT_TRUE(frontEnd_->frame());
    // Allows one late present for the final position; after that the screen counts as still again.
    EXPECT_LE(frontEnd_->presentCount(), after + 1);
}

// Only the part that changed is drawn again; the rest of the window keeps what it showed.
TEST_F(RoomFrontEnd, APartRedrawnShowsWhatAWholeRedrawWould) {
    assets_.picture("view027", {200, 200, 200});
    assets_.picture("arrow", {250, 20, 20}, 16, 16);
    ASSERT_NO_FATAL_FAILURE(open());
    show(27);
    ASSERT_TRUE(frontEnd_->frame());
    // ArrowRight's centre: design (1000, 1660), window (500, 950).
    EXPECT_EQ(shown(500, 950), (Color{250, 20, 20, 255}));
    SceneObject& arrow = object("Canvas/PanelRooms/View027/ArrowRight");
    // Hides the picture alone and leaves the object in place, so what changes is confined to the
    // arrow's own area.
    arrow.image->enabled = false;
    ASSERT_TRUE(frontEnd_->frame());
    // The view behind the arrow has to be drawn again here; otherwise the arrow's red would stay
    // on the window.
    EXPECT_EQ(shown(500, 950), (Color{200, 200, 200, 255}));
    EXPECT_EQ(shown(50, 120 + 200), (Color{200, 200, 200, 255}));
    arrow.image->enabled = true;
    ASSERT_TRUE(frontEnd_->frame());
    EXPECT_EQ(shown(500, 950), (Color{250, 20, 20, 255}));
    EXPECT_EQ(shown(30, 950), (Color{250, 20, 20, 255}));  // the left arrow, never redrawn
}

// The loop paced as a player's device runs it, on the real clock: a still screen sleeps
// until the next call due, then until input, which it handles at once.
TEST(PacedFrontEnd, AStillScreenSleepsUntilTheNextDueCallThenUntilInput) {
    test::registerTestComponent<FrontEndProbe>();
    EngineConfig config;
    config.assetsDir = VEXA_ASSETS_DIR;
    config.quietLog = true;
    // Real time is what this test measures, so the engine is built by hand with a RealClock.
    config.clock = std::make_unique<RealClock>();
    Engine engine(std::move(config));
    engine.runCreationSteps(
        instantiateScene(engine, parseScene(kButtons, "buttons.json", Registry::global())));
    test::TestAssets assets;
    sdl::WindowOptions options;
    options.width = kWindowW;
    options.height = kWindowH;
    options.painter.assetsDir = assets.dir();
    std::string problem;
    auto frontEnd = sdl::WindowFrontEnd::open(engine, options, problem);
    ASSERT_TRUE(frontEnd) << problem;
    FrontEndProbe& probe = *engine.findFirstActive<FrontEndProbe>();

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    probe.invoke("Tick", 0.4);
    // Clicks from another thread while the loop may be asleep; SDL allows events to be pushed from
    // any thread. The thread refers to frontEnd and so has to be joined before that goes away.
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        SDL_Event e{};
        // Only the press is sent. The hit expected below shows that a button makes its calls on
        // the press without waiting for the release.
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = frontEnd->windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = 200;  // on Lower
        e.button.y = 600;
        SDL_PushEvent(&e);
    });
    int turns = 0;
    // The twenty seconds are a way out if the click never arrives; normally the hit ends the loop
    // after about 0.9 s.
    while (probe.hits.empty() && Clock::now() - start < std::chrono::seconds(20)) {
        ASSERT_TRUE(frontEnd->frame());
        ++turns;
    }
    later.join();
    EXPECT_EQ(probe.ticks, 1);
    EXPECT_EQ(probe.hits, (std::vector<int>{1}));
    // The click reached the game in a frame of its own time, not the one before the sleep.
    EXPECT_GE(probe.hitAt, 0.85);
    // A few turns rather than one per sixtieth of a second; the call no sooner than due and
    // well before the click.
    EXPECT_LT(turns, 10);
    // (Due 0.4 s after the engine's last frame, which came a little before `start`.)
    EXPECT_GE(probe.tickedAt - start, std::chrono::milliseconds(300));
    // The click comes at 900 ms at the earliest, so a Tick before 850 ms was woken by its own due
    // time and not by the input.
    EXPECT_LT(probe.tickedAt - start, std::chrono::milliseconds(850));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(890));
}

// A player reads a view for a while, the loop asleep, then taps: what the tap starts runs
// from the tap, as on a device, not from the last frame before the sleep.
TEST(PacedFrontEnd, WhatATapStartsAfterALongStillnessCountsFromTheTap) {
    test::registerTestComponent<FrontEndProbe>();
    double now = 0;
    EngineConfig config;
    config.assetsDir = VEXA_ASSETS_DIR;
    config.quietLog = true;
    // The clock follows `now`, so the test moves time by assigning to it. The variable is declared
    // before the engine and outlives it.
    config.clock = std::make_unique<test::ManualClock>(now);
    Engine engine(std::move(config));
    engine.runCreationSteps(instantiateScene(engine, parseScene(R"({"objects": [
      {"name": "Probe", "components": [{"class": "FrontEndProbe"}]},
      {"name": "Lever", "size": [400, 400], "button": {"calls": [
        {"target": "Probe", "class": "FrontEndProbe", "op": "Hit", "arg": 1},
        {"target": "Probe", "class": "FrontEndProbe", "op": "TickSoon"}]}}
    ]})",
                                                                "lever.json", Registry::global())));
    test::TestAssets assets;
    sdl::WindowOptions options;
    options.width = kWindowW;
    options.height = kWindowH;
    options.limitFrameRate = false;
    options.painter.assetsDir = assets.dir();
    std::string problem;
    auto frontEnd = sdl::WindowFrontEnd::open(engine, options, problem);
    ASSERT_TRUE(frontEnd) << problem;
    FrontEndProbe& probe = *engine.findFirstActive<FrontEndProbe>();
    // Gives the engine a last frame at time 0, the wrong moment from which a later delay could be
    // counted.
    ASSERT_TRUE(frontEnd->frame());

    now = 12;  // nothing moved for twelve seconds: no frame ran
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = frontEnd->windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 270;  // the screen's centre, on Lever
    e.button.y = 600;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    ASSERT_TRUE(frontEnd->frame());
    EXPECT_EQ(probe.hits, (std::vector<int>{1}));
    // The frame takes on the new time before it handles the click; otherwise this would still be
    // 0.
    EXPECT_EQ(probe.hitAt, 12);
    // The lever's second call asks for Tick in 0.5 s, which makes it due at 12.5. Counted from the
    // frame at 0 it would have been due at 0.5, long past, and would have run already.
    EXPECT_EQ(probe.ticks, 0) << "the call due half a second after the tap ran with it";
    // Just short of 12.5, so nothing may happen yet; 12.6 below is just past it.
    now = 12.4;
    ASSERT_TRUE(frontEnd->frame());
    EXPECT_EQ(probe.ticks, 0);
    now = 12.6;
    ASSERT_TRUE(frontEnd->frame());
    EXPECT_EQ(probe.ticks, 1);
}

}  // namespace
}  // namespace vexa
