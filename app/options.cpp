/*
 * Turns the command line into an Options in a single pass and holds the help text. A flag is set
 * at once, while an option with a value also consumes the argument after it. When an option is
 * repeated the last one wins, as it does between --speak and --no-speak. The first bad argument
 * ends the pass with a complaint and leaves the Options partly filled, so they are fit for use
 * only when nothing is returned.
 */
#include "options.hpp"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace vexa::app {

// The raw string begins with a line break, so main, which prints the usage, a line break and then
// this, leaves a blank line between the two.
const char* const kHelp = R"(
  (no option)       play in a window; without a display, play the walkthrough headless
                    and write screenshots instead
  --headless        run without a window, on the simulated clock, printing what happens
  --script FILE     play a script on the simulated clock; exit 0 only if it all passed
  --data-dir DIR    where the store and vexa.log live (default: $VEXA_DATA_DIR,
                    $XDG_DATA_HOME/vexa or ~/.local/share/vexa)
  --fresh           start from an empty in-memory store; nothing is read or saved
  --seconds N       how long a headless run without a script lasts (default 10)
  --assets DIR      the folder holding scenes/, pictures/, sounds/ and fonts/
                    (default: assets/ next to the executable, PREFIX/share/vexa
                    when installed, else the source tree's assets)
  --scene NAME      load this scene right after the boot scene
  --screenshots DIR where the walkthrough without a display writes its screenshots
                    (default: DATA_DIR/screenshots)
  --list-components every component class with its fields and operations, as Markdown
  --list-handlers   what each handler can show (views, close-ups), as JSON
                    (assets/level/handlers.json)
  --debug           show the debug overlay: what each tap calls, the view, close-up,
                    selected item and flags (F1 in the window shows or hides it)
  --watch           reload the scene in place when a scene file, picture or clip changes
                    (F5 in the window reloads at once)
  --speak           say what the screen shows, the focused thing's name and every caption
                    (espeak-ng in the window, kept for the next run; headless, into the log);
                    Tab, Enter, the arrows, 1-9 and 0, M and Escape play the game
  --no-speak        the window stops speaking (kept for the next run)
  --help            this text
)";

namespace {

// What each option's value is called in complaints.
const char* valueName(std::string_view option) {
    // Options not listed here are taken to want a folder, which holds for --data-dir, --assets and
    // --screenshots. A new option with another kind of value needs its own line.
    if (option == "--script") return "its file";
    if (option == "--seconds") return "its number of seconds";
    if (option == "--scene") return "its scene name";
    return "its folder";
}

}  // namespace

std::optional<std::string> parseOptions(int argc, const char* const* argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fresh") {
            o.fresh = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--list-components") {
            o.listComponents = true;
        } else if (arg == "--list-handlers") {
            o.listHandlers = true;
        } else if (arg == "--debug") {
            o.debug = true;
        } else if (arg == "--watch") {
            o.watch = true;
        } else if (arg == "--speak" || arg == "--no-speak") {
            // Either spelling gives the optional a value, so --no-speak (false) stays distinct
            // from neither being given (empty), which keeps the last run's setting.
            o.speak = arg == "--speak";
        } else if (arg == "--script" || arg == "--data-dir" || arg == "--assets" ||
                   arg == "--seconds" || arg == "--scene" || arg == "--screenshots") {
            // Made up front because two complaints begin with it, for example "--seconds is
            // missing its number of seconds".
            const std::string needs = std::string(arg) + " is missing " + valueName(arg);
            // An empty argument, as from an unset shell variable in quotes, counts as missing. The
            // bound is tested first, so argv[i + 1] is read only when it exists.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') return needs;
            const std::string_view v = argv[++i];
            // "--script --fresh" lost its file; the option is not taken for one.
            if (v.size() > 1 && v[0] == '-' && v[1] == '-')
                return needs + " (the next argument, " + std::string(v) + ", is an option)";
            // Exactly one of these tests matches, because the branch admits only these six names.
            // An option added to the branch must get its line here too, or its value would be
            // consumed and dropped.
            if (arg == "--script") o.script = std::filesystem::path(v);
            if (arg == "--scene") o.scene = std::string(v);
            if (arg == "--screenshots") o.screenshots = std::filesystem::path(v);
            if (arg == "--data-dir") o.dataDir = std::filesystem::path(v);
            if (arg == "--assets") o.assets = std::filesystem::path(v);
            if (arg == "--seconds") {
                auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seconds);
                // The whole value must be one finite number of at least 0. "10s" stops before the
                // s; "inf" and "nan" parse but are not finite; "-5", whose single dash got past
                // the option test above, is refused as negative. "0" is accepted.
                if (ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(o.seconds) ||
                    o.seconds < 0)
                    return "--seconds takes a number of seconds, not \"" + std::string(v) + "\"";
            }
        } else {
            return "unknown option \"" + std::string(arg) + "\"";
        }
    }
    return std::nullopt;
}

}  // namespace vexa::app
