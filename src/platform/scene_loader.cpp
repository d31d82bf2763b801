#include "platform/scene_loader.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine.hpp"

namespace vexa {

namespace {

using nlohmann::json;

// Builds "file: at PATH (/json/pointer): message" for every fault of a scene file.
class Reader {
public:
    Reader(std::string file, const Registry& registry)
        : file_(std::move(file)), registry_(registry) {}

    [[noreturn]] void fail(const std::string& pointer, const std::string& objectPath,
                           const std::string& message) const {
        std::string where = file_ + ": at ";
        if (!objectPath.empty()) where += objectPath + " ";
        where += "(" + (pointer.empty() ? std::string("/") : pointer) + "): " + message;
        throw DataError(where);
    }

    void readObjects(ScenePlan& plan, const json& list, const std::string& pointer, int parent,
                     const std::string& parentPath) {
        if (!list.is_array()) fail(pointer, parentPath, "expected a list of objects");
        for (std::size_t i = 0; i < list.size(); ++i)
            readObject(plan, list[i], pointer + "/" + std::to_string(i), parent, parentPath);
    }

    void readObject(ScenePlan& plan, const json& node, const std::string& ptr, int parent,
                    const std::string& parentPath) {
        if (!node.is_object()) fail(ptr, parentPath, "expected an object");
        static const char* const known[] = {"name",  "active", "position",   "rotation",
                                            "size",  "image",  "text",       "slider",
                                            "sound", "button", "components", "children"};
        for (const auto& [key, value] : node.items()) {
            if (std::find_if(std::begin(known), std::end(known),
                             [&](const char* k) { return key == k; }) == std::end(known))
                fail(ptr + "/" + key, parentPath, "unknown key \"" + key + "\"");
        }
        ScenePlan::PlannedObject o;
        if (!node.contains("name") || !node["name"].is_string() ||
            node["name"].get<std::string>().empty())
            fail(ptr + "/name", parentPath, "every object needs a non-empty \"name\" text");
        o.name = node["name"].get<std::string>();
        if (o.name.find('/') != std::string::npos)
            fail(ptr + "/name", parentPath, "an object name may not contain '/'");
        o.path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
        o.parent = parent;
        const std::string& at = o.path;
        o.active = optBool(node, "active", true, ptr, at);
        o.position = vec(node, "position", ptr, at);
        o.rotation = vec(node, "rotation", ptr, at);
        if (node.contains("size")) {
            const json& s = node["size"];
            if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
                fail(ptr + "/size", at, "expected [width, height]");
            o.size = {s[0].get<float>(), s[1].get<float>()};
        }
        if (node.contains("image")) {
            const json& v =
                part(node, "image", {"picture", "enabled", "fill", "blocksTaps"}, ptr, at);
            Image image;
            image.picture = optText(v, "picture", "", ptr + "/image", at);
            image.enabled = optBool(v, "enabled", true, ptr + "/image", at);
            image.setFill(optNumber(v, "fill", 1, ptr + "/image", at));
            image.blocksTaps = optBool(v, "blocksTaps", true, ptr + "/image", at);
            o.image = image;
        }
        if (node.contains("text")) {
            const json& v = part(node, "text", {"text", "fontSize"}, ptr, at);
            Text text;
            text.text = optText(v, "text", "", ptr + "/text", at);
            text.fontSize = int(optNumber(v, "fontSize", 24, ptr + "/text", at));
            o.text = text;
        }
        if (node.contains("slider")) {
            const json& v = part(node, "slider", {"value", "min", "max", "onChange"}, ptr, at);
            Slider slider;
            slider.min = optNumber(v, "min", 0, ptr + "/slider", at);
            slider.max = optNumber(v, "max", 1, ptr + "/slider", at);
            if (slider.max < slider.min) fail(ptr + "/slider", at, "max is below min");
            slider.value = std::clamp(optNumber(v, "value", slider.min, ptr + "/slider", at),
                                      slider.min, slider.max);
            if (v.contains("onChange"))
                o.sliderCalls = calls(v["onChange"], ptr + "/slider/onChange", at, true);
            o.slider = slider;
        }
        if (node.contains("sound")) {
            const json& v = part(node, "sound", {"clip", "loop", "volume", "playOnStart"}, ptr, at);
            SoundSource sound;
            sound.clip = optText(v, "clip", "", ptr + "/sound", at);
            sound.loop = optBool(v, "loop", false, ptr + "/sound", at);
            sound.setVolume(optNumber(v, "volume", 1, ptr + "/sound", at));
            sound.playOnStart = optBool(v, "playOnStart", false, ptr + "/sound", at);
            o.sound = sound;
        }
        if (node.contains("button")) {
            const json& v = part(node, "button", {"calls", "interactable"}, ptr, at);
            Button button;
            button.interactable = optBool(v, "interactable", true, ptr + "/button", at);
            if (v.contains("calls"))
                o.buttonCalls = calls(v["calls"], ptr + "/button/calls", at, false);
            o.button = button;
        }
        if (node.contains("components")) {
            const json& list = node["components"];
            if (!list.is_array()) fail(ptr + "/components", at, "expected a list of components");
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string cptr = ptr + "/components/" + std::to_string(i);
                const json& c = list[i];
                if (!c.is_object() || !c.contains("class") || !c["class"].is_string())
                    fail(cptr, at, "a component needs a \"class\" text");
                for (const auto& [key, value] : c.items())
                    if (key != "class" && key != "fields")
                        fail(cptr + "/" + key, at, "unknown key \"" + key + "\"");
                const std::string name = c["class"].get<std::string>();
                const ClassInfo* cls = registry_.find(name);
                if (!cls) fail(cptr + "/class", at, "unknown component class \"" + name + "\"");
                const json* fields = nullptr;
                if (c.contains("fields")) {
                    fields = &c["fields"];
                    if (!fields->is_object()) fail(cptr + "/fields", at, "expected an object");
                    for (const auto& [key, value] : fields->items())
                        if (!cls->field(key))
                            fail(cptr + "/fields/" + key, at,
                                 name + " has no field \"" + key + "\"");
                }
                o.components.push_back({cls, fields});
                pendingFields_.push_back({int(plan.objects.size()), o.components.size() - 1, cptr});
            }
        }
        const int index = int(plan.objects.size());
        plan.byPath.emplace(o.path, index);
        const std::string path = o.path;
        plan.objects.push_back(std::move(o));
        if (node.contains("children"))
            readObjects(plan, node["children"], ptr + "/children", index, path);
    }

