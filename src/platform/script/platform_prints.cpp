/*
 * Registers the verbs that write engine state into a script's report without checking it. The
 * parse functions read a line's words and return a ready action, so argument errors surface before
 * the script plays, while references are resolved only when the action runs, against the scene of
 * that moment. The actions read the log and sound marks through ScriptContext but leave them in
 * place, so a print between two checks does not shorten the second one's window.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine.hpp"
#include "platform/script/platform_verb_groups.hpp"

namespace vexa::script {

namespace {

std::string quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string describe(const ComponentTarget& t) {
    return t.path.empty() ? t.className : t.path + ":" + t.className;
}

// Wraps a print that takes no words. The count is checked at parse time, so `print log x` is a
// malformed line and the script does not play.
ScriptVerbParser plain(void (*print)(ScriptContext&)) {
    return [print](const ScriptArgs& a) -> ScriptAction {
        a.expectCount(0);
        return print;
    };
}

void printScene(ScriptContext& ctx) {
    ctx.print("scene " + ctx.engine().currentScene());
}

void printLog(ScriptContext& ctx) {
    const auto& lines = ctx.engine().log().lines();
    std::string text = "log since the last expect log:";
    if (ctx.logMark() == lines.size()) text += " nothing";
    for (std::size_t i = ctx.logMark(); i < lines.size(); ++i)
        text += std::string("\n  [") + (lines[i].level == LogLevel::Error ? "error" : "info") +
                "] " + lines[i].text;
    ctx.print(text);
}

void printSounds(ScriptContext& ctx) {
    Engine& e = ctx.engine();
    const auto& events = e.soundEvents();
    std::string text = "sounds since the last sound check:";
    if (ctx.soundMark() == events.size()) text += " none";
    // Indexes below events.first() are not read, so a mark lower than that starts at first()
    // instead: mark 2, first 10 and size 12 print events 10 and 11.
    for (std::size_t i = std::max(ctx.soundMark(), events.first()); i < events.size(); ++i) {
        const SoundEvent& s = events[i];
        text += "\n  ";
        switch (s.kind) {
            case SoundEvent::Kind::Play:
                text += "play";
                break;
            case SoundEvent::Kind::Stop:
                text += "stop";
                break;
            case SoundEvent::Kind::OneShot:
                text += s.effect >= 0 ? "effect " + std::to_string(s.effect) : "one-shot";
                break;
        }
        text += " " + quote(s.clip) + " on " + e.pathOf(s.source) + " at " + scriptNumber(s.time) +
                " s";
    }
    ctx.print(text);
}

// What a player who cannot see hears of the screen: its description, then what takes a tap
// in the order Tab visits it, the focused one marked.
void printFocus(ScriptContext& ctx) {
    FocusModel& f = ctx.engine().focus();
    f.update();
    std::string text = "screen: " + quote(std::string(f.description()));
    for (const Focusable& item : f.items())
        text += std::string("\n  ") + (item.id == f.focused() ? "> " : "  ") +
                quote(std::string(item.name)) + " " + ctx.engine().pathOf(item.id);
    ctx.print(text);
}

// Lists what a control calls, or gives an empty text for an empty list, so callers append it
// without a test. Two calls come out as " -> Door.open 1, Lamp.off": the separator is the arrow
// while the text is empty and a comma after that.
std::string calls(Engine& e, const std::vector<BoundCall>& bound) {
    std::string text;
    for (const BoundCall& b : bound) {
        text += text.empty() ? " -> " : ", ";
        const Component* c = e.find(b.target);
        // A call whose target cannot be found still prints, by its class name when it has one,
        // else as "(ended)".
        text += c           ? std::string(c->className())
                : b.byClass ? b.byClass->name
                            : std::string("(ended)");
        text += "." + (b.op ? b.op->name : std::string("?"));
        if (const double* n = std::get_if<double>(&b.arg)) text += " " + scriptNumber(*n);
        if (const std::string* t = std::get_if<std::string>(&b.arg)) text += " " + quote(*t);
    }
    return text;
}

std::string describeObject(ScriptContext& ctx, const SceneObject& o) {
    Engine& e = ctx.engine();
    const bool active = e.activeInHierarchy(o.id());
    const Vec3& p = o.localPosition;
    // activeState() is asked only for an object that is not active, to say whether its own flag or
    // a parent's is the cause.
    std::string text = e.pathOf(o.id()) + " (name " + quote(o.name) +
                       "): " + (active ? "active" : ctx.activeState(o)) + ", position " +
                       scriptVector(p.x, p.y, p.z) + ", size " + scriptNumber(o.size.width) +
                       " x " + scriptNumber(o.size.height);
    if (o.image)
        text += "\n  image " + quote(o.image->picture) + (o.image->enabled ? "" : " disabled");
    if (o.text) text += "\n  text " + quote(o.text->text);
    if (o.slider)
        text += "\n  slider " + scriptNumber(o.slider->value) + " in " +
                scriptNumber(o.slider->min) + ".." + scriptNumber(o.slider->max) +
                calls(e, o.slider->onChange);
    if (o.sound)
        text += "\n  sound " + quote(o.sound->clip) +
                (o.sound->playing() ? " playing" : " stopped") + ", volume " +
                scriptNumber(o.sound->volume()) + (o.sound->loop ? ", loops" : "");
    if (o.button)
        text += std::string("\n  button") + (o.button->interactable ? "" : " (not interactable)") +
                calls(e, o.button->calls);
    if (!o.components().empty()) {
        text += "\n  components:";
        // Ids that find() does not resolve are skipped, so the heading may stand alone.
        for (ComponentId id : o.components())
            if (Component* c = e.find(id)) text += " " + std::string(c->className());
    }
    if (!o.children().empty()) text += "\n  children: " + std::to_string(o.children().size());
    return text;
}

// Handles the three forms ScriptArgs::object() yields: an owner without a field dumps the
// component's fields, an owner with a field prints that one, and no owner describes a scene
// object. A failed lookup is printed as its reason and not counted as a failure.
ScriptAction printRef(const ScriptArgs& a) {
    a.expectCount(1);
    return [s = a.object(0, true)](ScriptContext& ctx) {
        std::string problem;
        if (s.owner && s.field.empty()) {
            Component* c = ctx.component(*s.owner, problem);
            if (!c) return ctx.print(s.written + ": " + problem);
            // The object's path is added because a bare class name stands for the first active
            // component, wherever it sits.
            std::string text =
                describe(*s.owner) + " on " + ctx.engine().pathOf(c->objectId()) + ":";
            for (const FieldInfo& f : c->classInfo().fields)
                text += "\n  " + f.name + " = " + f.dump(*c).dump();
            return ctx.print(text);
        }
        if (s.owner) {
            Component* owner = nullptr;
            const FieldInfo* f = ctx.field(s, owner, problem);
            if (!f) return ctx.print(s.written + ": " + problem);
            return ctx.print(s.written + " = " + f->dump(*owner).dump());
        }
        const SceneObject* o = ctx.object(s, problem);
        ctx.print(o ? describeObject(ctx, *o) : s.written + ": " + problem);
    };
}

}  // namespace

// "print" and the two-word names can share a first word because ScriptVerbs::find() tries two
// words first. An object whose path is just "log" is still reached by quoting it, since a quoted
// second word is not matched as part of a verb.
void addPrintVerbs(ScriptVerbs& v) {
    v.add("print", "print REF | TARGET | TARGET.FIELD | scene | log | sounds | focus", printRef);
    v.add("print scene", "print scene", plain(printScene));
    v.add("print focus", "print focus", plain(printFocus));
    v.add("print log", "print log", plain(printLog));
    v.add("print sounds", "print sounds", plain(printSounds));
}

}  // namespace vexa::script
