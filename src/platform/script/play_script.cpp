#include "platform/script/play_script.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <utility>

#include "platform/scene_fader.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_table.hpp"

namespace vexa {

namespace {

constexpr float kPositionTolerance = 0.01f;
// A load through the fader takes two frames at interval 0; more means it is not coming.
constexpr int kLoadFrameLimit = 10;

ScreenshotWriter& screenshotWriter() {
    static ScreenshotWriter writer;
    return writer;
}

std::string num(double v) {
    if (std::abs(v) < 1e15 && v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string vec(const Vec3& v) {
    return "(" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + ")";
}

std::string quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

const char* word(bool b) {
    return b ? "true" : "false";
}

bool near(const Vec3& a, const Vec3& b) {
    return std::abs(a.x - b.x) <= kPositionTolerance && std::abs(a.y - b.y) <= kPositionTolerance &&
           std::abs(a.z - b.z) <= kPositionTolerance;
}

std::string effectList(const std::vector<int>& effects) {
    if (effects.empty()) return "no sound";
    std::string s = "sound";
    for (int e : effects)
        s += " " + std::to_string(e);
    return s;
}

std::string describe(const ComponentTarget& t) {
    return t.path.empty() ? t.className : t.path + ":" + t.className;
}

class Runner {
public:
    Runner(Engine& engine, const PlayScript& script, std::ostream& out)
        : engine_(engine), script_(script), out_(out) {}

    ScriptResult run() {
        for (const ScriptError& e : script_.errors)
            out_ << script_.file << ":" << e.line << ": error: " << e.message << "\n";
        result_.failed += int(script_.errors.size());
        if (script_.errors.empty()) {
            for (const ScriptStep& s : script_.steps) {
                step_ = &s;
                try {
                    std::visit(*this, s.action);
                } catch (const std::exception& e) {
                    fail("the step to run", std::string("an error: ") + e.what());
                }
            }
        }
        out_ << result_.passed << " passed, " << result_.failed << " failed\n";
        return result_;
    }

    // --- actions ----------------------------------------------------------------------

    void operator()(const step::Call& s) {
        std::string problem;
        Component* c = component(s.target, problem);
        if (!c) return fail("a target for " + describe(s.target) + "." + s.operation, problem);
        const MethodInfo* op = c->classInfo().method(s.operation);
        if (!op) return fail("an operation " + s.operation + " of " + s.target.className, "none");
        const std::size_t mark = engine_.log().lines().size();
        if (!engine_.call(*c, *op, s.arg))
            fail(s.target.className + "." + s.operation + " to run", lastError(mark));
    }

    void operator()(const step::TapObject& s) {
        const ObjectId id = engine_.findByPath(s.path);
        if (engine_.pressButton(id)) return;
        const SceneObject* o = engine_.find(id);
        std::string why;
        if (!o)
            why = "no object there";
        else if (!o->button)
            why = "no button on it";
        else if (!o->button->interactable)
            why = "its button not interactable";
        else
            why = inactiveReason(*o);
        fail("a button to press at " + s.path, why);
    }

    void operator()(const step::TapPoint& s) {
        if (!engine_.tap(s.x, s.y))
            fail("a button under the point (" + num(s.x) + ", " + num(s.y) + ")",
                 "nothing that takes a tap");
    }

    void operator()(const step::Slide& s) {
        const ObjectId id = engine_.findByPath(s.path);
        if (engine_.slide(id, s.value)) return;
        const SceneObject* o = engine_.find(id);
        fail("a slider at " + s.path, !o           ? "no object there"
                                      : !o->slider ? "no slider on it"
                                                   : inactiveReason(*o));
    }

    void operator()(const step::Wait& s) { engine_.runSeconds(s.seconds); }
    void operator()(const step::Frames& s) { engine_.runFrames(s.count); }

    void operator()(const step::Load& s) {
        if (!engine_.catalog().contains(s.scene))
            return fail("a scene " + s.scene + " in the catalog", "none");
        auto fader = SceneFader::Instance();
        if (!fader.valid()) return fail("a SceneFader to load " + s.scene + " with", "none");
        const std::uint64_t loadsBefore = engine_.loadCount();
        const std::size_t mark = engine_.log().lines().size();
        fader->LoadScene(s.scene, 0);
        for (int i = 0; i < kLoadFrameLimit; ++i) {
            engine_.runFrame();
            if (engine_.loadCount() != loadsBefore && engine_.currentScene() == s.scene) {
                engine_.runFrame();
                return;
            }
        }
        fail("scene " + s.scene + " within " + std::to_string(kLoadFrameLimit) + " frames",
             "scene " + engine_.currentScene() + " (" + lastError(mark) + ")");
    }

    void operator()(const step::BackKey&) {
        engine_.pressBack();
        engine_.runFrame();
    }
    void operator()(const step::Pause& s) { engine_.setPaused(s.paused); }
    void operator()(const step::SetLanguage& s) { engine_.platform().language = s.language; }
    void operator()(const step::SetPlatform& s) { engine_.platform().platform = s.platform; }

    void operator()(const step::SetFlag& s) {
        if (std::vector<bool>* flags = flagTable("flag " + std::to_string(s.index) + " to set"))
            (*flags)[std::size_t(s.index)] = s.value;
    }

    void operator()(const step::Screenshot& s) {
        const std::string expected = "a screenshot written to " + s.file;
        const ScreenshotWriter& writer = screenshotWriter();
        if (!writer) return fail(expected, "no drawing front end in this build (it needs SDL2)");
        std::string problem;
        if (!writer(engine_, s.file, problem)) fail(expected, problem);
    }

    // --- expectations -------------------------------------------------------------------

    void operator()(const step::ExpectScene& s) {
        check(engine_.currentScene() == s.scene, "scene " + s.scene,
              "scene " + engine_.currentScene());
    }

    void operator()(const step::ExpectFlag& s) {
        const std::string name = "flag " + std::to_string(s.index);
        if (std::vector<bool>* flags = flagTable(name + " " + word(s.value))) {
            const bool now = (*flags)[std::size_t(s.index)];
            check(now == s.value, name + " " + word(s.value), word(now));
        }
    }

    void operator()(const step::ExpectView& s) {
        const Vec3 want = viewPosition(s.view);
        const std::string expected = "view " + std::to_string(s.view) + " " + vec(want);
        auto* moves = engine_.findFirstActive<MovesVexa>();
        if (!moves) return fail(expected, "no active MovesVexa");
        if (!moves->PanelRooms.valid()) return fail(expected, "MovesVexa.PanelRooms not set");
        const Vec3 at = moves->PanelRooms->localPosition;
        std::string found = vec(at);
        if (auto shown = viewAt(at)) found += ", view " + std::to_string(*shown);
        check(near(at, want), expected, found);
    }

    void operator()(const step::ExpectPosition& s) {
        const std::string expected = s.object.written + " at " + vec(s.at);
        std::string problem;
        const SceneObject* o = object(s.object, problem);
        if (!o) return fail(expected, problem);
        check(near(o->localPosition, s.at), expected, vec(o->localPosition));
    }

    void operator()(const step::ExpectActive& s) {
        const std::string expected = s.object.written + " active " + word(s.active);
        std::string problem;
        const SceneObject* o = object(s.object, problem);
        if (!o) return fail(expected, problem);
        const bool active = engine_.activeInHierarchy(o->id());
        check(active == s.active, expected, active ? "active" : inactiveReason(*o));
    }

    void operator()(const step::ExpectText& s) {
        const std::string expected = s.object.written + " showing " + quote(s.text);
        std::string problem;
        const SceneObject* o = object(s.object, problem);
        if (!o) return fail(expected, problem);
        if (!o->text) return fail(expected, "no text on it");
        check(o->text->text == s.text, expected, quote(o->text->text));
    }

    void operator()(const step::ExpectPlaying& s) {
        const std::string expected = s.object.written + " playing " + word(s.playing);
        std::string problem;
        const SceneObject* o = object(s.object, problem);
        if (!o) return fail(expected, problem);
        if (!o->sound) return fail(expected, "no sound source on it");
        check(o->sound->playing() == s.playing, expected,
              std::string("playing ") + word(o->sound->playing()));
    }

    void operator()(const step::ExpectLog& s) {
        const std::size_t from = logMark_;
        logMark_ = engine_.log().lines().size();
        check(logHas(from, s.text), "a log line containing " + quote(s.text),
              "none in " + std::to_string(logMark_ - from) +
                  (logMark_ - from == 1 ? " new line" : " new lines"));
    }

    void operator()(const step::ExpectSound& s) {
        const std::vector<int> heard = effectsSince(soundMark_);
        soundMark_ = engine_.soundEvents().size();
        check(heard == s.effects, effectList(s.effects), effectList(heard));
    }

    // --- prints ---------------------------------------------------------------------------

    void operator()(const step::Print& s) {
        using What = step::Print::What;
        switch (s.what) {
            case What::Flags:
                return printFlags();
            case What::Scene:
                return print("scene " + engine_.currentScene());
            case What::Log:
                return printLog();
            case What::Sounds:
                return printSounds();
            case What::Object:
                return printObject(s.object);
        }
    }

private:
    std::string where() const { return script_.file + ":" + std::to_string(step_->line); }

    void print(const std::string& text) { out_ << where() << ": " << text << "\n"; }

    void fail(const std::string& expected, const std::string& found) {
        ++result_.failed;
        out_ << where() << ": expected " << expected << ", found " << found << "\n";
    }

    void check(bool ok, const std::string& expected, const std::string& found) {
        if (ok)
            ++result_.passed;
        else
            fail(expected, found);
    }

    bool logHas(std::size_t from, std::string_view fragment) const {
        const auto& lines = engine_.log().lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::string lastError(std::size_t from) const {
        const auto& lines = engine_.log().lines();
        for (std::size_t i = lines.size(); i > from; --i)
            if (lines[i - 1].level == LogLevel::Error) return "error: " + lines[i - 1].text;
        return "no error logged";
    }

    std::vector<int> effectsSince(std::size_t from) const {
        std::vector<int> out;
        const auto& events = engine_.soundEvents();
        for (std::size_t i = from; i < events.size(); ++i)
            if (events[i].kind == SoundEvent::Kind::OneShot && events[i].effect >= 0)
                out.push_back(events[i].effect);
        return out;
    }

    std::string inactiveReason(const SceneObject& o) const {
        if (!o.activeSelf()) return "inactive";
        for (const SceneObject* p = engine_.find(o.parent()); p; p = engine_.find(p->parent()))
            if (!p->activeSelf()) return "inactive under " + engine_.pathOf(p->id());
        return "active";
    }

    std::vector<bool>* flagTable(const std::string& expected) {
        auto manager = vexaFlagManager::Instance();
        if (!manager.valid()) {
            fail(expected, "no vexaFlagManager");
            return nullptr;
        }
        return &manager->flags;
    }

    Component* component(const ComponentTarget& t, std::string& problem) {
        const ClassInfo* cls = Registry::global().find(t.className);
        if (!cls) {
            problem = "no component class " + t.className;
            return nullptr;
        }
        Component* c = nullptr;
        if (t.path.empty()) {
            c = engine_.findFirstActive(*cls);
            if (!c) problem = "no active " + t.className;
            return c;
        }
        const ObjectId id = engine_.findByPath(t.path);
        if (!engine_.find(id)) {
            problem = "no object at " + t.path;
            return nullptr;
        }
        c = engine_.componentOn(id, *cls);
        if (!c) problem = "no " + t.className + " on " + t.path;
        return c;
    }

    const FieldInfo* field(const ObjectSpec& s, Component*& owner, std::string& problem) {
        owner = component(*s.owner, problem);
        if (!owner) return nullptr;
        const FieldInfo* f = owner->classInfo().field(s.field);
        if (!f) problem = s.owner->className + " has no field " + s.field;
        return f;
    }

    SceneObject* object(const ObjectSpec& s, std::string& problem) {
        if (!s.owner) {
            SceneObject* o = engine_.find(engine_.findByPath(s.path));
            if (!o) problem = "no object at " + s.path;
            return o;
        }
        Component* owner = nullptr;
        const FieldInfo* f = field(s, owner, problem);
        if (!f) return nullptr;
        if (!f->objectOf) {
            problem = s.written + " not an object reference (" + f->type + ")";
            return nullptr;
        }
        SceneObject* o = engine_.find(f->objectOf(*owner));
        if (!o) problem = s.written + " pointing at no object";
        return o;
    }

    void printFlags() {
        auto manager = vexaFlagManager::Instance();
        if (!manager.valid()) return print("flags: no vexaFlagManager");
        std::string set;
        for (std::size_t i = 0; i < manager->flags.size(); ++i)
            if (manager->flags[i]) set += " " + std::to_string(i);
        print("flags set:" + (set.empty() ? std::string(" none") : set));
    }

    void printLog() {
        const auto& lines = engine_.log().lines();
        std::string text = "log since the last expect log:";
        if (logMark_ == lines.size()) text += " nothing";
        for (std::size_t i = logMark_; i < lines.size(); ++i)
            text += std::string("\n  [") + (lines[i].level == LogLevel::Error ? "error" : "info") +
                    "] " + lines[i].text;
        print(text);
    }

    void printSounds() {
        const auto& events = engine_.soundEvents();
        std::string text = "sounds since the last sound check:";
        if (soundMark_ == events.size()) text += " none";
        for (std::size_t i = soundMark_; i < events.size(); ++i) {
            const SoundEvent& e = events[i];
            text += "\n  ";
            switch (e.kind) {
                case SoundEvent::Kind::Play:
                    text += "play";
                    break;
                case SoundEvent::Kind::Stop:
                    text += "stop";
                    break;
                case SoundEvent::Kind::OneShot:
                    text += e.effect >= 0 ? "effect " + std::to_string(e.effect) : "one-shot";
                    break;
            }
            text += " " + quote(e.clip) + " on " + engine_.pathOf(e.source) + " at " + num(e.time) +
                    " s";
        }
        print(text);
    }

    void printObject(const ObjectSpec& s) {
        std::string problem;
        if (s.owner && s.field.empty()) {
            Component* c = component(*s.owner, problem);
            if (!c) return print(s.written + ": " + problem);
            std::string text = describe(*s.owner) + " on " + engine_.pathOf(c->objectId()) + ":";
            for (const FieldInfo& f : c->classInfo().fields)
                text += "\n  " + f.name + " = " + f.dump(*c).dump();
            return print(text);
        }
        if (s.owner) {
            Component* owner = nullptr;
            const FieldInfo* f = field(s, owner, problem);
            if (!f) return print(s.written + ": " + problem);
            return print(s.written + " = " + f->dump(*owner).dump());
        }
        const SceneObject* o = object(s, problem);
        if (!o) return print(s.written + ": " + problem);
        const bool active = engine_.activeInHierarchy(o->id());
        std::string text = engine_.pathOf(o->id()) + " (name " + quote(o->name) +
                           "): " + (active ? "active" : inactiveReason(*o)) + ", position " +
                           vec(o->localPosition) + ", size " + num(o->size.width) + " x " +
                           num(o->size.height);
        if (o->image)
            text +=
                "\n  image " + quote(o->image->picture) + (o->image->enabled ? "" : " disabled");
        if (o->text) text += "\n  text " + quote(o->text->text);
        if (o->slider)
            text += "\n  slider " + num(o->slider->value) + " in " + num(o->slider->min) + ".." +
                    num(o->slider->max) + calls(o->slider->onChange);
        if (o->sound)
            text += "\n  sound " + quote(o->sound->clip) +
                    (o->sound->playing() ? " playing" : " stopped") + ", volume " +
                    num(o->sound->volume()) + (o->sound->loop ? ", loops" : "");
        if (o->button)
            text += std::string("\n  button") +
                    (o->button->interactable ? "" : " (not interactable)") +
                    calls(o->button->calls);
        if (!o->components().empty()) {
            text += "\n  components:";
            for (ComponentId id : o->components())
                if (Component* c = engine_.find(id)) text += " " + std::string(c->className());
        }
        if (!o->children().empty()) text += "\n  children: " + std::to_string(o->children().size());
        print(text);
    }

    std::string calls(const std::vector<BoundCall>& bound) {
        std::string text;
        for (const BoundCall& b : bound) {
            text += text.empty() ? " -> " : ", ";
            const Component* c = engine_.find(b.target);
            text += c ? std::string(c->className()) : std::string("(ended)");
            text += "." + (b.op ? b.op->name : std::string("?"));
            if (const double* n = std::get_if<double>(&b.arg)) text += " " + num(*n);
            if (const std::string* t = std::get_if<std::string>(&b.arg)) text += " " + quote(*t);
        }
        return text;
    }

    Engine& engine_;
    const PlayScript& script_;
    std::ostream& out_;
    const ScriptStep* step_ = nullptr;
    ScriptResult result_;
    std::size_t logMark_ = 0;
    std::size_t soundMark_ = 0;
};

}  // namespace

ScriptResult runScript(Engine& engine, const PlayScript& script, std::ostream& out) {
    return Runner(engine, script, out).run();
}

ScriptResult runScriptText(Engine& engine, std::string_view text, const std::string& file,
                           std::ostream& out) {
    return runScript(engine, parseScript(text, file), out);
}

ScriptResult runScriptFile(Engine& engine, const std::filesystem::path& file, std::ostream& out) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, ec)) {
        out << file.string() << ": error: cannot read the script\n0 passed, 1 failed\n";
        return {0, 1};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runScriptText(engine, text.str(), file.string(), out);
}

ScreenshotWriter setScreenshotWriter(ScreenshotWriter writer) {
    return std::exchange(screenshotWriter(), std::move(writer));
}

std::optional<int> viewAt(const Vec3& panelPosition) {
    const long view = std::lround(-panelPosition.x / kViewCellWidth) + 1;
    if (view < 1 || view > kViewCount) return std::nullopt;
    if (!near(panelPosition, viewPosition(int(view)))) return std::nullopt;
    return int(view);
}

}  // namespace vexa