    // Checks every field value and call target once the whole tree is known.
    void checkReferences(const ScenePlan& plan) {
        class CheckContext final : public FieldContext {
        public:
            explicit CheckContext(const ScenePlan& p) : plan_(p) {}
            ObjectId object(std::string_view path, const char* part) const override {
                const auto& o = planned(path);
                if (part) {
                    const std::string_view need = part;
                    const bool has =
                        (need == kImagePart && o.image) || (need == kTextPart && o.text) ||
                        (need == kSliderPart && o.slider) || (need == kSoundPart && o.sound) ||
                        (need == kButtonPart && o.button);
                    if (!has)
                        throw DataError("object \"" + std::string(path) + "\" has no " + part);
                }
                return {0, 1};
            }
            ComponentId component(std::string_view path, const ClassInfo& cls) const override {
                for (const auto& c : planned(path).components)
                    if (c.cls == &cls) return {0, 1};
                throw DataError("object \"" + std::string(path) + "\" has no " + cls.name);
            }
            std::string pathOf(ObjectId) const override { return {}; }

        private:
            const ScenePlan::PlannedObject& planned(std::string_view path) const {
                auto it = plan_.byPath.find(std::string(path));
                if (it == plan_.byPath.end())
                    throw DataError("no object at path \"" + std::string(path) + "\"");
                return plan_.objects[it->second];
            }
            const ScenePlan& plan_;
        } ctx(plan);

        for (const auto& pending : pendingFields_) {
            const auto& o = plan.objects[pending.object];
            const auto& c = o.components[pending.component];
            if (!c.fields) continue;
            for (const auto& [key, value] : c.fields->items()) {
                try {
                    c.cls->field(key)->fill(nullptr, value, ctx);
                } catch (const DataError& e) {
                    fail(pending.pointer + "/fields/" + key, o.path,
                         c.cls->name + "." + key + ": " + e.what());
                }
            }
        }
        for (const auto& o : plan.objects) {
            for (const auto* list : {&o.buttonCalls, &o.sliderCalls})
                for (const auto& call : *list) {
                    try {
                        ctx.component(call.target, *call.cls);
                    } catch (const DataError& e) {
                        fail("", o.path, std::string("call target: ") + e.what());
                    }
                }
        }
    }

private:
    struct PendingFields {
        int object;
        std::size_t component;
        std::string pointer;
    };

