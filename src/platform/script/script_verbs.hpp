#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script_words.hpp"

namespace vexa {

class Engine;
class Component;
struct FieldInfo;
class SceneObject;

// Writes a picture of the current frame to a PNG file, or says why it cannot. The core draws
// nothing itself: a front end that can draw provides the writer, and a run without one
// fails its `screenshot` lines.
using ScreenshotWriter =
    std::function<bool(Engine&, const std::filesystem::path& file, std::string& problem)>;

// What a verb's action works with while a script plays: the engine, the report and the
// windows that checks of logs, sounds, links and shares look through.
class ScriptContext {
public:
    ScriptContext(Engine& engine, std::string file, std::ostream& out, ScreenshotWriter shots);

    Engine& engine() { return engine_; }
    const ScreenshotWriter& screenshotWriter() const { return screenshots_; }

    void setLine(int line) { line_ = line; }
    // "FILE:LINE: expected EXPECTED, found FOUND", counted as failed.
    void fail(const std::string& expected, const std::string& found);
    void pass() { ++passed_; }
    void check(bool ok, const std::string& expected, const std::string& found);
    void print(const std::string& text);
    int passed() const { return passed_; }
    int failed() const { return failed_; }
    void countFailures(int n) { failed_ += n; }

    // Each window runs from the previous check of its kind (at first, the engine's launch)
    // to the present; reading it moves it on.
    std::size_t logMark() const { return logMark_; }
    std::size_t takeLogWindow();
    std::size_t soundMark() const { return soundMark_; }
    std::size_t takeSoundWindow();
    std::size_t takeOpenedWindow();
    std::size_t takeSharedWindow();

    // Lookups for actions; null with `problem` filled when there is nothing to find.
    Component* component(const ComponentTarget& target, std::string& problem);
    const FieldInfo* field(const ObjectSpec& target, Component*& owner, std::string& problem);
    SceneObject* object(const ObjectSpec& target, std::string& problem);
    // "active", "inactive" or "inactive under PATH".
    std::string activeState(const SceneObject& o) const;
    // The last error line since `mark`, or "no error logged".
    std::string lastError(std::size_t mark) const;

private:
    Engine& engine_;
    std::string file_;
    std::ostream& out_;
    ScreenshotWriter screenshots_;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    std::size_t logMark_ = 0;
    std::size_t soundMark_ = 0;
    std::size_t openedMark_ = 0;
    std::size_t sharedMark_ = 0;
};

using ScriptAction = std::function<void(ScriptContext&)>;
// Reads a line's words after the verb's name into the action that plays it; throws
// DataError (through ScriptArgs' readers) for a malformed line.
using ScriptVerbParser = std::function<ScriptAction(const ScriptArgs&)>;

struct ScriptVerb {
    std::string name;   // one or two words: "tap", "expect view"
    std::string usage;  // "expect view N", shown for a malformed line
    ScriptVerbParser parse;
};

// The verbs a script may use. The platform's own come from registerPlatformScriptVerbs;
// each part of the game adds those that observe or change it.
class ScriptVerbs {
public:
    // Throws std::logic_error for a name already taken.
    void add(std::string name, std::string usage, ScriptVerbParser parse);

    // The verb a line starts with: its two first words when that is a verb, else its first.
    // `argsFrom` is where the verb's own words begin. Null when neither is a verb.
    const ScriptVerb* find(const std::vector<ScriptWord>& words, std::size_t& argsFrom) const;
    // For a line that is no verb: "usage: ..." of the verbs sharing its first word, or
    // "unknown command ...".
    std::string complaint(const std::vector<ScriptWord>& words) const;
    const std::vector<ScriptVerb>& all() const { return verbs_; }

    // The platform's verbs alone, made once.
    static const ScriptVerbs& platform();

private:
    const ScriptVerb* named(std::string_view name) const;
    std::vector<ScriptVerb> verbs_;
};

void registerPlatformScriptVerbs(ScriptVerbs& verbs);

// `screenshot FILE`, for a program that adds screenshots to a script it plays.
ScriptAction screenshotAction(std::filesystem::path file);

// How reports write values: "3", "0.25", "(1, 2, 0)", "true".
std::string scriptNumber(double v);
std::string scriptVector(float x, float y, float z);
const char* scriptBool(bool b);

}  // namespace vexa
