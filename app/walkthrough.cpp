#include "walkthrough.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/engine.hpp"
#include "platform/script/play_script.hpp"

namespace vexa::app {

namespace {

bool showsWhatIsSeen(const std::string& verb) {
    return verb == "expect view" || verb == "expect scene" || verb == "expect position";
}

}  // namespace

int runWalkthrough(Engine& engine, const ScriptVerbs& verbs, const ScreenshotWriter& writer,
                   const std::filesystem::path& dir) {
    const auto file =
        std::filesystem::path(VEXA_ASSETS_DIR).parent_path() / "scripts" / kWalkthrough;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vexa: cannot read the walkthrough %s\n", file.string().c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    PlayScript script = parseScript(text.str(), file.string(), verbs);
    int shots = 0;
    if (writer) {
        std::vector<ScriptStep> steps;
        for (ScriptStep& s : script.steps) {
            const bool shoot = showsWhatIsSeen(s.verb);
            const int line = s.line;
            steps.push_back(std::move(s));
            if (!shoot) continue;
            char name[32];
            std::snprintf(name, sizeof name, "walk-%03d.png", line);
            steps.push_back({line, "screenshot", screenshotAction(dir / name)});
            ++shots;
        }
        script.steps = std::move(steps);
    }
    engine.boot();
    engine.runFrame();
    const ScriptResult result = runScript(engine, script, std::cout, {&verbs, writer});
    std::cout.flush();
    if (writer) std::printf("%d screenshots in %s\n", shots, dir.string().c_str());
    return result.ok() ? 0 : 1;
}

}  // namespace vexa::app