    const json& part(const json& node, const char* key, std::initializer_list<const char*> keys,
                     const std::string& ptr, const std::string& at) const {
        const json& v = node[key];
        if (!v.is_object()) fail(ptr + "/" + key, at, "expected an object");
        for (const auto& [k, value] : v.items())
            if (std::find_if(keys.begin(), keys.end(), [&](const char* x) { return k == x; }) ==
                keys.end())
                fail(ptr + "/" + key + "/" + k, at, "unknown key \"" + k + "\"");
        return v;
    }
    bool optBool(const json& node, const char* key, bool fallback, const std::string& ptr,
                 const std::string& at) const {
        if (!node.contains(key)) return fallback;
        if (!node[key].is_boolean()) fail(ptr + "/" + key, at, "expected true or false");
        return node[key].get<bool>();
    }
    float optNumber(const json& node, const char* key, float fallback, const std::string& ptr,
                    const std::string& at) const {
        if (!node.contains(key)) return fallback;
        if (!node[key].is_number()) fail(ptr + "/" + key, at, "expected a number");
        return node[key].get<float>();
    }
    std::string optText(const json& node, const char* key, const char* fallback,
                        const std::string& ptr, const std::string& at) const {
        if (!node.contains(key)) return fallback;
        if (!node[key].is_string()) fail(ptr + "/" + key, at, "expected a text");
        return node[key].get<std::string>();
    }
    Vec3 vec(const json& node, const char* key, const std::string& ptr,
             const std::string& at) const {
        if (!node.contains(key)) return {};
        const json& v = node[key];
        if (!v.is_array() || v.size() < 2 || v.size() > 3)
            fail(ptr + "/" + key, at, "expected [x, y] or [x, y, z]");
        for (const auto& n : v)
            if (!n.is_number()) fail(ptr + "/" + key, at, "expected numbers");
        return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
    }

    std::vector<ScenePlan::Call> calls(const json& list, const std::string& ptr,
                                       const std::string& at, bool slider) const {
        if (!list.is_array()) fail(ptr, at, "expected a list of calls");
        std::vector<ScenePlan::Call> out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string cptr = ptr + "/" + std::to_string(i);
            const json& c = list[i];
            if (!c.is_object()) fail(cptr, at, "expected a call object");
            for (const auto& [key, value] : c.items())
                if (key != "target" && key != "class" && key != "op" && key != "arg")
                    fail(cptr + "/" + key, at, "unknown key \"" + key + "\"");
            for (const char* need : {"target", "class", "op"})
                if (!c.contains(need) || !c[need].is_string())
                    fail(cptr, at, std::string("a call needs a \"") + need + "\" text");
            ScenePlan::Call call;
            call.target = c["target"].get<std::string>();
            const std::string clsName = c["class"].get<std::string>();
            call.cls = registry_.find(clsName);
            if (!call.cls) fail(cptr + "/class", at, "unknown component class \"" + clsName + "\"");
            const std::string opName = c["op"].get<std::string>();
            call.op = call.cls->method(opName);
            if (!call.op) fail(cptr + "/op", at, clsName + " has no operation \"" + opName + "\"");
            if (c.contains("arg")) {
                const json& a = c["arg"];
                if (a.is_number())
                    call.arg = a.get<double>();
                else if (a.is_boolean())
                    call.arg = a.get<bool>() ? 1.0 : 0.0;
                else if (a.is_string())
                    call.arg = a.get<std::string>();
                else
                    fail(cptr + "/arg", at, "expected a number or a text");
            }
            const bool sliderValue = slider && call.op->arg == ArgKind::Float &&
                                     std::holds_alternative<std::monostate>(call.arg);
            if (!sliderValue && !argFits(call.op->arg, call.arg))
                fail(
                    cptr + "/arg", at,
                    clsName + "." + opName + " expects " + argKindName(call.op->arg) + " argument");
            out.push_back(std::move(call));
        }
        return out;
    }

