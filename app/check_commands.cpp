// `vexa check-level` and `vexa soak`: the level explored by machine, and random play.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "checker/access_report.hpp"
#include "checker/hint_proof.hpp"
#include "checker/level_explorer.hpp"
#include "checker/level_report.hpp"
#include "checker/soak.hpp"
#include "game_components.hpp"
#include "platform/handles.hpp"
#include "platform/registry.hpp"
#include "screens/hint_window.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCheckUsage =
    "usage: vexa check-level [--assets DIR] [--write-walkthrough DIR] [--max-places N] "
    "[--allow-missing-content] [--tap-everything] [--hints FILE] [--write-hint-table FILE]";
constexpr const char* kSoakUsage =
    "usage: vexa soak --taps N --seed S [--assets DIR] [--verify-hits]";

// Succeeds only when the whole text is one number: "12x" parses as 12 but stops before the x and
// is refused. `out` may hold the 12 by then, so a caller must not go on with it after false; both
// commands here end with the usage line.
template <class N>
bool number(std::string_view text, N& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Derives the hint table (written when asked) and proves the scene's own table: what the
// game shows at run time. False when the hint data cannot be read or the table not written.
bool checkHints(vexa::checker::PlaySession& session, const vexa::checker::Exploration& e,
                const fs::path& file, const std::optional<fs::path>& tableOut, std::string& lines,
                bool& failed) {
    std::vector<vexa::checker::HintStep> steps;
    try {
        steps = vexa::checker::readHintSteps(file);
    } catch (const vexa::DataError& error) {
        std::fprintf(stderr, "vexa check-level: %s\n", error.what());
        return false;
    }
    vexa::checker::HintTable table;
    std::string problem;
    // Unlike unreadable hint data, a table that cannot be derived does not stop the command: it
    // becomes a line of the report and sets `failed`, and the proof of the scene's own table still
    // runs.
    if (!vexa::checker::deriveHintTable(e, steps, table, problem)) {
        lines += "hints: no table can be derived: " + problem + "\n";
        failed = true;
    } else if (tableOut) {
        std::ofstream out(*tableOut, std::ios::binary);
        out << vexa::checker::hintTableJson(table, steps);
        // A file that could not be opened leaves the stream failed through the write, so this one
        // test covers it too.
        if (!out) {
            std::fprintf(stderr, "vexa check-level: cannot write %s\n", tableOut->string().c_str());
            return false;
        }
    }
    // The exploration has moved the session about, so it goes back to a new game before its scene
    // and engine are searched for the hint table.
    session.restore(session.newGame());
    const vexa::checker::SceneBinding& scene = session.scene();
    // `components` and `classNames` run in parallel: entry c of one describes entry c of the
    // other. The static_cast rests on the class name just compared, and a component the engine
    // does not find is passed over.
    for (std::size_t c = 0; c < scene.components.size(); ++c)
        if (scene.classNames[c] == "HintsVexa")
            if (auto* shown =
                    static_cast<vexa::HintsVexa*>(session.engine().find(scene.components[c]))) {
                // A flag of its own, or-ed in afterwards, so that a proof that passes cannot wipe
                // out an earlier failure to derive the table.
                bool proofFailed = false;
                lines += vexa::checker::describeProof(
                    vexa::checker::proveHints(e, scene, steps, *shown), proofFailed);
                failed = failed || proofFailed;
                return true;
            }
    lines += "hints: the play scene has no hint table (HintsVexa)\n";
    failed = true;
    // True means only that the check could be carried out; the verdict travels in `failed`.
    return true;
}

// Explores the level, analyses the result, checks the hints, prints the report and then writes
// walkthroughs if asked. Returns 2 for bad arguments and 1 when the game cannot start, the hint
// check cannot be carried out or the walkthroughs cannot be written; otherwise the code is the
// report's.
int checkLevel(int argc, char** argv) {
    fs::path assets = VEXA_ASSETS_DIR;
    std::optional<fs::path> walkthroughs, hints, hintTable;
    vexa::checker::ExploreOptions explore;
    vexa::checker::ReportOptions report;
    // argv[1] is the command's own name, so options start at 2.
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            assets = argv[++i];
        } else if (arg == "--write-walkthrough" && hasValue) {
            walkthroughs = fs::path(argv[++i]);
        } else if (arg == "--max-places" && hasValue && number(argv[i + 1], explore.maxPlaces)) {
            // The number was read from argv[i + 1] by the condition and is stepped over only now
            // that it was accepted. With "--max-places abc" the condition fails and the last
            // branch complains, naming --max-places.
            ++i;
        } else if (arg == "--hints" && hasValue) {
            hints = fs::path(argv[++i]);
        } else if (arg == "--write-hint-table" && hasValue) {
            hintTable = fs::path(argv[++i]);
        } else if (arg == "--tap-everything") {
            explore.tapEverything = true;
        } else if (arg == "--allow-missing-content") {
            report.allowMissingContent = true;
        } else {
            std::fprintf(stderr, "vexa: unknown or incomplete option \"%s\"; %s\n",
                         std::string(arg).c_str(), kCheckUsage);
            return 2;
        }
    }
    vexa::checker::PlaySession session(assets);
    std::string problem;
    if (!session.startNewGame(problem)) {
        std::fprintf(stderr, "vexa check-level: %s (assets %s)\n", problem.c_str(),
                     assets.string().c_str());
        return 1;
    }
    vexa::checker::AccessReport access;
    // The callback holds `access` by reference and fills it while explore runs; its lines and
    // verdict are read only afterwards, for the report.
    explore.onScreen = [&access](vexa::checker::PlaySession& s) { access.look(s); };
    const vexa::checker::Exploration e = vexa::checker::explore(session, explore);
    const vexa::checker::LevelFindings f = vexa::checker::analyse(e, session.scene());
    std::string hintLines;
    bool hintsFail = false;
    // A file named by --hints wins over the level's own. With neither, the hint check is skipped
    // and counts as no failure.
    if (!hints && fs::exists(assets / "level" / "hints.json"))
        hints = assets / "level" / "hints.json";
    // False ends the command here, before any report is printed.
    if (hints && !checkHints(session, e, *hints, hintTable, hintLines, hintsFail)) return 1;
    const int code =
        vexa::checker::printReport(std::cout, e, f, session.scene(), report,
                                   hintLines + access.lines(), hintsFail || access.failed());
    // Written after the report and whatever its verdict, so a level that fails can still yield
    // walkthroughs. The exit code stays the report's unless the writing itself fails.
    if (walkthroughs) {
        if (!vexa::checker::writeWalkthroughs(session, e, f, *walkthroughs, problem)) {
            std::fprintf(stderr, "vexa check-level: %s\n", problem.c_str());
            return 1;
        }
        std::cout << "walkthroughs written to " << walkthroughs->string() << "\n";
    }
    return code;
}

