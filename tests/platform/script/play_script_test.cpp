/*
 * Plays short scripts on a booted engine and compares the printed report, the pass and fail counts
 * and the state left behind with exact expectations. The fixture boots the engine, loads a small
 * scene of probe components and runs one frame; its play() then feeds text to the runner and
 * returns the result with the report. Probes record what a call, tap or slide delivered, so a test
 * can check the effect as well as the report. Reports name script lines counted from 1, so
 * inserting a script line shifts the numbers expected after it. The engine keeps its state between
 * two play() calls of one test.
 */
#include "platform/script/play_script.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game_script_verbs.hpp"
#include "platform/ads/simulated_sdks.hpp"
#include "state/vexa_flag_manager.hpp"
#include "support/engine_fixture.hpp"
#include "support/test_components.hpp"

namespace vexa {

// Records what scripts hand to it through each kind of argument.
class ScriptProbe final : public Component {
public:
    // Filled from the path "Box/Label" in the scene data on Box and left unset on Other. It
    // accepts only objects that have a text, which the set field test relies on.
    TextRef label;
    int count = 0;
    // This and the two members below are not registered as fields, so scripts change them only
    // through operations and the tests read them through probe().
    float scale = 0;
    bool on = false;
    std::string said;

    // Adds instead of assigning, so an operation delivered twice shows: one press with argument 2
    // must leave 2, not 4.
    void Count(int n) { count += n; }
    void Scale(float v) { scale = v; }
    void Enable(bool b) { on = b; }
    void Say(const std::string& text) { said = text; }
    // The runner has to turn this exception into an ordinary failed line that carries the message
    // and the object, then go on with the script.
    void Fail() { throw std::runtime_error("probe failed on purpose"); }
    // The engine decides what happens to the address: an https one is recorded as opened, while
    // the ftp one in the tests is refused with a log line and leaves the earlier record in place.
    void Open(const std::string& address) { engine().openAddress(address); }
    void Quit() { engine().quit(); }
    // A share as the game makes one: the file in the cache, then the sheet.
    void Share(const std::string& name) {
        const auto file = engine().cacheDir() / name;
        // An output stream does not create directories, so the parent has to exist before the file
        // is written.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before the share below names it.
        std::ofstream(file) << "png";
        // The link ends in the file name, so the shares of "one.png" and "two.png" differ in text
        // as well as in file.
        engine().shareSheet().share({file.string(), "", "Share", "https://store.example/" + name});
    }
    // A played clip and an unnumbered one-shot: sounds, but no sound effects.
    void Hum() {
        // Needs a sound source on the object, which in the probe scene only Box has; a call
        // without a path reaches Box.
        object().sound->play();
        object().sound->playOneShot("ding");
    }
};

// Only what is listed here can be reached from a script. The argument type of each operation also
// decides which words a call line accepts: Count refuses "2.5" and Enable refuses "yes" before
// anything plays.
VEXA_COMPONENT(ScriptProbe) {
    c.field(VEXA_MEMBER(label))
        .field(VEXA_MEMBER(count))
        .op(VEXA_MEMBER(Count))
        .op(VEXA_MEMBER(Scale))
        .op(VEXA_MEMBER(Enable))
        .op(VEXA_MEMBER(Say))
        .op(VEXA_MEMBER(Fail))
        .op(VEXA_MEMBER(Open))
        .op(VEXA_MEMBER(Quit))
        .op(VEXA_MEMBER(Share))
        .op(VEXA_MEMBER(Hum));
}

namespace {

// Both Box and Other carry a probe, so the tests can tell a plain class reference, which resolves
// to Box, from one with a path. Inner is active itself but sits under the inactive Hidden, Knob
// passes its value on to Scale, and Press calls Count with its own argument 2. The failure
// messages quote these names and texts, so changing them here breaks the expected reports.
constexpr const char* kProbeScene = R"({"objects": [
  {"name": "Box", "sound": {"clip": "hum"},
   "components": [{"class": "ScriptProbe", "fields": {"label": "Box/Label"}}],
   "children": [
     {"name": "Label", "text": {"text": "two words"}},
     {"name": "Hidden", "active": false, "children": [{"name": "Inner"}]},
     {"name": "Knob", "size": [100, 40],
      "slider": {"onChange": [{"target": "Box", "class": "ScriptProbe", "op": "Scale"}]}},
     {"name": "Press", "size": [100, 100],
      "button": {"calls": [{"target": "Box", "class": "ScriptProbe", "op": "Count", "arg": 2}]}}
   ]},
  {"name": "Other", "components": [{"class": "ScriptProbe"}]}
]})";

