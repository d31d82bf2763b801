#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "checker/hint_proof.hpp"
#include "checker/level_explorer.hpp"
#include "checker/level_report.hpp"
#include "checker/soak.hpp"
#include "game_script_verbs.hpp"
#include "platform/script/play_script.hpp"
#include "screens/hint_window.hpp"

namespace vexa::checker {
namespace {

namespace fs = std::filesystem;

// The bundled assets copied to a temporary folder, one scene patched; removed afterwards.
class PatchedAssets {
public:
    PatchedAssets(const std::string& name, const std::function<void(nlohmann::json&)>& patch,
                  const std::string& scene = "vexaroom1")
        // The process id keeps parallel test runs (two build trees) apart.
        : dir_(fs::temp_directory_path() /
               ("vexa-checker-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::copy(VEXA_ASSETS_DIR, dir_, fs::copy_options::recursive);
        const fs::path file = dir_ / "scenes" / (scene + ".json");
        nlohmann::json data = nlohmann::json::parse(std::ifstream(file));
        patch(data);
        std::ofstream(file) << data.dump();
    }
    ~PatchedAssets() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    PatchedAssets(const PatchedAssets&) = delete;
    PatchedAssets& operator=(const PatchedAssets&) = delete;
    operator const fs::path&() const { return dir_; }

private:
    fs::path dir_;
};

nlohmann::json& childNamed(nlohmann::json& parent, const std::string& name) {
    for (auto& c : parent["children"])
        if (c["name"] == name) return c;
    throw std::runtime_error("no child " + name);
}

nlohmann::json& viewNamed(nlohmann::json& scene, const std::string& name) {
    return childNamed(childNamed(scene["objects"][0], "PanelRooms"), name);
}

// Taps the shown button whose path ends so, as the player would.
void tapButton(PlaySession& session, const std::string& pathEnd) {
    const auto points = tapPoints(session);
    const PlayState from = session.capture();
    for (const TapPoint& p : points)
        if (session.scene().buttons[std::size_t(p.button)].path.ends_with(pathEnd)) {
            perform(session, from, {Move::Kind::Tap, p.button}, points);
            return;
        }
    ADD_FAILURE() << "no shown button " << pathEnd;
}

// Runs the checker on the assets; returns its exit code and report.
std::pair<int, std::string> checkLevel(const fs::path& assets, LevelFindings* findings = nullptr) {
    PlaySession session(assets);
    std::string problem;
    EXPECT_TRUE(session.startNewGame(problem)) << problem;
    const Exploration e = explore(session);
    const LevelFindings f = analyse(e, session.scene());
    if (findings) *findings = f;
    std::ostringstream report;
    const int code = printReport(report, e, f, session.scene(), {});
    return {code, report.str()};
}

TEST(LevelChecker, RestoredStateTappedGivesTheSuccessorReachedDirectly) {
    PlaySession session(VEXA_ASSETS_DIR);
    std::string problem;
    ASSERT_TRUE(session.startNewGame(problem)) << problem;
    // Walk into the bath hall to its wash station and take the pail there: the state
    // reached directly.
    for (const char* step : {"View001/Noren", "View030/ArrowRight", "View031/ArrowRight"})
        tapButton(session, step);
    const PlayState atView32 = session.capture();
    const auto points = tapPoints(session);
    int hotspot = -1;
    for (const TapPoint& p : points)
        if (session.scene().buttons[std::size_t(p.button)].path.ends_with("View032/Pail"))
            hotspot = p.button;
    ASSERT_GE(hotspot, 0);
    perform(session, atView32, {Move::Kind::Tap, hotspot}, points);
    const PlayState direct = session.capture();
    EXPECT_TRUE(direct.flag(92));

    // Elsewhere, then back by restoring, then the same tap.
    session.restore(session.newGame());
    EXPECT_EQ(session.capture(), session.newGame());
    session.restore(atView32);
    EXPECT_EQ(session.capture(), atView32);
    perform(session, atView32, {Move::Kind::Tap, hotspot}, tapPoints(session));
    EXPECT_EQ(session.capture(), direct);
}

TEST(LevelChecker, ARemovedWayInLeavesTheViewsBehindItUnreachable) {
    // The lost-and-found box (view 22) is entered only by its tap on the changing room's east
    // wall, and the hair clip in it (view 186) only from there.
    const PatchedAssets assets("arrow", [](nlohmann::json& scene) {
        auto& children = viewNamed(scene, "View002")["children"];
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]["name"] == "LostAndFound") children.erase(i);
    });
    LevelFindings before, after;
    checkLevel(VEXA_ASSETS_DIR, &before);
    const auto [code, report] = checkLevel(assets, &after);
    EXPECT_EQ(code, 1);
    std::vector<int> expected = before.viewsUnreachable;
    for (int view : {22, 186})
        expected.insert(std::lower_bound(expected.begin(), expected.end(), view), view);
    EXPECT_EQ(after.viewsUnreachable, expected);
    EXPECT_EQ(after.viewsWithoutButton, before.viewsWithoutButton);  // the clip's arrow names 22
    EXPECT_NE(report.find("views never shown: 22, "), std::string::npos) << report;
}

TEST(LevelChecker, AUseHotspotWithTheWrongVariantLeavesTheFirstEndingOutOfReach) {
    // The front door's padlock calls item 4's set-down variant instead of Item4use5vexa.
    const PatchedAssets assets("variant", [](nlohmann::json& scene) {
        for (auto& c : childNamed(viewNamed(scene, "View147"), "Padlock")["button"]["calls"])
            if (c["op"] == "Item4use5vexa") c["op"] = "Item4use4vexa";
    });
    LevelFindings f;
    const auto [code, report] = checkLevel(assets, &f);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(f.ending[0]);
    EXPECT_TRUE(f.ending[1]);
    ASSERT_FALSE(f.deadEntries.empty());
    EXPECT_EQ(f.deadEntries.front().first, 0u);  // the new game itself
    EXPECT_NE(report.find("the first ending is never reached"), std::string::npos) << report;
    EXPECT_NE(report.find("shortest way to vexaending1: never reached"), std::string::npos);
}

TEST(LevelChecker, ATapWhoseCallLogsAnErrorIsReportedWithItsTaps) {
    // The second music source is left unset; the hotspot that stops it logs the fault.
    const PatchedAssets assets("music", [](nlohmann::json& scene) {
        for (auto& c : childNamed(scene["objects"][0], "GameController")["components"])
            c["fields"].erase("MIZU_BGM");
    });
    LevelFindings f;
    const auto [code, report] = checkLevel(assets, &f);
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(f.errors.empty());
    EXPECT_NE(report.find("View034/Tap: MovesVexa.Item9use2vexa: missing reference MIZU_BGM"),
              std::string::npos)
        << report;
    // The taps that lead there end with the hotspot itself: the cold tap, turned off.
    EXPECT_NE(report.find("    after View001/Noren"), std::string::npos) << report;
    EXPECT_NE(report.find(", View034/Tap\n"), std::string::npos) << report;
}

TEST(LevelChecker, ADeadEndThatOnlyAnotherOrderReachesIsFound) {
    // With the koi first on the shrine shelf, the fan no longer fits: views 93 and 96 lose
    // its set-down. Setting the fan first still leads on (95, 98, 99).
    const PatchedAssets assets("order", [](nlohmann::json& scene) {
        auto& at93 = childNamed(viewNamed(scene, "View093"), "Hollows")["button"]["calls"];
        at93.erase(1);
        childNamed(viewNamed(scene, "View096"), "Hollows")["button"]["calls"][0]["op"] =
            "Item3use2vexa";
    });
    LevelFindings f;
    const auto [code, report] = checkLevel(assets, &f);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(f.ending[0]);
    ASSERT_FALSE(f.deadEntries.empty()) << report;
    EXPECT_NE(report.find("Canvas/Bar/Slot4, View092/Hollows"), std::string::npos) << report;
    EXPECT_NE(report.find("complete: yes"), std::string::npos) << report;
}

// A small level: only the ways about (arrows, and taps that only move), item 4's two forms
// (the front-door key put in the cold tub beside the koi), the front door and, on the
// changing room's bench, the second ending still take taps; the locks stay, without their
// buttons. With `caption`, the changing room's right arrow also says a caption.
void smallLevel(nlohmann::json& scene, bool caption) {
    const auto moves = [](const nlohmann::json& button) {
        for (const auto& c : button["calls"]) {
            const std::string op = c["op"];
            if (!op.starts_with("STAGE") && !op.starts_with("Idou") && !op.starts_with("LRbox"))
                return false;
        }
        return true;
    };
    for (auto& view : childNamed(scene["objects"][0], "PanelRooms")["children"]) {
        auto& children = view["children"];
        for (std::size_t i = children.size(); i-- > 0;) {
            auto& child = children[i];
            const std::string path =
                view["name"].get<std::string>() + "/" + child["name"].get<std::string>();
            if (path == "View046/Koi" || path == "View147/Padlock" || path == "View148/Doorway")
                continue;
            if (path == "View004/Bench") {
                child["button"]["calls"][0]["op"] = "GameEnding2";
                continue;
            }
            if (path == "View001/ArrowRight" && caption) {
                child["button"]["calls"].push_back({{"target", "Canvas/Captions"},
                                                    {"class", "CaptionVexa"},
                                                    {"op", "Say"},
                                                    {"arg", "MilkCrate"}});
                continue;
            }
            if (child.contains("button") && !moves(child["button"])) {
                children.erase(i);
                continue;
            }
            if (child.contains("children"))
                for (auto& key : child["children"])
                    key.erase("button");
        }
    }
    auto& coldTub = viewNamed(scene, "View047");
    coldTub["children"].push_back(childNamed(viewNamed(scene, "View046"), "Koi"));
    coldTub["children"].back()["name"] = "DoorKey";
    coldTub["children"].back()["button"]["calls"][0]["op"] = "Item4get2vexa";
}

TEST(LevelChecker, MovesAnsweredFromEarlierTapsFindWhatTappingEveryMoveFinds) {
    const PatchedAssets assets("small", [](nlohmann::json& s) { smallLevel(s, true); });
    struct Run {
        Exploration e;
        LevelFindings f;
    };
    auto run = [&](bool tapEverything, const fs::path& level) {
        PlaySession session(level);
        // Every tap's hit-test snapshot is compared with a walk of the scene, endings and
        // the rebuilt play scene after them included.
        session.verifyHits = true;
        std::string problem;
        EXPECT_TRUE(session.startNewGame(problem)) << problem;
        ExploreOptions options;
        options.tapEverything = tapEverything;
        Run r{explore(session, options), {}};
        r.f = analyse(r.e, session.scene());
        return r;
    };
    const Run all = run(true, assets), known = run(false, assets);
    ASSERT_TRUE(all.e.complete);
    EXPECT_GT(known.e.movesKnown, 0u);
    EXPECT_LT(known.e.taps, all.e.taps);
    // The same progress states, the endings among them.
    auto progress = [](const Exploration& e) {
        std::vector<std::pair<std::string, std::array<std::uint64_t, 4>>> out;
        for (const ProgressNode& n : e.nodes)
            out.emplace_back(n.scene, n.flags);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(progress(known.e), progress(all.e));
    EXPECT_EQ(known.e.places, all.e.places);
    EXPECT_EQ(known.e.viewShown, all.e.viewShown);
    EXPECT_EQ(known.e.closeUpShown, all.e.closeUpShown);
    EXPECT_EQ(known.e.buttonShown, all.e.buttonShown);
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(all.f.ending[k]);
        ASSERT_TRUE(known.f.ending[k]);
        EXPECT_EQ(wayTo(known.e, *known.f.ending[k]).taps, wayTo(all.e, *all.f.ending[k]).taps);
    }
    EXPECT_EQ(all.f.deadParts, 0u);
    EXPECT_EQ(known.f.deadParts, 0u);
    EXPECT_TRUE(all.f.errors.empty());
    // A caption said on the way changes no progress and makes no place of its own.
    const PatchedAssets plain("plain", [](nlohmann::json& s) { smallLevel(s, false); });
    const Run without = run(false, plain);
    EXPECT_EQ(without.e.nodes.size(), known.e.nodes.size());
    EXPECT_EQ(without.e.places, known.e.places);
}

// The hint proof of the check, on assets whose scene table is patched.
std::string hintReport(const fs::path& assets) {
    PlaySession session(assets);
    std::string problem;
    EXPECT_TRUE(session.startNewGame(problem)) << problem;
    const Exploration e = explore(session);
    const auto steps = readHintSteps(fs::path(VEXA_ASSETS_DIR) / "level" / "hints.json");
    session.restore(session.newGame());
    for (std::size_t c = 0; c < session.scene().components.size(); ++c)
        if (session.scene().classNames[c] == "HintsVexa") {
            const auto* table =
                static_cast<const HintsVexa*>(session.engine().find(session.scene().components[c]));
            bool failed = false;
            const std::string lines =
                describeProof(proveHints(e, session.scene(), steps, *table), failed);
            return (failed ? "FAIL\n" : "pass\n") + lines;
        }
    return "no table";
}

nlohmann::json& hintTable(nlohmann::json& scene) {
    for (auto& o : scene["objects"])
        if (o["name"] == "Canvas")
            for (auto& c : childNamed(childNamed(o, "HintWindow"), "Controller")["components"])
                if (c["class"] == "HintsVexa") return c["fields"];
    throw std::runtime_error("no hint table");
}

TEST(HintProof, TheBundledHintsHoldAndAWrongRowIsCaught) {
    EXPECT_TRUE(hintReport(VEXA_ASSETS_DIR).starts_with("pass")) << hintReport(VEXA_ASSETS_DIR);
    // The music box's row names the boiler key instead: at a new game, after the glasses,
    // the hint would send the player to a box still sunk in a dry basin.
    const PatchedAssets wrong("hint", [](nlohmann::json& scene) {
        auto& fields = hintTable(scene);
        fields["RowSteps"][1] = fields["RowSteps"][9];
    });
    const std::string report = hintReport(wrong);
    EXPECT_TRUE(report.starts_with("FAIL")) << report;
    EXPECT_NE(report.find("'boilerkey' cannot be done after "), std::string::npos) << report;
    // A table that never says the chimney is open is caught too.
    const PatchedAssets silent(
        "chimney", [](nlohmann::json& scene) { hintTable(scene)["OtherEnding"] = "106 119"; });
    EXPECT_NE(hintReport(silent).find("the open second ending is not said"), std::string::npos);
}

TEST(Soak, TheSameSeedPlaysTheSameRunAndItsHitSnapshotsAgreeWithTheScene) {
    SoakOptions options;
    options.assets = VEXA_ASSETS_DIR;
    options.taps = 10000;
    options.seed = 7;
    const SoakResult a = soak(options);
    // The second run also walks the scene at every tap and stops where a snapshot of the
    // hit test would answer otherwise.
    options.verifyHits = true;
    const SoakResult b = soak(options);
    EXPECT_TRUE(b.ok) << b.broken;
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.simulatedSeconds, b.simulatedSeconds);
    EXPECT_EQ(a.broken, b.broken);
    EXPECT_GT(a.scenesLoaded, 0u);
}

}  // namespace
}  // namespace vexa::checker

namespace vexa::checker {
namespace {

TEST(Soak, StopsAtTheFirstBrokenInvariantWithAScriptThatReplaysIt) {
    // The title's cover is left unset: lifting it logs a missing reference.
    SoakOptions options;
    const PatchedAssets assets(
        "cover",
        [](nlohmann::json& scene) {
            for (auto& c : childNamed(scene["objects"][0], "Title")["components"])
                c["fields"].erase("KAKUSHI");
        },
        "vexatitle");
    options.assets = assets;
    options.taps = 100000;
    options.seed = 3;
    const SoakResult r = soak(options);
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.broken.find("missing reference"), std::string::npos) << r.broken;
    EXPECT_LT(r.taps, options.taps);

    EngineConfig config;
    config.assetsDir = options.assets;
    config.quietLog = true;
    Engine engine(std::move(config));
    engine.boot();
    engine.runFrame();
    std::ostringstream out;
    runScriptText(engine, r.script, "soak.play", out, {&gameScriptVerbs(), {}});
    EXPECT_TRUE(engine.log().contains("missing reference")) << out.str();
}

}  // namespace
}  // namespace vexa::checker
