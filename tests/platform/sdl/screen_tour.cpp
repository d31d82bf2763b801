/*
 * Drives a running game through its screens, draws each one off screen and gathers the log lines
 * that tell of missing pictures or sounds. Every step goes through ScreenTour: call sends an
 * operation to a component found by class name, and look advances the engine, draws, then reads
 * what both logs gained since the last look. The parts of the bundled tour share one engine and
 * start from the state the part before left, so their order matters. The walkthroughs come after
 * them, each on an engine of its own but on the same canvas, and add to the same result.
 */
#include "screen_tour.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "asset_audit.hpp"
#include "game_script_verbs.hpp"
#include "platform/engine.hpp"
#include "platform/script/play_script.hpp"
#include "puzzles/dial_lock.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/close_up_table.hpp"

namespace vexa::test {

namespace {

// Room for every picture of the game at the sizes the tours draw, so that none is decoded
// twice; at full size the budget bounds what stays.
constexpr std::size_t kTourPictureBudget = 256 * sdl::kMiB;

sdl::PainterOptions painterFor(const std::filesystem::path& assetsDir) {
    sdl::PainterOptions options;
    options.assetsDir = assetsDir;
    options.pictureBudget = kTourPictureBudget;
    return options;
}

// The format must take exactly one int: "STAGE%03d" with 7 gives "STAGE007". Text beyond 31
// characters is cut off rather than written past the buffer.
std::string numbered(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

}  // namespace

// log_ is declared ahead of renderer_, so it is already built when the painter is handed it and is
// destroyed after it.
TourCanvas::TourCanvas(const std::filesystem::path& assetsDir, int width, int height)
    : assetsDir_(assetsDir), renderer_(width, height, painterFor(assetsDir), log_) {
    log_.setQuiet(true);
}

// The marks are taken last, after audio_ is built, so a tour answers only for lines logged from
// here on. That matters for the canvas log, which still holds the lines of earlier tours on the
// same canvas.
ScreenTour::ScreenTour(Engine& engine, TourCanvas& canvas)
    : engine_(engine),
      canvas_(canvas),
      audio_(canvas.assetsDir() / "sounds", engine.log()),
      engineMark_(engine.log().mark()),
      canvasMark_(canvas.log().mark()) {}

// With zero seconds no frame runs, and the engine's present state is drawn as it is. Sound and
// drawing both come before the logs are read, so whatever they complain of is filed under this
// screen's name.
void ScreenTour::look(std::string_view what, double seconds) {
    if (seconds > 0) engine_.runSeconds(seconds);
    audio_.follow(engine_);
    canvas_.renderer().draw(engine_);
    ++looks_;
    for (const Log* log : {&engine_.log(), &canvas_.log()}) {
        // A reference, so that the assignment at the end of the loop moves the member itself.
        // Without that, each later look would report the same lines again under its own name.
        std::size_t& mark = log == &engine_.log() ? engineMark_ : canvasMark_;
        for (const std::string& line : assetComplaints(*log, mark))
            complaints_.push_back(std::string(what) + ": " + line);
        mark = log->mark();
    }
}

// Null stands for two cases: a class the registry does not know, and a known class with no active
// component at the moment.
Component* ScreenTour::find(std::string_view cls) {
    const ClassInfo* info = Registry::global().find(cls);
    return info ? engine_.findFirstActive(*info) : nullptr;
}

// A missing component is recorded and the tour goes on, so one run can report several. The result
// of the engine's own call is handed back but not recorded.
bool ScreenTour::call(std::string_view cls, std::string_view op, const CallArg& arg) {
    Component* c = find(cls);
    if (!c) {
        complaints_.push_back("the tour found no " + std::string(cls) + " in scene " +
                              engine_.currentScene() + " to call " + std::string(op) + " on");
        return false;
    }
    return engine_.call(*c, op, arg);
}

EngineConfig tourEngineConfig(const std::filesystem::path& assetsDir) {
    EngineConfig config;
    config.assetsDir = assetsDir;
    config.quietLog = true;
    return config;
}

TourResult tourEveryScene(const std::filesystem::path& assetsDir, int width, int height) {
    TourCanvas canvas(assetsDir, width, height);
    Engine engine(tourEngineConfig(assetsDir));
    ScreenTour tour(engine, canvas);
    for (const std::string& scene : engine.catalog().scenes) {
        if (!engine.loadScene(scene)) {
            // A scene that fails to load still gets a look, without running time, so that
            // complaints logged by the attempt are kept under its name.
            tour.look("scene " + scene + " (did not load)");
            continue;
        }
        tour.look("scene " + scene, 0.1);
        // Time adds up across looks: this one is drawn about 5.1 s after the load.
        tour.look("scene " + scene + " after 5 s", 5.0);
    }
    return {tour.complaints(), tour.looks()};
}

namespace {

// A walkthrough script played from launch with a look after every step but the checks; the
// looks run no frame of their own, so the script's timing is untouched.
void playLooking(TourCanvas& canvas, const std::string& name, TourResult& result) {
    // Scripts come from the folder beside the built-in assets folder, whichever folder the canvas
    // draws from.
    const auto file = std::filesystem::path(VEXA_ASSETS_DIR).parent_path() / "scripts" / name;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.complaints.push_back("cannot read the walkthrough " + file.string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Engine engine(tourEngineConfig(canvas.assetsDir()));
    ScreenTour tour(engine, canvas);
    PlayScript script = parseScript(text.str(), file.string(), gameScriptVerbs());
    std::vector<ScriptStep> steps;
    for (ScriptStep& step : script.steps) {
        // rfind with position 0 can match only at the start, so this is a prefix test: any verb
        // beginning with "expect" gets no look.
        const bool looks = step.verb.rfind("expect", 0) != 0;
        const std::string what = name + ":" + std::to_string(step.line);
        // The name and line are copied out first because the step is moved away just below.
        const int line = step.line;
        steps.push_back(std::move(step));
        // The added step carries the line number of the step it follows. It holds the name by
        // value, since the loop's string is gone by the time the script runs; the tour is held by
        // reference and outlives the run.
        if (looks)
            steps.push_back({line, "look", [&tour, what](ScriptContext&) { tour.look(what); }});
    }
    script.steps = std::move(steps);
    engine.boot();
    engine.runFrame();
    std::ostringstream out;
    const bool played = runScript(engine, script, out, {&gameScriptVerbs(), {}}).ok();
    result.complaints.insert(result.complaints.end(), tour.complaints().begin(),
                             tour.complaints().end());
    // The script's output is kept only for this message; a walkthrough that plays through leaves
    // no trace of it.
    if (!played) result.complaints.push_back(name + " did not play through:\n" + out.str());
    result.looks += tour.looks();
}

// Follows the launch for 27 half seconds, 13.5 s in all, the same time launchToTitle allows.
// Labels count tenths of a second, so the third look is "launch +15 ds". It ends two seconds after
// NewScene, where lookAtTheWindows takes over.
void lookAtTheTitle(ScreenTour& tour) {
    tour.engine().boot();
    tour.look("boot screen");
    for (int half = 1; half <= 27; ++half)
        tour.look("launch +" + std::to_string(half * 5) + " ds", 0.5);
    tour.engine().pressBack();
    tour.look("title: quit dialog", 1.0);
    tour.call("Daiarogu", "PushNo");
    tour.call("BgmManagerVexa", "OpenBgmWindow");
    tour.look("title: music window", 1.0);
    tour.call("BgmManagerVexa", "CloseBgmWindow");
    tour.look("title", 1.0);
    tour.call("MovesTitleVexa", "NewScene");
    for (int half = 1; half <= 4; ++half)
        tour.look("new game fade", 0.5);
}

void lookAtTheWindows(ScreenTour& tour) {
    tour.look("story window");
    tour.call("MovesWindowVexa", "CloseStory");
    tour.look("how-to-play window", 1.0);
    tour.call("MovesWindowVexa", "CloseHowtoplay");
    tour.look("view 1", 1.0);
    const struct {
        const char* open;
        const char* close;
        const char* what;
    } panels[] = {
        {"MenuOpen", nullptr, "menu"},
        {"HintOpen", "HintClose", "hints"},
        {"SNSOpen", "SNSClose", "links"},
        {"OpenHowtoplay", "CloseHowtoplay", "how to play from the menu"},
        {"TitleBackOpen", "TitleBackClose", "back-to-title dialog"},
        {"Save", nullptr, "saved notice"},
    };
    // The menu entry has no closing call, so MenuClose comes only after the loop, once the other
    // panels have been opened and closed. Entries without one still get their "after" look, a
    // second later.
    for (const auto& p : panels) {
        tour.call("MovesWindowVexa", p.open);
        tour.look(p.what, 1.0);
        if (p.close) tour.call("MovesWindowVexa", p.close);
        tour.look(std::string("after ") + p.what, 1.0);
    }
    tour.call("MovesWindowVexa", "MenuClose");
    tour.look("menu closed", 1.0);
    tour.engine().pressBack();
    tour.look("quit dialog", 1.0);
    tour.call("Daiarogu", "PushNo");
    tour.call("TitleDaiarogu", "TitleBotton");
    tour.look("back-to-title dialog of the title button", 1.0);
    tour.call("TitleDaiarogu", "PushNoBot");
    tour.look("back-to-title dialog closed", 1.0);
    tour.call("BgmManagerVexa", "OpenBgmWindow");
    tour.look("music window", 1.0);
    tour.call("BgmManagerVexa", "CloseBgmWindow");
    tour.look("music window closed", 1.0);
}

void lookAtEveryView(ScreenTour& tour) {
    for (int view = 1; view <= 210; ++view) {
        tour.call("MovesVexa", numbered("STAGE%03d", view));
        tour.look("view " + std::to_string(view), 1.0 / 60);
    }
    // Close-ups are opened one straight after another, and ITEM_CLOSE is called once, after the
    // last.
    for (int index = 0; index < kCloseUpCount; ++index) {
        tour.call("MovesVexa", closeUpName(index));
        tour.look("close-up " + closeUpName(index), 1.0 / 60);
    }
    tour.call("ItemWakuVexa", "ITEM_CLOSE");
}

void lookAtTheLocks(ScreenTour& tour) {
    tour.call("MovesVexa", "STAGE012");
    for (int digit = 0; digit <= 9; ++digit) {
        tour.call("Vexabox1Answer", "numBtn", std::to_string(digit));
        tour.look("keypad after " + std::to_string(digit), 1.0 / 60);
        // btnC follows digits 3 and 7, so the keys are pressed in runs of at most four: 0 to 3, 4
        // to 7, then 8 and 9.
        if (digit % 4 == 3) tour.call("Vexabox1Answer", "btnC");
    }
    const struct {
        const char* cls;
        int view;
    } dials[] = {{"Vexabox2Answer", 18}, {"Vexabox3Answer", 116}, {"Vexabox4Answer", 123}};
    for (const auto& d : dials) {
        tour.call("MovesVexa", numbered("STAGE%03d", d.view));
        // The lock is looked up after its view is called for, because find sees only active
        // components. The cast is unchecked, so every class named in the table must derive from
        // DialLock.
        auto* lock = static_cast<DialLock*>(tour.find(d.cls));
        if (!lock) continue;
        // Each dial is pushed once for every entry in boxPicture, with a look after each push: 3
        // dials and 10 pictures would give 30 looks. Operation names count dials from 1.
        for (std::size_t dial = 1; dial <= lock->boxButton.size(); ++dial)
            for (std::size_t value = 0; value < lock->boxPicture.size(); ++value) {
                tour.call(d.cls, "PushBotton" + std::to_string(dial));
                tour.look(std::string(d.cls) + " dial " + std::to_string(dial) + " turned " +
                              std::to_string(value + 1) + " times",
                          1.0 / 60);
            }
    }
}

void lookAtTheBar(ScreenTour& tour) {
    // A reference to the store the game reads, so setting flags 1 to 10 gives the items without
    // playing for them. Nothing here clears them again.
    std::vector<bool>& flags = flagStore();
    for (int item = 1; item <= 10; ++item)
        flags[std::size_t(item)] = true;
    tour.look("the bar with every item", 1.0 / 60);
    for (int slot = 1; slot <= 10; ++slot) {
        tour.call("ItemWakuVexa", numbered("ITEM%02dwaku", slot));
        tour.look("slot " + std::to_string(slot) + " selected", 1.0 / 60);
    }
}

// Covers nine seconds in 36 looks. Labels count hundredths of a second, so the fifth is "+125 cs".
void lookAtTheSequence(ScreenTour& tour) {
    tour.call("VexaAmime1", "Anime1");
    for (int quarter = 1; quarter <= 36; ++quarter)
        tour.look("timed sequence +" + std::to_string(quarter * 25) + " cs", 0.25);
}

// Loads each ending scene directly, whatever state the game is in. The first look comes a sixtieth
// of a second after loading, the next six a second apart.
void lookAtTheEndings(ScreenTour& tour) {
    for (const char* ending : {"vexaending1", "vexaending2"}) {
        tour.engine().loadScene(ending);
        for (int second = 0; second <= 6; ++second)
            tour.look(std::string(ending) + " +" + std::to_string(second) + " s",
                      second == 0 ? 1.0 / 60 : 1.0);
    }
}

}  // namespace

void launchToTitle(ScreenTour& tour) {
    tour.engine().boot();
    // The three parts make 13 s, which leaves half a second over.
    tour.engine().runSeconds(13.5);  // boot 3 s, splash 4 s, the title's cover 6 s
}

// Expects the title to be up already. The two seconds must pass before the story is closed,
// because call needs an active MovesWindowVexa to act on.
void titleToRoom(ScreenTour& tour) {
    tour.call("MovesTitleVexa", "NewScene");
    tour.engine().runSeconds(2.0);
    tour.call("MovesWindowVexa", "CloseStory");
    tour.call("MovesWindowVexa", "CloseHowtoplay");
    tour.engine().runSeconds(1.0);
}

TourResult tourBundledGame(const std::filesystem::path& assetsDir, int width, int height) {
    TourCanvas canvas(assetsDir, width, height);
    TourResult result;
    {
        Engine engine(tourEngineConfig(assetsDir));
        ScreenTour tour(engine, canvas);
        lookAtTheTitle(tour);
        lookAtTheWindows(tour);
        lookAtEveryView(tour);
        lookAtTheLocks(tour);
        lookAtTheBar(tour);
        lookAtTheSequence(tour);
        lookAtTheEndings(tour);
        // Assigned, not appended, so it has to come before the walkthroughs, which add their own
        // complaints and looks. The block then ends this engine before the next is made.
        result = {tour.complaints(), tour.looks()};
    }
    playLooking(canvas, "walkthrough_ending1.play", result);
    playLooking(canvas, "walkthrough_ending2.play", result);
    return result;
}

}  // namespace vexa::test
