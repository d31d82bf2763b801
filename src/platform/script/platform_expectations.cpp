/*
 * Builds the script's expectations: steps that compare the engine's state with what a line says
 * and change no game object themselves. The wanted values are read while parsing, and the returned
 * closure compares them at its turn, giving the context both the expected and the found wording.
 * Expectations about one object share a helper that finds it first. Those about logs, sounds,
 * opened addresses and shares look only at entries from the start index the context hands out for
 * that kind.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine.hpp"
#include "platform/script/platform_verb_groups.hpp"

namespace vexa::script {

namespace {

constexpr float kPositionTolerance = 0.01f;
// Volumes and slider values are fractions; a hundredth is what a test can tell apart.
constexpr float kValueTolerance = 0.01f;

std::string vec(const Vec3& v) {
    return scriptVector(v.x, v.y, v.z);
}

// Marks where a text begins and ends in a message; quotes inside it are not escaped.
std::string quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// One gives "1 new line"; zero takes the plural, "0 new lines".
std::string lineCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " new line" : " new lines");
}

// Case counts, and a start at or past the end of the log finds nothing. An empty fragment is found
// in whichever line comes first, so it asks only whether there is a line at all.
bool logHas(Engine& e, std::size_t from, std::string_view fragment) {
    const auto& lines = e.log().lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos) return true;
    return false;
}

// Collects the numbered one-shot effects in the order they were played. Other kinds of event, and
// one-shots whose effect is -1 for no number, are left out.
std::vector<int> effectsSince(Engine& e, std::size_t from) {
    std::vector<int> out;
    // Positions count from the first event ever recorded, not from the oldest one kept: with a
    // start of 5 and a first kept event of 8, reading begins at 8.
    const auto& events = e.soundEvents();
    // Events older than the kept window are gone; the window reads what is left.
    for (std::size_t i = std::max(from, events.first()); i < events.size(); ++i)
        if (events[i].kind == SoundEvent::Kind::OneShot && events[i].effect >= 0)
            out.push_back(events[i].effect);
    return out;
}

// Worded like the script's own verbs, so effects 3 and 7 read "sound 3 7" and an empty list reads
// "no sound".
std::string effectList(const std::vector<int>& effects) {
    if (effects.empty()) return "no sound";
    std::string s = "sound";
    for (int e : effects)
        s += " " + std::to_string(e);
    return s;
}

// The object a line names, or a failure of `expected` saying why there is none.
template <class Check>
ScriptAction onObject(ObjectSpec target, std::string expected, Check check) {
    // The object is looked up on every run, and the check is called only when there is one, so
    // checks may take it by reference. The expected wording is fixed while parsing and passed on,
    // so a missing object and a wrong value are reported against the same sentence.
    return [target = std::move(target), expected = std::move(expected), check](ScriptContext& ctx) {
        std::string problem;
        const SceneObject* o = ctx.object(target, problem);
        if (!o) return ctx.fail(expected, problem);
        check(ctx, *o, expected);
    };
}

ScriptAction scene(const ScriptArgs& a) {
    a.expectCount(1);
    return [scene = a.text(0)](ScriptContext& ctx) {
        ctx.check(ctx.engine().currentScene() == scene, "scene " + scene,
                  "scene " + ctx.engine().currentScene());
    };
}

// What the keyboard's focus is on, by the name a player hears; "" for nothing.
ScriptAction focus(const ScriptArgs& a) {
    a.expectCount(1);
    return [want = a.text(0)](ScriptContext& ctx) {
        // The focus model is refreshed before it is read, so that the answer reflects what the
        // steps before this one did to the scene.
        ctx.engine().focus().update();
        const Focusable* f = ctx.engine().focus().focusedItem();
        // With nothing focused there is no item to read a name from; the empty string stands for
        // that case and matches an expected "".
        const std::string found = f ? std::string(f->name) : std::string();
        ctx.check(found == want, "the focus on " + quote(want), "on " + quote(found));
    };
}

// What the screen is described as holds TEXT.
ScriptAction described(const ScriptArgs& a) {
    a.expectCount(1);
    return [want = a.text(0)](ScriptContext& ctx) {
        ctx.engine().focus().update();
        const std::string found(ctx.engine().focus().description());
        // A part of the description is enough, with case respected; an empty TEXT is held by every
        // description.
        ctx.check(found.find(want) != std::string::npos, "a description holding " + quote(want),
                  quote(found));
    };
}

ScriptAction position(const ScriptArgs& a) {
    a.expectCount(4);
    const Vec3 at{a.coordinate(1, "X"), a.coordinate(2, "Y"), a.coordinate(3, "Z")};
    return onObject(a.object(0), a.text(0) + " at " + vec(at),
                    [at](ScriptContext& ctx, const SceneObject& o, const std::string& expected) {
                        // The position is the object's local one, so moving a parent does not
                        // change the result.
                        const Vec3& p = o.localPosition;
                        const bool near = std::abs(p.x - at.x) <= kPositionTolerance &&
                                          std::abs(p.y - at.y) <= kPositionTolerance &&
                                          std::abs(p.z - at.z) <= kPositionTolerance;
                        ctx.check(near, expected, vec(p));
                    });
}

ScriptAction active(const ScriptArgs& a) {
    a.expectCount(2);
    const bool want = a.boolean(1);
    return onObject(a.object(0), a.text(0) + " active " + scriptBool(want),
                    [want](ScriptContext& ctx, const SceneObject& o, const std::string& expected) {
                        // Asks about the whole chain of parents: an object whose own flag is on
                        // still counts as inactive below an inactive parent. The active state in
                        // the message then tells why.
                        const bool now = ctx.engine().activeInHierarchy(o.id());
                        ctx.check(now == want, expected, now ? "active" : ctx.activeState(o));
                    });
}

ScriptAction text(const ScriptArgs& a) {
    a.expectCount(2);
    const std::string want = a.text(1);
    return onObject(a.object(0), a.text(0) + " showing " + quote(want),
                    [want](ScriptContext& ctx, const SceneObject& o, const std::string& expected) {
                        // The part is optional and must be tested before it is read; an object
                        // without text fails even when the wanted text is empty.
                        if (!o.text) return ctx.fail(expected, "no text on it");
                        // The whole text must match exactly, including case and spaces.
                        ctx.check(o.text->text == want, expected, quote(o.text->text));
                    });
}

ScriptAction playing(const ScriptArgs& a) {
    a.expectCount(2);
    const bool want = a.boolean(1);
    return onObject(a.object(0), a.text(0) + " playing " + scriptBool(want),
                    [want](ScriptContext& ctx, const SceneObject& o, const std::string& expected) {
                        // An object with no sound source fails for "false" as well: not playing is
                        // something only a source can be.
                        if (!o.sound) return ctx.fail(expected, "no sound source on it");
                        ctx.check(o.sound->playing() == want, expected,
                                  std::string("playing ") + scriptBool(o.sound->playing()));
                    });
}

ScriptAction volume(const ScriptArgs& a) {
    a.expectCount(2);
    // Values outside 0..1 are refused while parsing, since a source clamps its volume to that
    // range and could not come near, say, 1.5.
    const float want = float(a.numberIn(1, "the volume", 0, 1));
    return onObject(a.object(0), a.text(0) + " at volume " + scriptNumber(want),
                    [want](ScriptContext& ctx, const SceneObject& o, const std::string& expected) {
                        if (!o.sound) return ctx.fail(expected, "no sound source on it");
                        const float now = o.sound->volume();
                        ctx.check(std::abs(now - want) <= kValueTolerance, expected,
                                  "volume " + scriptNumber(now));
                    });
}

ScriptAction slider(const ScriptArgs& a) {
    a.expectCount(2);
    // Read without a 0..1 limit, because a slider has its own min and max. The value is in the
    // slider's units, not a share of its span: halfway on a slider from 0 to 10 is 5.
    const float want = a.coordinate(1, "the value");
    return onObject(a.object(0), a.text(0) + " slider at " + scriptNumber(want),
                    [want](ScriptContext& ctx, const SceneObject& o, const std::string& expected) {
                        if (!o.slider) return ctx.fail(expected, "no slider on it");
                        const float now = o.slider->value;
                        ctx.check(std::abs(now - want) <= kValueTolerance, expected,
                                  "slider at " + scriptNumber(now));
                    });
}

// Makes the parser for both log verbs; the flag chooses whether finding the fragment is a success
// or a failure.
ScriptVerbParser log(bool present) {
    return [present](const ScriptArgs& a) -> ScriptAction {
        a.expectCount(1);
        return [present, fragment = a.text(0)](ScriptContext& ctx) {
            const std::size_t from = ctx.takeLogWindow();
            // The number of lines serves the message alone; the verdict comes from the search,
            // which starts at the same index.
            const std::size_t count = ctx.logMark() - from;
            const bool has = logHas(ctx.engine(), from, fragment);
            if (present)
                ctx.check(has, "a log line containing " + quote(fragment),
                          "none in " + lineCount(count));
            else
                ctx.check(!has, "no log line containing " + quote(fragment),
                          "one in " + lineCount(count));
        };
    };
}

ScriptAction sound(const ScriptArgs& a) {
    // Without numbers there would be nothing to compare; silence has a verb of its own.
    if (a.size() == 0) a.usageError();
    std::vector<int> effects;
    // Negative numbers are refused here, as effects without a number are dropped from what was
    // heard and could not be matched.
    for (std::size_t i = 0; i < a.size(); ++i)
        effects.push_back(a.integerIn(i, "a sound effect", 0, 1 << 20));
    return [effects](ScriptContext& ctx) {
        const std::vector<int> heard = effectsSince(ctx.engine(), ctx.takeSoundWindow());
        // The lists must be equal, so order and repeats count: hearing 3 3 does not satisfy
        // "expect sound 3", nor does 7 3 satisfy "expect sound 3 7".
        ctx.check(heard == effects, effectList(effects), effectList(heard));
    };
}

ScriptAction noSound(const ScriptArgs& a) {
    a.expectCount(0);
    return [](ScriptContext& ctx) {
        // Silent here means no numbered one-shot; a source playing its own clip is not noticed.
        const std::vector<int> heard = effectsSince(ctx.engine(), ctx.takeSoundWindow());
        ctx.check(heard.empty(), effectList({}), effectList(heard));
    };
}

ScriptAction opened(const ScriptArgs& a) {
    a.expectCount(1);
    return [address = a.text(0)](ScriptContext& ctx) {
        const auto& all = ctx.engine().platform().openedAddresses;
        const std::size_t from = ctx.takeOpenedWindow();
        std::string found;
        // One match anywhere in the window is enough, whatever else was opened. The addresses
        // passed on the way are gathered, separated by commas, to show what was opened instead.
        for (std::size_t i = from; i < all.size(); ++i) {
            if (all[i] == address) return ctx.pass();
            found += (found.empty() ? "" : ", ") + quote(all[i]);
        }
        ctx.fail(quote(address) + " opened", found.empty() ? "no address opened" : found);
    };
}

// The file by its name alone: the cache folder it lives in differs between machines.
ScriptAction shared(const ScriptArgs& a) {
    a.expectCount(3);
    // The content type is left empty and is not compared below.
    ShareRequest want{a.text(0), "", a.text(1), a.text(2)};
    return [want](ScriptContext& ctx) {
        const std::string expected = "a share of " + quote(want.file) + " with subject " +
                                     quote(want.subject) + " and text " + quote(want.text);
        // Only a recording sheet can be asked afterwards. This is settled before the window is
        // taken, so a sheet without a record fails with its own reason.
        const auto* sheet = dynamic_cast<const RecordingShareSheet*>(&ctx.engine().shareSheet());
        if (!sheet) return ctx.fail(expected, "a share sheet that keeps no record");
        const std::size_t from = ctx.takeSharedWindow();
        // An empty window means nothing new was shared. It also keeps the next line from calling
        // back() on an empty list.
        if (from == sheet->requests.size()) return ctx.fail(expected, "no share");
        // Only the latest share is compared; earlier ones in the same window are passed over.
        const ShareRequest& got = sheet->requests.back();
        const std::filesystem::path file(got.file);
        // With an error code, a path that cannot be examined counts as no file instead of throwing
        // out of the step.
        std::error_code ec;
        // Only the last part of the shared path is compared, so a wanted FILE that contains a
        // folder cannot match.
        if (file.filename() != want.file || got.subject != want.subject || got.text != want.text)
            return ctx.fail(expected, "a share of " + quote(file.filename().string()) +
                                          " with subject " + quote(got.subject) + " and text " +
                                          quote(got.text));
        ctx.check(std::filesystem::is_regular_file(file, ec), expected,
                  "no file at " + quote(got.file));
    };
}

ScriptAction quit(const ScriptArgs& a) {
    a.expectCount(0);
    return [](ScriptContext& ctx) {
        // Reads a flag, not a window: it does not matter how long ago the game asked, as long as
        // the flag is still set.
        ctx.check(ctx.engine().platform().quitRequested, "the game to ask to quit", "no quit");
    };
}

}  // namespace

// The second text is the usage line, in which REF stands for an object reference. Both log entries
// call the same function, which returns a different parser for each flag.
void addExpectationVerbs(ScriptVerbs& v) {
    v.add("expect scene", "expect scene NAME", scene);
    v.add("expect position", "expect position REF X Y Z", position);
    v.add("expect active", "expect active REF true|false", active);
    v.add("expect text", "expect text REF \"TEXT\"", text);
    v.add("expect focus", "expect focus \"NAME\"", focus);
    v.add("expect described", "expect described \"TEXT\"", described);
    v.add("expect playing", "expect playing REF true|false", playing);
    v.add("expect volume", "expect volume REF V", volume);
    v.add("expect slider", "expect slider REF V", slider);
    v.add("expect log", "expect log \"TEXT\"", log(true));
    v.add("expect nolog", "expect nolog \"TEXT\"", log(false));
    v.add("expect sound", "expect sound N [N ...]", sound);
    v.add("expect nosound", "expect nosound", noSound);
    v.add("expect opened", "expect opened \"ADDRESS\"", opened);
    v.add("expect shared", "expect shared \"FILE\" \"SUBJECT\" \"TEXT\"", shared);
    v.add("expect quit", "expect quit", quit);
}

}  // namespace vexa::script