// Pairs the counts the runner returns with the report it printed, since the two are produced
// separately and have to agree.
struct Played {
    ScriptResult result;
    std::string out;

    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        // getline drops the line ends and yields no empty entry after the final newline, so back()
        // of the result is the summary line. With no output the list is empty and back() must not
        // be called.
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        return all;
    }
    // Compares whole lines, including indentation; part of a message does not match.
    bool has(const std::string& line) const {
        const auto all = lines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
};

// The boot scene plus a scene of probes, one frame run.
class PlayScriptTest : public test::EngineTest {
protected:
    // The probe class is registered before the scene text that names it is loaded. The scene is
    // still reported as "boot" afterwards, and the boot objects such as Managers/AudioManager stay
    // reachable, which the sound and log tests use.
    PlayScriptTest() {
        test::registerTestComponent<ScriptProbe>();
        engine().boot();
        loadText(kProbeScene);
        engine().runFrame();
    }

    // Each call starts with an empty report, and "t.play" is the name that prefixes its messages.
    Played play(const std::string& text) {
        std::ostringstream out;
        const ScriptResult result = runScriptText(engine(), text, "t.play", out, options_);
        return {result, out.str()};
    }

    // Holds the address of the game's own verbs, so that table has to outlive every run that uses
    // these options.
    ScriptOptions options_{&gameScriptVerbs(), {}};

    // The path must name an object that carries a probe, which means Box or Other: the result is
    // cast and dereferenced without a check.
    ScriptProbe& probe(std::string_view path) {
        return *static_cast<ScriptProbe*>(
            engine().componentOn(engine().findByPath(path), Registry::global().of<ScriptProbe>()));
    }
};

// Only expect lines count towards the 15 passes; load, tap, call, wait and the rest add nothing
// when they succeed. The two Close taps give the pair of effects 8 8. View N puts the panel at
// -2500 * (N - 1), so view 27 lies at -65000, and the check against -65000.004 passes within the
// tolerance. Flag 149 is set before the second load and must survive it, while the view starts
// again at 1 and the music is off.
TEST_F(PlayScriptTest, PlaysTheBundledSceneThroughCallsAndTaps) {
    const Played run = play(R"(# comments and blank lines are skipped

load vexaroom1
expect scene vexaroom1
tap Canvas/StoryWindow/Close        # a new game opens over the story and how-to-play
tap Canvas/HowtoWindow/Close
wait 0.8
expect sound 8 8
expect view 1
call MovesVexa.STAGE027             # as a button would
expect view 27
expect position MovesVexa.PanelRooms -65000 0 0
expect position Canvas/PanelRooms -65000.004 0 0
call MovesVexa.STAGE002
tap Canvas/PanelRooms/View002/ArrowRight
expect view 3
tap 1000 930
expect view 4
call Canvas/GameController:MovesVexa.BgmPlay
expect playing MovesVexa.MIZU_BGM true
expect nosound
tap Canvas/MusicButton
expect sound 8
wait 1
expect position Canvas/BgmWindow 0 0 0
slide Canvas/BgmWindow/Volume 0.25
key back
app pause
app resume
set flag 149 true
load vexaroom1
expect view 1
expect playing Canvas/RoomBgm false
expect flag 149 true
)");
    // Comparing the complete output also proves that nothing but the summary is printed when each
    // check passes.
    EXPECT_EQ(run.out, "15 passed, 0 failed\n");
    EXPECT_TRUE(run.result.ok());
    EXPECT_EQ(run.result.passed, 15);
}