// Parses the options, hands them to the checker's soak and prints its counts. Returns 0 when the
// run held, 1 when it broke and 2 for bad arguments.
int soak(int argc, char** argv) {
    vexa::checker::SoakOptions options;
    options.assets = VEXA_ASSETS_DIR;
    // Whether each was given is kept apart from its value, so that "--seed 0" counts as a seed.
    bool taps = false, seed = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (arg == "--verify-hits") {
            options.verifyHits = true;
        } else if (arg == "--taps" && hasValue && number(argv[i + 1], options.taps)) {
            taps = true;
            ++i;
        } else if (arg == "--seed" && hasValue && number(argv[i + 1], options.seed)) {
            seed = true;
            ++i;
        } else {
            std::fprintf(stderr, "vexa: unknown or incomplete option \"%s\"; %s\n",
                         std::string(arg).c_str(), kSoakUsage);
            return 2;
        }
    }
    if (!taps || !seed) {
        std::fprintf(stderr, "vexa: soak needs --taps and --seed; %s\n", kSoakUsage);
        return 2;
    }
    const vexa::checker::SoakResult r = vexa::checker::soak(options);
    // The casts make each count match %llu whatever its own integer type. The floor of 1e-9 keeps
    // the rate from dividing by zero when the run was too short to measure.
    std::printf(
        "vexa soak --seed %llu: %llu taps in %llu steps, %.1f s of play, %llu scenes "
        "loaded, in %.2f s: %.0f taps/s\n",
        static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(r.taps),
        static_cast<unsigned long long>(r.steps), r.simulatedSeconds,
        static_cast<unsigned long long>(r.scenesLoaded), r.seconds,
        double(r.taps) / std::max(r.seconds, 1e-9));
    std::printf("%llu saves from the menu, %llu continues compared with the save\n",
                static_cast<unsigned long long>(r.saves),
                static_cast<unsigned long long>(r.continues));
    std::printf("scenes loaded:");
    for (const auto& [scene, count] : r.loadsByScene)
        std::printf(" %s %llu", scene.c_str(), static_cast<unsigned long long>(count));
    std::printf("\n");
    if (r.ok) {
        std::printf("result: pass, every invariant held\n");
        return 0;
    }
    // The seed and the script are printed with the failure so that the run can be repeated from
    // the output alone.
    std::printf("result: FAIL at step %llu (seed %llu): %s\nreplay:\n%s",
                static_cast<unsigned long long>(r.steps),
                static_cast<unsigned long long>(options.seed), r.broken.c_str(), r.script.c_str());
    return 1;
}

}  // namespace

// Runs the command named by argv[1] and returns the process's exit code: 2 for an unknown command,
// 1 when the components cannot be registered, else whatever the command returns.
int runCheckCommand(int argc, char** argv) {
    // main dispatches here before its own start-up, so the components are registered here.
    try {
        vexa::registerGameComponents(vexa::Registry::global());
    } catch (const vexa::RegistrationError& e) {
        std::fprintf(stderr, "vexa: %s\n", e.what());
        return 1;
    }
    // With no argument the command is empty, matches neither name and falls through to the
    // complaint.
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "check-level") return checkLevel(argc, argv);
    if (command == "soak") return soak(argc, argv);
    std::fprintf(stderr, "vexa: unknown command \"%s\"\n", std::string(command).c_str());
    return 2;
}
