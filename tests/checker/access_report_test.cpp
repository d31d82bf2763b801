/*
 * Checks that the access report names a tappable thing without a name and a view without a
 * description, and finds nothing amiss at the bundled start. UntoldAssets makes a temporary copy
 * of the assets with those texts removed, and a PlaySession plays it. Each look() adds what the
 * current view lacks to the same report, which is read at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "checker/access_report.hpp"
#include "checker/level_explorer.hpp"

namespace vexa::checker {
namespace {

namespace fs = std::filesystem;

// The bundled assets with the changing room's north wall told of no more: its description and
// the name of its curtain taken out of the play scene.
class UntoldAssets {
public:
    UntoldAssets()
        : dir_(fs::temp_directory_path() / ("vexa-access-" + std::to_string(::getpid()))) {
        // A folder left under the same process id would make the copy fail on files that already
        // exist.
        fs::remove_all(dir_);
        fs::copy(VEXA_ASSETS_DIR, dir_, fs::copy_options::recursive);
        const fs::path file = dir_ / "scenes" / "vexaroom1.json";
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
        for (auto& panel : scene["objects"][0]["children"])
            if (panel["name"] == "PanelRooms")
                for (auto& view : panel["children"])
                    if (view["name"] == "View001") {
                        view.erase("components");
                        for (auto& child : view["children"])
                            if (child["name"] == "Noren") child.erase("components");
                    }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a session reads it.
        std::ofstream(file) << scene.dump();
    }
    ~UntoldAssets() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    operator const fs::path&() const { return dir_; }

private:
    fs::path dir_;
};

TEST(AccessReport, NamesWhatTakesATapUnnamedAndTheViewUndescribed) {
    // Declared before the session, so it is destroyed after it and the folder lasts as long as the
    // session does.
    const UntoldAssets untold;
    PlaySession session(untold);
    std::string problem;
    ASSERT_TRUE(session.startNewGame(problem)) << problem;
    AccessReport report;
    report.look(session);
    // The next view, on the untouched data, adds nothing to the report.
    const auto points = tapPoints(session);
    // The points belong to the state captured in the call. Only one path ends with this arrow, so
    // one move is made, and the second look() sees the view to the right.
    for (const TapPoint& p : points)
        if (session.scene().buttons[std::size_t(p.button)].path.ends_with("View001/ArrowRight"))
            perform(session, session.capture(), {Move::Kind::Tap, p.button}, points);
    report.look(session);
    EXPECT_TRUE(report.failed());
    EXPECT_EQ(report.lines(),
              "access: Canvas/PanelRooms/View001/Noren takes a tap but has no name\n"
              "access: view 1 has no description\n");
}

// The counterpart of the test above: with the components left in place the same first view gives
// no line, so the two lines there come from the removal alone.
TEST(AccessReport, TheBundledStartIsToldInFull) {
    PlaySession session(VEXA_ASSETS_DIR);
    std::string problem;
    ASSERT_TRUE(session.startNewGame(problem)) << problem;
    AccessReport report;
    report.look(session);
    EXPECT_FALSE(report.failed()) << report.lines();
}

}  // namespace
}  // namespace vexa::checker