// A check that does not hold, or a command whose target is not found at run time, costs one
// failure and the next line still plays. These lines are well formed; malformed ones have a test
// of their own.
TEST_F(PlayScriptTest, FailuresNameTheirLineAndTheScriptGoesOn) {
    // The order of the entries matters: the sound and log checks report what has happened since
    // the previous check, such as "1 new line". The lines are std::string because one is built at
    // run time, and its word of 5004 characters is echoed as the first 60, "Box/" and 56 x, plus
    // an ellipsis.
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"expect scene vexaroom1", "expected scene vexaroom1, found scene boot"},
        {"expect flag 7 true", "expected flag 7 true, found false"},
        {"expect view 2", "expected view 2 (-2500, 0, 0), found no active MovesVexa"},
        {"expect position Box/Label 0.02 0 0",
         "expected Box/Label at (0.02, 0, 0), found (0, 0, 0)"},
        {"expect active Box/Hidden/Inner true",
         "expected Box/Hidden/Inner active true, found inactive under Box/Hidden"},
        {"expect active Box/Missing false",
         "expected Box/Missing active false, found no object at Box/Missing"},
        {"expect text ScriptProbe.label \"one word\"",
         "expected ScriptProbe.label showing \"one word\", found \"two words\""},
        {"expect text ScriptProbe.count \"1\"",
         "expected ScriptProbe.count showing \"1\", found ScriptProbe.count not an object "
         "reference (integer)"},
        {"expect playing Box/Label true",
         "expected Box/Label playing true, found no sound source on it"},
        {"expect sound 1", "expected sound 1, found no sound"},
        {"expect log \"never logged\"",
         "expected a log line containing \"never logged\", found none in 1 new line"},
        {"call ScriptProbe.Nope", "expected an operation Nope of ScriptProbe, found none"},
        {"call Box/Label:ScriptProbe.Fail",
         "expected a target for Box/Label:ScriptProbe.Fail, found no ScriptProbe on Box/Label"},
        {"call Ghost.Run", "expected a target for Ghost.Run, found no component class Ghost"},
        {"call ScriptProbe.Fail",
         "expected ScriptProbe.Fail to run, found error: ScriptProbe.Fail: probe failed on "
         "purpose (on Box)"},
        {"tap Box/Hidden", "expected a button to press at Box/Hidden, found no button on it"},
        {"tap Box/Missing", "expected a button to press at Box/Missing, found no object there"},
        // A runaway word is echoed cut, as every other word of a report is.
        {"tap Box/" + std::string(5000, 'x'),
         "expected a button to press at Box/" + std::string(56, 'x') + "…, found no object there"},
        {"tap 1 1", "expected a button under the point (1, 1), found nothing that takes a tap"},
        {"slide Box/Label 0.5", "expected a slider at Box/Label, found no slider on it"},
        {"load nowhere", "expected a scene nowhere in the catalog, found none"},
    };
    std::string script = "expect scene boot\n";
    for (const auto& c : cases)
        script += std::string(c.line) + "\n";
    // The label stands at 0, so 0.005 passes here while 0.02 in the table fails. Being last, this
    // line also shows that the script ran to its end after the failures.
    script += "expect position Box/Label 0.005 0 0\n";  // within tolerance

    const Played run = play(script);

    int line = 2;
    for (const auto& c : cases) {
        // Cut to 80 characters because one entry is more than 5000 long.
        SCOPED_TRACE(c.line.substr(0, 80));
        EXPECT_TRUE(run.has("t.play:" + std::to_string(line++) + ": " + c.message))
            << run.out.substr(0, 4000);
    }
    // The two passes are the scene check before the table and the position check after it.
    EXPECT_EQ(run.result.passed, 2);
    EXPECT_EQ(run.result.failed, int(std::size(cases)));
    EXPECT_EQ(run.lines().back(), "2 passed, " + std::to_string(std::size(cases)) + " failed");
}

