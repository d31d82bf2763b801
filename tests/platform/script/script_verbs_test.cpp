/*
 * Tests how a table of script verbs matches lines, refuses bad names and words its parse errors. A
 * helper fills a table with four verbs whose parsers return actions that write to a string owned
 * by the test. Some tests ask the table directly with a split line; others hand the table to
 * parseScript and compare the steps and errors that come back. The parsed actions are not run
 * here, so what is checked is matching and parsing.
 */
#include "platform/script/script_verbs.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/script/script_parser.hpp"

namespace vexa {
namespace {

// A table of two verbs sharing a first word, and one on its own: what a subsystem adds.
ScriptVerbs probeVerbs(std::string& heard) {
    ScriptVerbs verbs;
    // Two closures deep: record(name) makes a parser, and the parser makes the action. The
    // arguments are joined while the parser runs, so the action carries finished text by value.
    // Only `heard` is held by reference, so that string must outlive the table and the actions
    // parsed with it.
    auto record = [&heard](std::string name) {
        return [&heard, name](const ScriptArgs& a) -> ScriptAction {
            std::string words = name;
            for (std::size_t i = 0; i < a.size(); ++i)
                words += " [" + a.text(i) + "]";
            return [&heard, words](ScriptContext&) { heard = words; };
        };
    };
    verbs.add("probe", "probe WORD...", record("probe"));
    verbs.add("probe deep", "probe deep N", [&heard](const ScriptArgs& a) -> ScriptAction {
        // The count comes before the value. A bare "probe deep" therefore ends as the usage line,
        // while "probe deep 12" passes the count and fails on the range 1..9.
        a.expectCount(1);
        const int n = a.integerIn(0, "the depth", 1, 9);
        return [&heard, n](ScriptContext&) { heard = "deep " + std::to_string(n); };
    });
    verbs.add("check one", "check one", record("one"));
    verbs.add("check two", "check two X", record("two"));
    return verbs;
}

TEST(ScriptVerbs, ALineFindsItsTwoWordVerbBeforeItsOneWordVerb) {
    std::string heard;
    const ScriptVerbs verbs = probeVerbs(heard);
    const struct {
        const char* line;
        const char* verb;
        // Index of the first word that is an argument: "probe deep 3" splits into three words, and
        // with the first two taken by the verb this is 2.
        std::size_t argsFrom;
    } cases[] = {
        {"probe deep 3", "probe deep", 2},
        {"probe shallow 3", "probe", 1},
        {"probe \"deep\" 3", "probe", 1},  // a quoted word is an argument, never a verb's name
        {"check two x", "check two", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::size_t from = 0;
        const ScriptVerb* verb = verbs.find(splitScriptLine(c.line), from);
        ASSERT_NE(verb, nullptr);
        EXPECT_EQ(verb->name, c.verb);
        EXPECT_EQ(from, c.argsFrom);
    }
    std::size_t from = 0;
    EXPECT_EQ(verbs.find(splitScriptLine("check three"), from), nullptr);
    // Quoting the first word rules out both "probe deep" and plain "probe", so nothing is found.
    EXPECT_EQ(verbs.find(splitScriptLine("\"probe\" deep 1"), from), nullptr);
}

TEST(ScriptVerbs, AVerbIsAddedOnceAndIsOneOrTwoWords) {
    std::string heard;
    ScriptVerbs verbs = probeVerbs(heard);
    EXPECT_THROW(verbs.add("probe deep", "", {}), std::logic_error);
    EXPECT_THROW(verbs.add("one two three", "", {}), std::logic_error);
    EXPECT_THROW(verbs.add("", "", {}), std::logic_error);
    EXPECT_THROW(verbs.add(" lead", "", {}), std::logic_error);
    // The assignment is evaluated before the call, so the table already holds the platform's verbs
    // and registering them again is a duplicate.
    EXPECT_THROW(registerPlatformScriptVerbs(verbs = ScriptVerbs::platform()), std::logic_error);
}

TEST(ScriptVerbs, AddedVerbsParseTheirOwnWordsAndReportTheirUsage) {
    std::string heard;
    const ScriptVerbs verbs = probeVerbs(heard);
    // A bad line doesn't stop the parse: six lines give one step and five errors, each with its
    // own line number. "check" is no verb alone, so its usage joins the two verbs that begin with
    // it, while "missing" begins none and is unknown.
    const PlayScript script =
        parseScript("probe a \"b c\"\nprobe deep 12\ncheck\ncheck four\nprobe deep\nmissing 1\n",
                    "v.play", verbs);
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].verb, "probe");
    EXPECT_EQ(script.steps[0].line, 1);
    const struct {
        int line;
        const char* message;
    } errors[] = {
        {2, "the depth must be 1..9, found 12"}, {3, "usage: check one | check two X"},
        {4, "usage: check one | check two X"},   {5, "usage: probe deep N"},
        {6, "unknown command \"missing\""},
    };
    ASSERT_EQ(script.errors.size(), std::size(errors));
    for (std::size_t i = 0; i < std::size(errors); ++i) {
        EXPECT_EQ(script.errors[i].line, errors[i].line);
        EXPECT_EQ(script.errors[i].message, errors[i].message);
    }
}

TEST(ScriptVerbs, ThePlatformAloneKnowsNoGameVerb) {
    const PlayScript script =
        parseScript("expect view 3\nset flag 1 true\nexpect scene boot\n", "p");
    ASSERT_EQ(script.errors.size(), 2u);
    // rfind with position 0 can only match at the start, so this tests a prefix and leaves the
    // rest of the usage list free to change.
    EXPECT_EQ(script.errors[0].message.rfind("usage: expect scene|", 0), 0u);
    EXPECT_EQ(script.errors[1].message.rfind("usage: set language NAME | ", 0), 0u);
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].verb, "expect scene");
}

TEST(ScriptWords, EchoedWordsAreCutBetweenCharacters) {
    EXPECT_EQ(quoteWord("short"), "\"short\"");
    // Sixty bytes is the longest word echoed whole; the 61-byte word below loses its last byte to
    // the ellipsis.
    EXPECT_EQ(quoteWord(std::string(60, 'a')), "\"" + std::string(60, 'a') + "\"");
    EXPECT_EQ(quoteWord(std::string(61, 'a')), "\"" + std::string(60, 'a') + "…\"");
    // "é" is two bytes: a cut at 60 would split the one that starts at byte 59.
    const std::string accented = std::string(59, 'a') + "é" + "zzz";
    EXPECT_EQ(quoteWord(accented), "\"" + std::string(59, 'a') + "…\"");
}

}  // namespace
}  // namespace vexa
