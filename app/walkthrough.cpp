/*
 * Plays the walkthrough script on the engine and sums it up in one sentence: which ending was
 * reached and how the checks went. runWalkthrough reads and parses the script, then rebuilds its
 * list of steps with extra ones after each original: one to note the ending and, where there is a
 * writer, one to take a screenshot after checks of what is seen. Only then does it boot the
 * engine, run a frame and play the new list.
 */
#include "walkthrough.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "assets_dir.hpp"
#include "platform/engine.hpp"
#include "platform/png_file.hpp"
#include "platform/script/play_script.hpp"

namespace vexa::app {

namespace {

bool showsWhatIsSeen(const std::string& verb) {
    return verb == "expect view" || verb == "expect scene" || verb == "expect position";
}

// 1 or 2 for the ending screen on now, else 0.
int endingShown(const Engine& engine) {
    const std::string& scene = engine.currentScene();
    if (scene == "vexaending1") return 1;
    if (scene == "vexaending2") return 2;
    return 0;
}

std::string checks(int n) {
    return std::to_string(n) + (n == 1 ? " check" : " checks");
}

}  // namespace

// `ending` is 0 for none, and `which` is used only where it is not 0. For example (2, 5, 1) gives
// "The walkthrough reached the second ending, but 1 check of 6 failed".
std::string walkthroughSentence(int ending, int passed, int failed) {
    const char* which = ending == 1 ? "the first ending" : "the second ending";
    if (failed == 0 && ending != 0)
        return std::string("The walkthrough reached ") + which + ": " + checks(passed) + " passed";
    const std::string count = checks(failed) + " of " + std::to_string(passed + failed) + " failed";
    if (ending != 0) return std::string("The walkthrough reached ") + which + ", but " + count;
    if (failed == 0)
        return "The walkthrough reached no ending, though its " + checks(passed) + " passed";
    // Reached only with no ending and at least one failed check.
    return "The walkthrough reached no ending: " + count;
}

int runWalkthrough(Engine& engine, const ScriptVerbs& verbs, const ScreenshotWriter& writer,
                   const std::filesystem::path& assets, const std::filesystem::path& dir) {
    const auto file = findScript(assets, kWalkthrough);
    std::string text;
    try {
        const std::vector<std::uint8_t> bytes = readFileBytes(file);
        text.assign(bytes.begin(), bytes.end());
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "vexa: the walkthrough: %s\n", e.what());
        return 1;
    }
    PlayScript script = parseScript(text, file.string(), verbs);
    int shots = 0;
    int ending = 0;
    std::vector<ScriptStep> steps;
    for (ScriptStep& s : script.steps) {
        const bool shoot = writer && showsWhatIsSeen(s.verb);
        // Copied out first, because the step is moved away on the next line and the line number is
        // still needed for the added steps.
        const int line = s.line;
        steps.push_back(std::move(s));
        // The ending screen is on only for a while: it is noted whenever a step ends there.
        steps.push_back({line, "note the ending", [&ending](ScriptContext& ctx) {
                             // Only a shown ending is stored, so later steps on other screens do
                             // not reset it to 0. `ending` is held by reference and must outlive
                             // the run.
                             if (int shown = endingShown(ctx.engine())) ending = shown;
                         }});
        if (!shoot) continue;
        char name[32];
        std::snprintf(name, sizeof name, "walk-%03d.png", line);
        steps.push_back({line, "screenshot", screenshotAction(dir / name)});
        ++shots;
    }
    script.steps = std::move(steps);
    engine.boot();
    engine.runFrame();
    const ScriptResult result = runScript(engine, script, std::cout, {&verbs, writer});
    std::cout.flush();
    if (writer) std::printf("%d screenshots in %s\n", shots, dir.string().c_str());
    std::printf("%s\n", walkthroughSentence(ending, result.passed, result.failed).c_str());
    // The exit code follows the script's result alone; a run that passes without an ending is told
    // apart only by the sentence above.
    return result.ok() ? 0 : 1;
}

}  // namespace vexa::app