// The whole script is parsed before its first command runs, so one malformed line is enough to
// stop it, and the errors are reported together instead of ending at the first.
TEST_F(PlayScriptTest, MalformedLinesAreAllReportedAndNothingPlays) {
    // Number words are checked in two steps. 1e39 is read as a number and then fails the
    // coordinate range, while 1e400 is beyond a double and is reported as no number at all.
    // Argument types come from the registered operations, so those messages depend on
    // ScriptProbe's registration. The last entry shows the echo limit: 70 characters come back as
    // 60 and an ellipsis.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"wiat 1", "unknown command \"wiat\""},
        {"wait soon", "expected a number for SECONDS, found \"soon\""},
        {"wait -1", "cannot wait a negative time"},
        {"wait 1e9", "cannot wait more than 3600 seconds"},
        {"frames 1.5", "expected an integer for the frame count, found \"1.5\""},
        {"expect flag 256 true", "the flag must be 0..255, found 256"},
        {"expect flag 3 yes", "expected true or false, found \"yes\""},
        {"expect position Box 1 2", "usage: expect position REF X Y Z"},
        {"expect sound 3 x", "expected an integer for a sound effect, found \"x\""},
        {"expect view 0", "the view must be 1..210, found 0"},
        {"tap 10 abc", "expected a number for Y, found \"abc\""},
        {"call ScriptProbe", "expected TARGET.OPERATION, found \"ScriptProbe\""},
        {"call ScriptProbe.Count", "ScriptProbe.Count takes an integer argument"},
        {"call ScriptProbe.Count 2.5", "expected an integer for the argument, found \"2.5\""},
        {"call ScriptProbe.Enable yes", "expected true or false, found \"yes\""},
        {"call ScriptProbe.Fail 1", "ScriptProbe.Fail takes no argument, found \"1\""},
        {"call Box:ScriptProbe.Count 1 2", "usage: call TARGET.OPERATION [ARG]"},
        {"expect text Box/Label \"open", "a quoted text is not closed"},
        {"set language Klingon", "no language named \"Klingon\""},
        {"key home",
         "no key named \"home\" (tab, shift+tab, enter, space, left, right, down, menu, back, "
         "0-9)"},
        {"tap 1e39 1e39", "X must be within -1000000..1000000, found 1e39"},
        {"slide Box/Knob 1e400", "expected a number for VALUE, found \"1e400\""},
        {"expect position Box 0 nan 0", "expected a number for Y, found \"nan\""},
        {"expect volume Box 1.5", "the volume must be within 0..1, found 1.5"},
        {"expect slider Box/Knob", "usage: expect slider REF V"},
        {"expect quit now", "usage: expect quit"},
        {"expect shared \"a.png\" \"Share\"", "usage: expect shared \"FILE\" \"SUBJECT\" \"TEXT\""},
        {"expect gd -1 true", "the gd must be 0..999, found -1"},
        {"set field Box/Label 3", "expected TARGET.FIELD, found \"Box/Label\""},
        {"set field ScriptProbe.count [1]",
         "expected a number, true, false, null or a quoted text, found \"[1]\""},
        {"set colour red",
         "usage: set language NAME | set platform NAME | set field TARGET.FIELD VALUE | "
         "set flag K true|false"},
        {"store fail many", "expected an integer for the write count, found \"many\""},
        {"ads fill maybe", "expected true or false, found \"maybe\""},
        {"ads latency 0", "the latency must be 1..216000, found 0"},
        {"consent answer maybe", "expected given, refused or unknown, found \"maybe\""},
        {"consent error network \"x\"", "expected update or form, found \"network\""},
        {"expect fame",
         "usage: expect scene|position|active|text|focus|described|playing|volume|slider|log|nolog|"
         "sound|nosound|opened|shared|quit|flag|gd|view ..."},
        {"a123456789b123456789c123456789d123456789e123456789f123456789g123456789",
         "unknown command \"a123456789b123456789c123456789d123456789e123456789f123456789…\""},
    };
    std::string script = "set flag 5 true\n\n# a comment\n";
    for (const auto& c : cases)
        script += std::string(c.line) + "\n";

    const Played run = play(script);

    int line = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(run.has("t.play:" + std::to_string(line++) + ": error: " + c.error)) << run.out;
    }
    EXPECT_FALSE(run.result.ok());
    EXPECT_EQ(run.result.failed, int(std::size(cases)));
    // Checks the effect itself, since a correct report alone would not show that the first line
    // stayed unplayed.
    EXPECT_FALSE(flagStore()[5]) << "a script with malformed lines must not play";
}

