/*
 * Turns the words of a script line into steps that drive a running engine. Each verb has a parser
 * that reads its arguments up front, throwing DataError for those it refuses, and returns a
 * closure holding copies of the parsed values. The closure runs later against a ScriptContext,
 * looks up whatever depends on the live scene only then, and reports trouble through the context's
 * fail. Scenes, objects and components therefore need not exist when the script is read, only when
 * the step's turn comes.
 */
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/engine.hpp"
#include "platform/scene_fader.hpp"
#include "platform/script/platform_verb_groups.hpp"
#include "platform/store/failing_store.hpp"

namespace vexa::script {

namespace {

// A load through the fader takes two frames at interval 0; more means it is not coming.
constexpr int kLoadFrameLimit = 10;

// A target without a path is shown by its class alone; path "A/B" with class "C" gives "A/B:C".
std::string describe(const ComponentTarget& t) {
    return echoWord(t.path.empty() ? t.className : t.path + ":" + t.className);
}

// The argument as the operation's kind reads it; an unknown class or operation fails when
// the step runs, like a missing target.
CallArg callArg(const ComponentTarget& target, const std::string& operation, const ScriptArgs& a) {
    // The caller has already limited the line to one or two words, so anything but two means no
    // argument.
    const bool given = a.size() == 2;
    const ClassInfo* cls = Registry::global().find(target.className);
    const MethodInfo* op = cls ? cls->method(operation) : nullptr;
    // With no operation to say which kind is wanted, the argument is kept as text so that the line
    // still parses; the step looks the operation up again and reports it there.
    if (!op) return given ? CallArg(a.text(1)) : CallArg();
    const std::string name = target.className + "." + operation;
    if (op->arg == ArgKind::None) {
        if (given) throw DataError(name + " takes no argument, found " + quoteWord(a.text(1)));
        return {};
    }
    if (!given) throw DataError(name + " takes " + argKindName(op->arg) + " argument");
    // Numbers and truth values both travel as double: 3 becomes 3.0 and true becomes 1.0. Text
    // leaves the switch for the return below, and None has already returned above.
    switch (op->arg) {
        case ArgKind::Int:
            return double(a.integer(1, "the argument"));
        case ArgKind::Float:
            return a.number(1, "the argument");
        case ArgKind::Bool:
            return a.boolean(1) ? 1.0 : 0.0;
        case ArgKind::Text:
        case ArgKind::None:
            break;
    }
    return a.text(1);
}

ScriptAction call(const ScriptArgs& a) {
    a.expectCount(1, 2);
    ComponentTarget target;
    std::string operation = a.targetAndMember(0, target, "TARGET.OPERATION");
    CallArg arg = callArg(target, operation, a);
    // The component is searched for on each run, so it may be created by an earlier step. The
    // operation is then looked up on the class of the component really found, not on the class
    // name written in the script.
    return [target, operation, arg](ScriptContext& ctx) {
        std::string problem;
        Component* c = ctx.component(target, problem);
        if (!c) return ctx.fail("a target for " + describe(target) + "." + operation, problem);
        const MethodInfo* op = c->classInfo().method(operation);
        if (!op) return ctx.fail("an operation " + operation + " of " + target.className, "none");
        // Taken before the call, so that the error quoted on failure is sought from this point of
        // the log on, not among older lines.
        const std::size_t mark = ctx.engine().log().lines().size();
        if (!ctx.engine().call(*c, *op, arg))
            ctx.fail(target.className + "." + operation + " to run", ctx.lastError(mark));
    };
}

// Two arguments are a point on the screen and one is an object's path. The point form is tested
// first, so the count check further down only has to refuse everything that is neither.
ScriptAction tap(const ScriptArgs& a) {
    if (a.size() == 2) {
        const float x = a.coordinate(0, "X");
        const float y = a.coordinate(1, "Y");
        return [x, y](ScriptContext& ctx) {
            if (!ctx.engine().tap(x, y))
                ctx.fail(
                    "a button under the point (" + scriptNumber(x) + ", " + scriptNumber(y) + ")",
                    "nothing that takes a tap");
        };
    }
    a.expectCount(1);
    return [path = a.text(0)](ScriptContext& ctx) {
        Engine& e = ctx.engine();
        const ObjectId id = e.findByPath(path);
        // The press is tried first and the cause worked out only when it is refused. The order of
        // the tests matters: the object must exist before its button is read, and the button
        // before its interactable flag. What remains is explained by the object's active state.
        if (e.pressButton(id)) return;
        const SceneObject* o = e.find(id);
        const std::string why = !o                         ? "no object there"
                                : !o->button               ? "no button on it"
                                : !o->button->interactable ? "its button not interactable"
                                                           : ctx.activeState(*o);
        ctx.fail("a button to press at " + echoWord(path), why);
    };
}

ScriptAction slide(const ScriptArgs& a) {
    a.expectCount(2);
    // VALUE is not compared with a range while parsing, because min and max belong to a slider
    // that is only found when the step runs.
    return [path = a.text(0), value = a.coordinate(1, "VALUE")](ScriptContext& ctx) {
        Engine& e = ctx.engine();
        const ObjectId id = e.findByPath(path);
        if (e.slide(id, value)) return;
        const SceneObject* o = e.find(id);
        ctx.fail("a slider at " + echoWord(path), !o           ? "no object there"
                                                  : !o->slider ? "no slider on it"
                                                               : ctx.activeState(*o));
    };
}

ScriptAction wait(const ScriptArgs& a) {
    a.expectCount(1);
    const double seconds = a.number(0, "SECONDS");
    // Both ends are allowed: 0 and 3600 pass, -1 and 3601 are refused while the script is read.
    if (seconds < 0) throw DataError("cannot wait a negative time");
    // Longer is a typo, and would keep the run busy for hours.
    if (seconds > 3600) throw DataError("cannot wait more than 3600 seconds");
    return [seconds](ScriptContext& ctx) { ctx.engine().runSeconds(seconds); };
}

ScriptAction frames(const ScriptArgs& a) {
    a.expectCount(1);
    // The upper bound is 16777216 frames; a larger or negative count is refused while parsing.
    return [count = a.integerIn(0, "the frame count", 0, 1 << 24)](ScriptContext& ctx) {
        ctx.engine().runFrames(count);
    };
}

// Loads a scene the way the game does, through the fader at interval 0, and steps frames until it
// has arrived. An unknown scene and a missing fader are told apart first, so that neither shows up
// as a load that took too long.
ScriptAction load(const ScriptArgs& a) {
    a.expectCount(1);
    return [scene = a.text(0)](ScriptContext& ctx) {
        Engine& e = ctx.engine();
        if (!e.catalog().contains(scene))
            return ctx.fail("a scene " + scene + " in the catalog", "none");
        auto fader = SceneFader::Instance();
        if (!fader.valid()) return ctx.fail("a SceneFader to load " + scene + " with", "none");
        // The load count is needed beside the scene's name: when the current scene is loaded
        // again, the name matches from the start, and only a changed count proves that a load took
        // place.
        const std::uint64_t loadsBefore = e.loadCount();
        const std::size_t mark = e.log().lines().size();
        fader->LoadScene(scene, 0);
        for (int i = 0; i < kLoadFrameLimit; ++i) {
            e.runFrame();
            if (e.loadCount() != loadsBefore && e.currentScene() == scene) {
                // One more frame after the load is seen, so the next step meets a scene that has
                // been run on. A load noticed in the tenth frame therefore costs eleven in all.
                e.runFrame();
                return;
            }
        }
        ctx.fail("scene " + scene + " within " + std::to_string(kLoadFrameLimit) + " frames",
                 "scene " + e.currentScene() + " (" + ctx.lastError(mark) + ")");
    };
}

// The same path as a key of the desktop or the page: the focus model, then one frame.
// TIMES presses, each with its frame (Tab to the fifth thing: key tab 5).
ScriptAction key(const ScriptArgs& a) {
    a.expectCount(1, 2);
    const auto key = focusKeyNamed(a.text(0));
    if (!key)
        throw DataError("no key named " + quoteWord(a.text(0)) +
                        " (tab, shift+tab, enter, space, left, right, down, menu, back, 0-9)");
    // Without TIMES the key is pressed once. The bounds are checked here, so a count such as 0 or
    // 101 stops the script from being read.
    const int times = a.size() == 2 ? int(a.integer(1, "TIMES")) : 1;
    if (times < 1 || times > 100) throw DataError("TIMES must be 1..100");
    return [key = *key, name = a.text(0), times](ScriptContext& ctx) {
        for (int i = 0; i < times; ++i) {
            // The frame runs even when nothing took the key, and only then does the step give up.
            // If the third press of "key tab 5" is refused, three frames have passed and the last
            // two presses are not made.
            const bool done = ctx.engine().focus().press(key);
            ctx.engine().runFrame();
            if (!done) return ctx.fail("the key " + name + " to do something", "nothing took it");
        }
    };
}

// Returns a parser, not an action: it is called once per verb at registration, and the flag is
// carried through both closures, so pausing and resuming share one body.
ScriptVerbParser pause(bool paused) {
    return [paused](const ScriptArgs& a) -> ScriptAction {
        a.expectCount(0);
        return [paused](ScriptContext& ctx) { ctx.engine().setPaused(paused); };
    };
}

ScriptAction setLanguage(const ScriptArgs& a) {
    a.expectCount(1);
    const auto language = parseLanguage(a.text(0));
    if (!language) throw DataError("no language named " + quoteWord(a.text(0)));
    // Only assigns the platform's field and runs no frame; a script that wants to see the effect
    // of the change has to step the engine itself.
    return [l = *language](ScriptContext& ctx) { ctx.engine().platform().language = l; };
}

ScriptAction setPlatform(const ScriptArgs& a) {
    a.expectCount(1);
    const auto platform = parsePlatform(a.text(0));
    if (!platform) throw DataError("no platform named " + quoteWord(a.text(0)));
    return [p = *platform](ScriptContext& ctx) { ctx.engine().platform().platform = p; };
}

// Resolves a reference field's object path in the live scene, as scene data would.
class LiveFields final : public FieldContext {
public:
    // Keeps a reference, so it must not outlive the engine; setField makes one just for the length
    // of a single fill.
    explicit LiveFields(Engine& engine) : engine_(engine) {}
    ObjectId object(std::string_view path, const char* part) const override {
        const ObjectId id = engine_.findByPath(path);
        const SceneObject* o = engine_.find(id);
        if (!o) throw DataError("no object at path " + quoteWord(path));
        // A null part means that any object will do. Otherwise the object must carry the named
        // part, and a part name that matches none of the five is treated as missing.
        if (part) {
            // As a string_view the name is compared by its characters; comparing the raw pointer
            // would compare addresses.
            const std::string_view need = part;
            const bool has = (need == kImagePart && o->image) || (need == kTextPart && o->text) ||
                             (need == kSliderPart && o->slider) ||
                             (need == kSoundPart && o->sound) || (need == kButtonPart && o->button);
            if (!has) throw DataError("object " + quoteWord(path) + " has no " + part);
        }
        return id;
    }
    ComponentId component(std::string_view path, const ClassInfo& cls) const override {
        // The object lookup throws when the path leads nowhere, so a missing object and a missing
        // component give different messages.
        Component* c = engine_.componentOn(object(path, nullptr), cls);
        if (!c) throw DataError("object " + quoteWord(path) + " has no " + cls.name);
        return c->id();
    }
    std::string pathOf(ObjectId id) const override { return engine_.pathOf(id); }

private:
    Engine& engine_;
};

// A quoted VALUE is a text (an object path for a reference); a plain one is read as scene
// data reads it: a number, true, false or null.
ScriptAction setField(const ScriptArgs& a) {
    a.expectCount(2);
    const ObjectSpec target = a.object(0);
    // A target that names an object alone, with no owner or no field, parses well as an object but
    // has nothing to be filled.
    if (!target.owner || target.field.empty())
        throw DataError("expected TARGET.FIELD, found " + quoteWord(a.text(0)));
    nlohmann::json value;
    // The quotes decide the type: "5" in quotes stays a text, while a plain 5 becomes a number.
    if (a[1].quoted) {
        value = a.text(1);
    } else {
        // The last argument turns exceptions off, so malformed input comes back as a discarded
        // value and gets the same message as arrays, objects and strings.
        value = nlohmann::json::parse(a.text(1), nullptr, false);
        if (value.is_discarded() || value.is_structured() || value.is_string())
            throw DataError("expected a number, true, false, null or a quoted text, found " +
                            quoteWord(a.text(1)));
    }
    return [target, value](ScriptContext& ctx) {
        const std::string expected = target.written + " set to " + value.dump();
        std::string problem;
        Component* owner = nullptr;
        const FieldInfo* f = ctx.field(target, owner, problem);
        if (!f) return ctx.fail(expected, problem);
        // Whether the value suits the field is known only here, since a reference is resolved in
        // the live scene. The DataError is caught and becomes a failure of this step, with its
        // reason in the message.
        try {
            f->fill(owner, value, LiveFields(ctx.engine()));
            if (f->label) f->label(*owner, f->name.c_str());
        } catch (const DataError& e) {
            ctx.fail(expected, std::string("a value it cannot take (") + e.what() + ")");
        }
    };
}

ScriptAction storeFail(const ScriptArgs& a) {
    a.expectCount(1);
    return [count = a.integerIn(0, "the write count", 0, 1 << 20)](ScriptContext& ctx) {
        // Only a FailingStore can be told to fail, and which store the engine has is known only
        // when the step runs.
        auto* store = dynamic_cast<FailingStore*>(&ctx.engine().store());
        if (!store)
            return ctx.fail("a store that can be made to fail",
                            "the engine's own store (only a --fresh run has one)");
        store->failNextWrites(count);
    };
}

ScriptAction screenshot(const ScriptArgs& a) {
    a.expectCount(1);
    const std::string& file = a.text(0);
    // Taking the last four characters of a shorter name would wrap the unsigned start position and
    // make substr throw, hence the length test.
    std::string ending = file.size() >= 4 ? file.substr(file.size() - 4) : "";
    for (char& ch : ending)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // A bare ".png" has no name before the ending and is refused by the length; "a.PNG" passes,
    // because the ending was lowered first.
    if (file.size() <= 4 || ending != ".png")
        throw DataError("a screenshot is a .png file, found " + quoteWord(file));
    return screenshotAction(file);
}

}  // namespace

// Each entry gives the words that select the verb, the usage text and the parser. The two calls of
// pause run here and hand over the parsers they return.
void addActionVerbs(ScriptVerbs& v) {
    v.add("call", "call TARGET.OPERATION [ARG]", call);
    v.add("tap", "tap PATH | tap X Y", tap);
    v.add("slide", "slide PATH VALUE", slide);
    v.add("wait", "wait SECONDS", wait);
    v.add("frames", "frames N", frames);
    v.add("load", "load SCENE", load);
    v.add("key", "key NAME [TIMES]", key);
    v.add("app pause", "app pause", pause(true));
    v.add("app resume", "app resume", pause(false));
    v.add("set language", "set language NAME", setLanguage);
    v.add("set platform", "set platform NAME", setPlatform);
    v.add("set field", "set field TARGET.FIELD VALUE", setField);
    v.add("store fail", "store fail N", storeFail);
    v.add("screenshot", "screenshot FILE.png", screenshot);
}

}  // namespace vexa::script

namespace vexa {

// Takes the path as it is, without looking at its ending; the screenshot verb has checked that
// before calling. The path is moved into the closure, which keeps it until the step runs.
ScriptAction screenshotAction(std::filesystem::path file) {
    return [file = std::move(file)](ScriptContext& ctx) {
        const std::string expected = "a screenshot written to " + file.string();
        const ScreenshotWriter& writer = ctx.screenshotWriter();
        // The writer may be empty, and calling an empty one would throw, so it is tested before
        // use.
        if (!writer)
            return ctx.fail(expected, "no drawing front end in this build (it needs SDL2)");
        std::string problem;
        if (!writer(ctx.engine(), file, problem)) ctx.fail(expected, problem);
    };
}

}  // namespace vexa
