/*
 * Gives script actions their report, their check windows and their lookups. Failures and prints go
 * to the output stream under the line number set before each step, while passes only raise a
 * counter. The lookups build on one another: object() uses field() for a reference held by a
 * component, and field() uses component() to find that component.
 */
#include <cmath>
#include <cstdio>
#include <ostream>

#include "platform/engine.hpp"
#include "platform/script/script_verbs.hpp"

namespace vexa {

ScriptContext::ScriptContext(Engine& engine, std::string file, std::ostream& out,
                             ScreenshotWriter shots)
    : engine_(engine), file_(std::move(file)), out_(out), screenshots_(std::move(shots)) {}

void ScriptContext::fail(const std::string& expected, const std::string& found) {
    ++failed_;
    out_ << file_ << ":" << line_ << ": expected " << expected << ", found " << found << "\n";
}

void ScriptContext::check(bool ok, const std::string& expected, const std::string& found) {
    if (ok)
        ++passed_;
    else
        fail(expected, found);
}

void ScriptContext::print(const std::string& text) {
    out_ << file_ << ":" << line_ << ": " << text << "\n";
}

std::size_t ScriptContext::takeLogWindow() {
    return std::exchange(logMark_, engine_.log().lines().size());
}

std::size_t ScriptContext::takeSoundWindow() {
    return std::exchange(soundMark_, engine_.soundEvents().size());
}

std::size_t ScriptContext::takeOpenedWindow() {
    return std::exchange(openedMark_, engine_.platform().openedAddresses.size());
}

std::size_t ScriptContext::takeSharedWindow() {
    const auto* sheet = dynamic_cast<const RecordingShareSheet*>(&engine_.shareSheet());
    // Requests are counted only on a RecordingShareSheet; with another kind the mark becomes 0.
    return std::exchange(sharedMark_, sheet ? sheet->requests.size() : 0);
}

Component* ScriptContext::component(const ComponentTarget& t, std::string& problem) {
    const ClassInfo* cls = Registry::global().find(t.className);
    if (!cls) {
        problem = "no component class " + echoWord(t.className);
        return nullptr;
    }
    Component* c = nullptr;
    if (t.path.empty()) {
        c = engine_.findFirstActive(*cls);
        if (!c) problem = "no active " + echoWord(t.className);
        return c;
    }
    // The object is looked up before the component so that the reason can tell a wrong path from a
    // missing component.
    const ObjectId id = engine_.findByPath(t.path);
    if (!engine_.find(id)) {
        problem = "no object at " + echoWord(t.path);
        return nullptr;
    }
    c = engine_.componentOn(id, *cls);
    if (!c) problem = "no " + echoWord(t.className) + " on " + echoWord(t.path);
    return c;
}

// Needs s.owner to be set. On a null return `owner` may still be non-null: the component was found
// but lacks the field.
const FieldInfo* ScriptContext::field(const ObjectSpec& s, Component*& owner,
                                      std::string& problem) {
    owner = component(*s.owner, problem);
    if (!owner) return nullptr;
    const FieldInfo* f = owner->classInfo().field(s.field);
    if (!f) problem = s.owner->className + " has no field " + s.field;
    return f;
}

SceneObject* ScriptContext::object(const ObjectSpec& s, std::string& problem) {
    if (!s.owner) {
        SceneObject* o = engine_.find(engine_.findByPath(s.path));
        if (!o) problem = "no object at " + echoWord(s.path);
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

std::string ScriptContext::activeState(const SceneObject& o) const {
    // The object's own flag is reported before its parents'; after that the nearest inactive
    // ancestor is named.
    if (!o.activeSelf()) return "inactive";
    for (const SceneObject* p = engine_.find(o.parent()); p; p = engine_.find(p->parent()))
        if (!p->activeSelf()) return "inactive under " + engine_.pathOf(p->id());
    return "active";
}

std::string ScriptContext::lastError(std::size_t from) const {
    const auto& lines = engine_.log().lines();
    // Counts down with i one past the entry read, so the unsigned index cannot wrap at 0.
    for (std::size_t i = lines.size(); i > from; --i)
        if (lines[i - 1].level == LogLevel::Error) return "error: " + lines[i - 1].text;
    return "no error logged";
}

std::string scriptNumber(double v) {
    // The magnitude limit keeps the cast within long long. Other values get four decimals and lose
    // trailing zeros: 0.25 goes from "0.2500" to "0.25", and 2.00001 from "2.0000" to "2." to "2",
    // where the dot stops the loop before it reaches the whole part.
    if (std::abs(v) < 1e15 && v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string scriptVector(float x, float y, float z) {
    return "(" + scriptNumber(x) + ", " + scriptNumber(y) + ", " + scriptNumber(z) + ")";
}

const char* scriptBool(bool b) {
    return b ? "true" : "false";
}

}  // namespace vexa