// A word with a dot is a class field only if the part before the dot is a registered class,
// optionally after a path and a colon. Otherwise the whole word is an object path, as with
// "Item.1", and a slash before the class name, as in "Canvas/MovesVexa.x", also makes it a path.
TEST_F(PlayScriptTest, ReferencesNameAPathOrARegisteredClassField) {
    const struct {
        const char* ref;
        const char* path;
        const char* ownerPath;
        // Null here means the reference must have no owner. An owner given without a path is
        // expected with an empty path, which is not the same as null.
        const char* ownerClass;
        const char* field;
    } cases[] = {
        {"Canvas/PanelRooms", "Canvas/PanelRooms", nullptr, nullptr, ""},
        {"MovesVexa.PanelRooms", "", "", "MovesVexa", "PanelRooms"},
        {"Canvas/GameController:MovesVexa.PanelRooms", "", "Canvas/GameController", "MovesVexa",
         "PanelRooms"},
        {"\"Item.1\"", "Item.1", nullptr, nullptr, ""},  // no class named Item
        {"Canvas/MovesVexa.x", "Canvas/MovesVexa.x", nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        const std::vector<ScriptWord> words = splitScriptLine(c.ref);
        const ObjectSpec ref = ScriptArgs(words, 0, "REF").object(0);
        EXPECT_EQ(ref.path, c.path);
        EXPECT_EQ(ref.field, c.field);
        // An ASSERT, because the block below compares with ownerPath and ownerClass, which are
        // null when no owner is expected. A mismatch ends the whole test, not just this entry.
        ASSERT_EQ(ref.owner.has_value(), c.ownerClass != nullptr);
        if (ref.owner) {
            EXPECT_EQ(ref.owner->path, c.ownerPath);
            EXPECT_EQ(ref.owner->className, c.ownerClass);
        }
    }
    // Inside quotes a # is text and a backslash keeps a quote from closing the word; outside them
    // # starts a comment that yields no word. That leaves four words: expect, text, the path and
    // the quoted text.
    const std::vector<ScriptWord> quoted =
        splitScriptLine("expect text Box/Label \"a # b \\\"c\\\"\"  # comment");
    ASSERT_EQ(quoted.size(), 4u);
    EXPECT_EQ(quoted[3].text, "a # b \"c\"");
    EXPECT_TRUE(quoted[3].quoted);
}

TEST_F(PlayScriptTest, ControlBytesAreErrorsNamingTheirColumnAndAByteOrderMarkIsSkipped) {
    // The script contains a zero byte, so its length is passed explicitly; a plain C string would
    // end there. The length comes from a second copy of the literal, less its terminator, and both
    // copies must be changed together. The byte order mark is a separate literal because the "e"
    // of "expect" is a hex digit and would be taken into the escape before it.
    const Played run =
        play(std::string("\xEF\xBB\xBF"
                         "expect scene boot\n"
                         "wait 1\0 # cut here\n"
                         "expect text Box/Label \"a\x01\"\n"
                         "expect scene boot\x7F\n"
                         "expect scene\tboot\r\n",
                         sizeof "\xEF\xBB\xBF"
                                "expect scene boot\n"
                                "wait 1\0 # cut here\n"
                                "expect text Box/Label \"a\x01\"\n"
                                "expect scene boot\x7F\n"
                                "expect scene\tboot\r\n" -
                             1));
    EXPECT_EQ(run.out,
              "t.play:2: error: a control byte 0x00 at column 7\n"
              "t.play:3: error: a control byte 0x01 at column 25\n"
              "t.play:4: error: a control byte 0x7F at column 18\n"
              "0 passed, 3 failed\n");

    // Shows that the skipped mark leaves a script that really plays, which the run above cannot
    // show because its errors stop it.
    EXPECT_EQ(play("\xEF\xBB\xBF"
                   "expect scene boot\n")
                  .out,
              "1 passed, 0 failed\n");
}

TEST_F(PlayScriptTest, NewExpectationsSeeLinksSharesQuitsVolumesSlidersAndTheTables) {
    const Played run = play(R"(expect nolog "never logged"
expect nolog "never logged"
call ScriptProbe.Open "https://a.example/x"
expect opened "https://a.example/x"
expect opened "https://a.example/x"
call ScriptProbe.Open "https://b.example/"
call ScriptProbe.Open "ftp://c.example/"
expect opened "https://c.example/"
expect nolog "refused"
expect quit
call ScriptProbe.Quit
expect quit
slide Box/Knob 0.75
expect slider Box/Knob 0.75
expect slider Box/Knob 0.5
expect slider Box/Label 0
expect volume Box 1
expect volume Box 0.5
expect volume Box/Label 1
call ScriptProbe.Share "one.png"
expect shared "one.png" "Share" "https://store.example/one.png"
expect shared "one.png" "Share" "https://store.example/one.png"
call ScriptProbe.Share "two.png"
expect shared "one.png" "Share" "https://store.example/one.png"
expect gd 2 false
expect gd 3 false
)");
    EXPECT_EQ(
        run.out,
        "t.play:5: expected \"https://a.example/x\" opened, found no address opened\n"
        "t.play:8: expected \"https://c.example/\" opened, found \"https://b.example/\"\n"
        "t.play:9: expected no log line containing \"refused\", found one in 1 new line\n"
        "t.play:10: expected the game to ask to quit, found no quit\n"
        "t.play:15: expected Box/Knob slider at 0.5, found slider at 0.75\n"
        "t.play:16: expected Box/Label slider at 0, found no slider on it\n"
        "t.play:18: expected Box at volume 0.5, found volume 1\n"
        "t.play:19: expected Box/Label at volume 1, found no sound source on it\n"
        "t.play:22: expected a share of \"one.png\" with subject \"Share\" and text "
        "\"https://store.example/one.png\", found no share\n"
        "t.play:24: expected a share of \"one.png\" with subject \"Share\" and text "
        "\"https://store.example/one.png\", found a share of \"two.png\" with subject \"Share\" "
        "and text \"https://store.example/two.png\"\n"
        "t.play:26: expected gd 3 false, found GdManager holding 3 entries\n"
        "8 passed, 11 failed\n");
}

// A set that succeeds is not counted, but one that is refused is a failure, so the single pass
// comes from the expect line.
TEST_F(PlayScriptTest, SetFieldFillsAComponentFieldAsSceneDataWould) {
    const Played run = play(R"(set field ScriptProbe.count 5
set field Other:ScriptProbe.count -2
set field ScriptProbe.label "Box/Hidden"
set field ScriptProbe.count "five"
set field ScriptProbe.nope 1
set field ScriptProbe.label "Box/Press"
set field ScriptProbe.label "Box/Label"
expect text ScriptProbe.label "two words"
)");
    EXPECT_EQ(probe("Box").count, 5);
    EXPECT_EQ(probe("Other").count, -2);
    EXPECT_EQ(run.out,
              "t.play:3: expected ScriptProbe.label set to \"Box/Hidden\", found a value it "
              "cannot take (object \"Box/Hidden\" has no text)\n"
              "t.play:4: expected ScriptProbe.count set to \"five\", found a value it cannot "
              "take (expected an integer)\n"
              "t.play:5: expected ScriptProbe.nope set to 1, found ScriptProbe has no field nope\n"
              "t.play:6: expected ScriptProbe.label set to \"Box/Press\", found a value it "
              "cannot take (object \"Box/Press\" has no text)\n"
              "1 passed, 4 failed\n");
}

TEST_F(PlayScriptTest, SimulatedSdkSettingsFollowTheScript) {
    // The simulators are shared through a free function and do not belong to the fixture, so their
    // settings are noted here and put back at the end. Keep the checks between as EXPECT; a
    // failing ASSERT would return before the reset.
    const ads::SimulationSettings before = ads::SimulationSettings::fromEngine();
    const Played run = play(R"(ads fill false
ads error "Timeout."
ads latency 7
consent answer refused
consent required false
consent latency 3
consent error update "Offline."
consent error form "No form."
store fail 1
)");
    // The two latencies, 7 for ads and 3 for consent, differ on purpose so that a value written to
    // the wrong simulator is noticed.
    auto& sdks = ads::simulatedSdks();
    EXPECT_FALSE(sdks.network.settings().fill);
    EXPECT_EQ(sdks.network.settings().loadError, "Timeout.");
    EXPECT_EQ(sdks.network.settings().latencyFrames, 7);
    EXPECT_EQ(sdks.consent.settings().formAnswer, ads::ConsentStatus::Refused);
    EXPECT_FALSE(sdks.consent.settings().required);
    EXPECT_EQ(sdks.consent.settings().latencyFrames, 3);
    EXPECT_EQ(sdks.consent.settings().updateError, "Offline.");
    EXPECT_EQ(sdks.consent.settings().formError, "No form.");
    // The fixture's engine keeps a plain store: only a --fresh run can fail on purpose.
    EXPECT_EQ(run.out,
              "t.play:9: expected a store that can be made to fail, found the engine's own "
              "store (only a --fresh run has one)\n"
              "0 passed, 1 failed\n");
    sdks.reset(before);
}

TEST_F(PlayScriptTest, CallsTapsAndSlidesReachTheirTargetsWithTheirArguments) {
    // Holds the state of both probes, so an entry also fails if a call reaches the wrong probe or
    // changes something it should leave alone.
    struct State {
        int boxCount, otherCount;
        float scale;
        bool on;
        std::string said;
        // Compares the float exactly, which works because 0.25, 0.75 and 1 have exact binary
        // values; a value such as 0.1 would be less dependable after passing through the slider.
        bool operator==(const State&) const = default;
    };
    const struct {
        const char* line;
        State after;  // Box's count, Other's count, Box's scale, on, said
    } cases[] = {
        {"call ScriptProbe.Count 7", {7, 0, 0, false, ""}},
        {"call Other:ScriptProbe.Count -3", {0, -3, 0, false, ""}},
        {"call ScriptProbe.Scale 0.25", {0, 0, 0.25f, false, ""}},
        {"call ScriptProbe.Enable true", {0, 0, 0, true, ""}},
        {"call Box:ScriptProbe.Say \"two words\"", {0, 0, 0, false, "two words"}},
        {"call ScriptProbe.Say plain", {0, 0, 0, false, "plain"}},
        {"tap Box/Press", {2, 0, 0, false, ""}},  // the button's own argument
        {"slide Box/Knob 0.75", {0, 0, 0.75f, false, ""}},
        {"slide Box/Knob 3", {0, 0, 1.0f, false, ""}},  // a finger stops at the slider's end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The scene is not reloaded between entries and Count adds up, so both probes are cleared
        // or one entry would leak into the next.
        for (const char* path : {"Box", "Other"}) {
            ScriptProbe& p = probe(path);
            p.count = 0;
            p.scale = 0;
            p.on = false;
            p.said.clear();
        }
        const Played run = play(c.line);
        EXPECT_TRUE(run.result.ok()) << run.out;
        const ScriptProbe& box = probe("Box");
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((State{box.count, probe("Other").count, box.scale, box.on, box.said}), c.after);
    }
}

TEST_F(PlayScriptTest, SoundChecksSeeOnlyEffectsSinceTheLastSoundCheck) {
    const Played run = play(R"(call vexaAudioManager.PlaySE 3
call vexaAudioManager.PlaySE 5
expect sound 3 5
expect nosound
call vexaAudioManager.PlaySE 5
call vexaAudioManager.PlaySE 3
expect sound 3 5
expect nosound
call vexaAudioManager.PlaySE 2
expect nosound
call Managers/AudioManager:vexaAudioManager.PlaySE 4
call ScriptProbe.Hum
expect sound 4
)");
    EXPECT_EQ(run.out,
              "t.play:7: expected sound 3 5, found sound 5 3\n"
              "t.play:10: expected no sound, found sound 2\n"
              "4 passed, 2 failed\n");
}

TEST_F(PlayScriptTest, LogChecksSeeOnlyLinesSinceTheLastLogCheck) {
    const Played run = play(R"(expect log "scene boot loaded"
call vexaAudioManager.PlaySE 99
expect log "sound effect 99"
expect log "sound effect 99"
call vexaAudioManager.PlaySE 98
call vexaAudioManager.PlaySE 97
expect log "effect 97"
expect log "effect 98"
)");
    EXPECT_EQ(run.out,
              "t.play:4: expected a log line containing \"sound effect 99\", found none in 0 new "
              "lines\n"
              "t.play:8: expected a log line containing \"effect 98\", found none in 0 new lines\n"
              "3 passed, 2 failed\n");
}

// Printing an object that does not exist gives a message but no failure, unlike an expect on the
// same path, so the summary stays at zero for both counts.
TEST_F(PlayScriptTest, PrintsShowStateAndNeverCount) {
    const Played run = play(R"(set flag 3 true
set flag 200 true
print flags
print Box/Label
print ScriptProbe.count
print Nowhere/Else
)");
    EXPECT_TRUE(run.has("t.play:3: flags set: 3 200")) << run.out;
    // The two leading spaces are part of the match, because details of a printed object are
    // indented under its heading.
    EXPECT_TRUE(run.has("  text \"two words\"")) << run.out;
    EXPECT_TRUE(run.has("t.play:5: ScriptProbe.count = 0")) << run.out;
    EXPECT_TRUE(run.has("t.play:6: Nowhere/Else: no object at Nowhere/Else")) << run.out;
    EXPECT_EQ(run.lines().back(), "0 passed, 0 failed");
}

// Without a readable file there is no script line to name, so the message carries only the path
// and counts as one failure. The text in parentheses is the system's own error message, so the
// path has to be one that does not exist.
TEST_F(PlayScriptTest, AnUnreadableScriptFileIsAFailure) {
    std::ostringstream out;
    const ScriptResult result = runScriptFile(engine(), "/nonexistent/x.play", out);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(out.str(),
              "/nonexistent/x.play: error: cannot read the script (No such file or directory)\n"
              "0 passed, 1 failed\n");
}

}  // namespace
}  // namespace vexa