    std::string file_;
    const Registry& registry_;
    std::vector<PendingFields> pendingFields_;
};

}  // namespace

ScenePlan parseScene(const std::string& text, const std::string& file, const Registry& registry) {
    ScenePlan plan;
    plan.file = file;
    auto doc = std::make_shared<json>();
    try {
        *doc = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        throw DataError(file + ": bad JSON: " + what);
    }
    plan.document = doc;
    Reader reader(file, registry);
    if (!doc->is_object() || !doc->contains("objects"))
        reader.fail("", "", "a scene is an object with an \"objects\" list");
    for (const auto& [key, value] : doc->items())
        if (key != "objects") reader.fail("/" + key, "", "unknown key \"" + key + "\"");
    reader.readObjects(plan, (*doc)["objects"], "/objects", -1, "");
    reader.checkReferences(plan);
    return plan;
}

ScenePlan readScene(const std::filesystem::path& file, const Registry& registry) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseScene(text.str(), file.string(), registry);
}

std::vector<ComponentId> instantiateScene(Engine& engine, const ScenePlan& plan) {
    std::vector<ObjectId> ids(plan.objects.size());
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const auto& p = plan.objects[i];
        ids[i] =
            engine.createObject(p.name, p.parent >= 0 ? ids[std::size_t(p.parent)] : ObjectId{});
        SceneObject& o = *engine.find(ids[i]);
        o.setActive(p.active);
        o.localPosition = p.position;
        o.rotation = p.rotation;
        o.size = p.size;
        o.image = p.image;
        o.text = p.text;
        o.slider = p.slider;
        o.button = p.button;
        if (p.sound) engine.attachSound(ids[i], *p.sound);
    }

    class LiveContext final : public FieldContext {
    public:
        LiveContext(Engine& e, const ScenePlan& p, const std::vector<ObjectId>& ids)
            : engine_(e), plan_(p), ids_(ids) {}
        ObjectId object(std::string_view path, const char*) const override {
            return ids_[std::size_t(plan_.byPath.at(std::string(path)))];
        }
        ComponentId component(std::string_view path, const ClassInfo& cls) const override {
            Component* c = engine_.componentOn(object(path, nullptr), cls);
            return c ? c->id() : ComponentId{};
        }
        std::string pathOf(ObjectId id) const override { return engine_.pathOf(id); }

    private:
        Engine& engine_;
        const ScenePlan& plan_;
        const std::vector<ObjectId>& ids_;
    } ctx(engine, plan, ids);

    std::vector<ComponentId> created;
    for (std::size_t i = 0; i < plan.objects.size(); ++i)
        for (const auto& c : plan.objects[i].components)
            created.push_back(engine.addComponent(ids[i], *c.cls, false).id());

    std::size_t next = 0;
    for (const auto& p : plan.objects) {
        for (const auto& c : p.components) {
            Component& component = *engine.find(created[next++]);
            if (c.fields)
                for (const auto& [key, value] : c.fields->items())
                    c.cls->field(key)->fill(&component, value, ctx);
            for (const FieldInfo& f : c.cls->fields)
                if (f.label) f.label(component, f.name.c_str());
        }
    }

    auto bind = [&](const ScenePlan::Call& call) {
        return BoundCall{ctx.component(call.target, *call.cls), call.op, call.arg};
    };
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const auto& p = plan.objects[i];
        SceneObject& o = *engine.find(ids[i]);
        for (const auto& call : p.buttonCalls)
            o.button->calls.push_back(bind(call));
        for (const auto& call : p.sliderCalls)
            o.slider->onChange.push_back(bind(call));
        if (o.sound && o.sound->playOnStart) o.sound->play();
    }
    return created;
}

}  // namespace vexa
