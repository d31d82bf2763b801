/*
 * Turns the JSON text of a scene into a checked ScenePlan, then builds that plan in an engine.
 * parseScene walks the object tree depth first and fills the plan, and only after the whole tree
 * is known does it check field values and call targets, since these may name objects that come
 * later in the text. The plan keeps the parsed document, because its components point at field
 * values inside it. instantiateScene goes through the plan in separate passes for objects,
 * components, fields and calls, so that each pass finds what it refers to. The plan's order
 * carries the whole scheme: a parent stands before its children, and indexes into the plan serve
 * as indexes into the engine ids.
 */
#include "platform/scene_loader.hpp"

#include <cmath>
#include <cstdio>

#include "platform/engine.hpp"
#include "platform/json_text.hpp"
#include "platform/scene_loader_near_name.hpp"

namespace vexa {

namespace {

using nlohmann::json;

// Positions, rotations and sizes are in design pixels; the engine turns sums of them into
// integer screen rectangles, which this bound (times the nesting limit) keeps within range.
constexpr double kMaxCoordinate = 1e6;
// Any other number: well inside what an int or a float holds.
constexpr double kMaxNumber = 1e9;

// The JSON type a part's key must have. optPart tests it before calling apply, so the get<...>()
// calls in the tables below meet a value of the right type.
enum class ValueKind { Text, Flag, Number };

// Writes a number for an error message. A whole number below 1e15 is written out in full, so the
// bound 1e6 reads 1000000 and not 1e+06 as %g would give; the rest, such as 0.25 or 1e20, go
// through %g. Both forms fit well within 32 characters.
std::string shortNumber(double value) {
    char text[32];
    if (value == std::floor(value) && std::abs(value) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The near names a mistyped name may have meant, as a message's ending.
std::string nearClass(const Registry& registry, std::string_view name) {
    NearName near(name);
    for (const ClassInfo* cls : registry.all())
        near.consider(cls->name);
    return near.suggestion();
}
std::string nearOperation(const ClassInfo& cls, std::string_view name) {
    NearName near(name);
    for (const MethodInfo& op : cls.methods)
        near.consider(op.name);
    return near.suggestion();
}
std::string nearField(const ClassInfo& cls, std::string_view name) {
    NearName near(name);
    for (const FieldInfo& f : cls.fields)
        near.consider(f.name);
    return near.suggestion();
}
// A template because the keys come in two shapes: the array of known object keys in readObject and
// the initializer_list that part() is given.
template <class Keys>
std::string nearKey(const Keys& keys, std::string_view name) {
    NearName near(name);
    for (const auto& key : keys)
        near.consider(key);
    return near.suggestion();
}
// Compares against full paths and not bare names, since a path is what the scene text has to hold.
std::string nearPath(const ScenePlan& plan, std::string_view path) {
    NearName near(path);
    for (const auto& [known, index] : plan.byPath)
        near.consider(known);
    return near.suggestion();
}

// One key of a part of an object (image, text, sound): its kind, its value when absent, and
// where it goes. Numbers outside [min, max] are refused.
template <class Part>
struct PartKey {
    // The spelling in the scene text, which also ends the JSON pointer in messages about this key.
    const char* key;
    ValueKind kind;
    // Goes through the same type check, range check and apply as a written value, so it must match
    // `kind` and lie within min and max; otherwise every part that leaves the key out is refused.
    json fallback;
    // A plain function pointer, so the lambdas in the tables cannot capture anything; all they
    // need comes in as arguments.
    void (*apply)(Part&, const json&);
    // The bounds are inclusive and are looked at only when `kind` is Number.
    double min = -kMaxNumber;
    double max = kMaxNumber;
};

// Rows are applied in this order, defaults included, so a fallback here overrides whatever initial
// value the part's own type gives the member.
const PartKey<Image> kImageKeys[] = {
    {"picture", ValueKind::Text, "",
     [](Image& p, const json& v) { p.picture = v.get<std::string>(); }},
    {"enabled", ValueKind::Flag, true, [](Image& p, const json& v) { p.enabled = v.get<bool>(); }},
    {"fill", ValueKind::Number, 1, [](Image& p, const json& v) { p.setFill(v.get<float>()); }},
    {"blocksTaps", ValueKind::Flag, true,
     [](Image& p, const json& v) { p.blocksTaps = v.get<bool>(); }},
};

// A fractional font size is cut, not rounded: 24.9 becomes 24. The bounds 1 to 1000 are checked
// before the cast, so it cannot overflow an int.
const PartKey<Text> kTextKeys[] = {
    {"text", ValueKind::Text, "", [](Text& p, const json& v) { p.text = v.get<std::string>(); }},
    {"fontSize", ValueKind::Number, 24,
     [](Text& p, const json& v) { p.fontSize = int(v.get<double>()); }, 1, 1000},
    // A name that is no face is refused by readObject, which knows where it is.
    {"face", ValueKind::Text, "interface",
     [](Text& p, const json& v) {
         // An apply function has no place to report, so an unknown name is put down as Interface
         // for the moment; readObject looks at the written name again straight after optPart.
         p.face = textFaceNamed(v.get<std::string>()).value_or(TextFace::Interface);
     }},
    {"align", ValueKind::Text, "centre",
     [](Text& p, const json& v) {
         // Works as for the face: Centre is a stopgap until readObject has judged the written
         // name.
         p.align = textAlignNamed(v.get<std::string>()).value_or(TextAlign::Centre);
     }},
};

// playOnStart is merely recorded here; instantiateScene acts on it at the very end, once the scene
// is wired up.
const PartKey<SoundSource> kSoundKeys[] = {
    {"clip", ValueKind::Text, "",
     [](SoundSource& p, const json& v) { p.clip = v.get<std::string>(); }},
    {"loop", ValueKind::Flag, false, [](SoundSource& p, const json& v) { p.loop = v.get<bool>(); }},
    {"volume", ValueKind::Number, 1,
     [](SoundSource& p, const json& v) { p.setVolume(v.get<float>()); }},
    {"playOnStart", ValueKind::Flag, false,
     [](SoundSource& p, const json& v) { p.playOnStart = v.get<bool>(); }},
};

// Builds "file: at PATH (/json/pointer): message" for every fault of a scene file.
class Reader {
public:
    // Use one Reader for one plan: pendingFields_ and pointers_ hold indexes into that plan. The
    // registry is kept by reference and must outlive the Reader.
    Reader(std::string file, const Registry& registry)
        : file_(std::move(file)), registry_(registry) {}

    // Ends the reading at the first fault, so a scene with three mistakes reports one at a time.
    // With file "a.json", path "Menu" and pointer "/objects/0/size" the message starts "a.json: at
    // Menu (/objects/0/size): ".
    [[noreturn]] void fail(const std::string& pointer, const std::string& objectPath,
                           const std::string& message) const {
        std::string where = file_ + ": at ";
        // The path is empty for faults in the document itself and in top-level objects whose own
        // path is not known yet. An empty pointer, which means the whole document, is shown as
        // "/".
        if (!objectPath.empty()) where += objectPath + " ";
        where += "(" + (pointer.empty() ? std::string("/") : pointer) + "): " + message;
        throw DataError(where);
    }

    // `parent` is the plan index of the object that owns the list, or -1 at the top level, where
    // parentPath is empty too.
    void readObjects(ScenePlan& plan, const json& list, const std::string& pointer, int parent,
                     const std::string& parentPath) {
        if (!list.is_array()) fail(pointer, parentPath, "expected a list of objects");
        for (std::size_t i = 0; i < list.size(); ++i)
            readObject(plan, list[i], pointer + "/" + std::to_string(i), parent, parentPath);
    }

    // Reads one object completely, appends it to the plan and only then descends into its
    // children. A parent therefore has a lower index than its children, which instantiateScene
    // relies on to find the parent's id.
    void readObject(ScenePlan& plan, const json& node, const std::string& ptr, int parent,
                    const std::string& parentPath) {
        if (!node.is_object()) fail(ptr, parentPath, "expected an object");
        static const char* const known[] = {"name",  "active", "position",   "rotation",
                                            "size",  "image",  "text",       "slider",
                                            "sound", "button", "components", "children"};
        // Unknown keys are refused before anything is read, so that a misspelt "postion" is
        // reported instead of silently leaving the object at its default position.
        for (auto item = node.begin(); item != node.end(); ++item) {
            const std::string& key = item.key();
            if (std::find_if(std::begin(known), std::end(known),
                             [&](const char* k) { return key == k; }) == std::end(known))
                fail(ptr + "/" + key, parentPath,
                     "unknown key \"" + key + "\"" + nearKey(known, key));
        }
        ScenePlan::PlannedObject o;
        // The contains test has to come first: operator[] on a const json requires the key to
        // exist. The same order is kept wherever a key is optional.
        if (!node.contains("name") || !node["name"].is_string() ||
            node["name"].get<std::string>().empty())
            fail(ptr + "/name", parentPath, "every object needs a non-empty \"name\" text");
        o.name = node["name"].get<std::string>();
        // '/' joins names into paths. Were it allowed in a name, a top-level "A/B" would have the
        // same path as the child "B" of "A".
        if (o.name.find('/') != std::string::npos)
            fail(ptr + "/name", parentPath, "an object name may not contain '/'");
        // For example, "Title" below "Menu/Panel" gets the path "Menu/Panel/Title". This is the
        // form that targets and field references use.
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
            // A size may be zero but not negative, unlike the coordinates read by vec().
            for (std::size_t i = 0; i < 2; ++i)
                checkRange(s[i], 0, kMaxCoordinate, ptr + "/size/" + std::to_string(i), at);
            o.size = {s[0].get<float>(), s[1].get<float>()};
        }
        o.image = optPart(node, "image", kImageKeys, ptr, at);
        o.text = optPart(node, "text", kTextKeys, ptr, at);
        // o.text is set only when the node has a "text" object, and optPart has already made sure
        // that a written "face" is a text, so these lookups cannot fail on the type.
        if (o.text && node["text"].contains("face")) {
            const std::string face = node["text"]["face"].get<std::string>();
            if (!textFaceNamed(face))
                fail(ptr + "/text/face", at, "unknown face \"" + face + "\" (interface or hand)");
        }
        if (o.text && node["text"].contains("align")) {
            const std::string align = node["text"]["align"].get<std::string>();
            if (!textAlignNamed(align))
                fail(ptr + "/text/align", at,
                     "unknown alignment \"" + align + "\" (centre or left)");
        }
        if (node.contains("slider")) {
            const json& v =
                part(node, "slider", {"value", "min", "max", "onChange", "track", "filled", "knob"},
                     ptr, at);
            Slider slider;
            // The three pictures are optional. An absent key leaves the member as Slider itself
            // initialises it.
            for (auto [key, picture] :
                 {std::pair{"track", &slider.track}, std::pair{"filled", &slider.filled},
                  std::pair{"knob", &slider.knob}}) {
                if (!v.contains(key)) continue;
                if (!v[key].is_string())
                    fail(ptr + "/slider/" + key, at, "expected a picture name");
                *picture = v[key].get<std::string>();
            }
            // Each bound has its own default, so writing only "min": 2 leaves max at 1 and is
            // refused below. Equal bounds are accepted.
            slider.min = optNumber(v, "min", 0, ptr + "/slider", at);
            slider.max = optNumber(v, "max", 1, ptr + "/slider", at);
            if (slider.max < slider.min) fail(ptr + "/slider", at, "max is below min");
            // std::clamp needs min <= max, hence the check just above. A value outside the range
            // is moved to the nearer end and not refused: 5 in a range of 0 to 1 becomes 1.
            // Without a value the slider starts at min.
            slider.value = std::clamp(optNumber(v, "value", slider.min, ptr + "/slider", at),
                                      slider.min, slider.max);
            // The calls are kept beside the slider in the plan, since their targets have no engine
            // ids yet; instantiateScene binds them and adds them to the slider. The `true` allows
            // a call to leave out its argument.
            if (v.contains("onChange"))
                o.sliderCalls = calls(v["onChange"], ptr + "/slider/onChange", at, true);
            o.slider = slider;
        }
        o.sound = optPart(node, "sound", kSoundKeys, ptr, at);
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
                if (!cls)
                    fail(cptr + "/class", at,
                         "unknown component class \"" + name + "\"" + nearClass(registry_, name));
                const json* fields = nullptr;
                if (c.contains("fields")) {
                    // Points into the parsed document, not at a copy. It stays valid because the
                    // plan shares ownership of that document.
                    fields = &c["fields"];
                    if (!fields->is_object()) fail(cptr + "/fields", at, "expected an object");
                    // Only the field names can be judged now. The values may refer to objects
                    // further down the text, so they wait for checkReferences.
                    for (const auto& [key, value] : fields->items())
                        if (!cls->field(key))
                            fail(cptr + "/fields/" + key, at,
                                 name + " has no field \"" + key + "\"" + nearField(*cls, key));
                }
                o.components.push_back({cls, fields});
                // The object is not in the plan yet, so the plan's present size is the index it
                // will get below. That holds because no other object is appended before this one;
                // the children are read afterwards.
                pendingFields_.push_back({int(plan.objects.size()), o.components.size() - 1, cptr});
            }
        }
        const int index = int(plan.objects.size());
        // emplace leaves an existing entry alone, so on a duplicate `it` is the earlier object and
        // pointers_ tells where that one was written. Equal paths mean the same parent and the
        // same name; equal names under different parents are fine.
        if (auto [it, added] = plan.byPath.emplace(o.path, index); !added)
            fail(ptr + "/name", parentPath,
                 "a second object named \"" + o.name + "\" beside the one at (" +
                     pointers_[std::size_t(it->second)] + ")");
        // Must grow in step with plan.objects, since the duplicate message uses a plan index to
        // look up the pointer.
        pointers_.push_back(ptr);
        // Copied before the move, which leaves o.path, and with it `at`, unfit for use. A
        // reference to the path stored in the plan would not do either: reading children appends
        // to plan.objects and may move its elements.
        const std::string path = o.path;
        plan.objects.push_back(std::move(o));
        if (node.contains("children"))
            readObjects(plan, node["children"], ptr + "/children", index, path);
    }

    // Checks every field value and call target once the whole tree is known.
    void checkReferences(const ScenePlan& plan) {
        // Resolves names against the plan while no engine object exists. The fixed id {0, 1} says
        // no more than that the name was found and must not be looked up in an engine; a name that
        // is not found throws.
        class CheckContext final : public FieldContext {
        public:
            explicit CheckContext(const ScenePlan& p) : plan_(p) {}
            ObjectId object(std::string_view path, const char* part) const override {
                const auto& o = planned(path);
                if (part) {
                    // Through the string_view the comparisons below go by the characters of the
                    // part's name and not by the address of a C string.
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
                // Compares the addresses of class records, so the class must be exactly the one
                // asked for.
                for (const auto& c : planned(path).components)
                    if (c.cls == &cls) return {0, 1};
                throw DataError("object \"" + std::string(path) + "\" has no " + cls.name);
            }
            std::string pathOf(ObjectId) const override { return {}; }

        private:
            const ScenePlan::PlannedObject& planned(std::string_view path) const {
                // The error thrown here has no place in the file; the two loops below catch it and
                // add the pointer and the path of the referring object.
                auto it = plan_.byPath.find(std::string(path));
                if (it == plan_.byPath.end())
                    throw DataError("no object at path \"" + std::string(path) + "\"" +
                                    nearPath(plan_, path));
                return plan_.objects[it->second];
            }
            const ScenePlan& plan_;
        } ctx(plan);

        for (const auto& pending : pendingFields_) {
            const auto& o = plan.objects[pending.object];
            const auto& c = o.components[pending.component];
            // Components without "fields" are queued too and have nothing to check.
            if (!c.fields) continue;
            for (const auto& [key, value] : c.fields->items()) {
                // Has to run before fill, which converts the numbers: the range must be known to
                // fit by then.
                checkNumbers(value, pending.pointer + "/fields/" + key, o.path);
                try {
                    // A trial run with no component to store into; it is made for the errors that
                    // a bad value or an unknown reference throws. field(key) is not null, as
                    // readObject has refused unknown field names.
                    c.cls->field(key)->fill(nullptr, value, ctx);
                } catch (const DataError& e) {
                    fail(pending.pointer + "/fields/" + key, o.path,
                         c.cls->name + "." + key + ": " + e.what());
                }
            }
        }
        // Here just the target is left to check; calls() has already settled class, operation and
        // argument.
        for (const auto& o : plan.objects) {
            for (const auto* list : {&o.buttonCalls, &o.sliderCalls})
                for (const auto& call : *list) {
                    if (call.target.empty()) continue;  // the living instance, found on the tap
                    try {
                        ctx.component(call.target, *call.cls);
                    } catch (const DataError& e) {
                        // For a single-instance class the message offers a second way out, because
                        // such a call is also valid without a target.
                        const std::string byClass =
                            call.cls->singleInstance
                                ? "; leave out \"target\" to call the living " + call.cls->name
                                : "";
                        fail(call.pointer + "/target", o.path,
                             std::string("call target: ") + e.what() + byClass);
                    }
                }
        }
    }

private:
    // Refers to the component by indexes, as pointers into plan.objects would break when the
    // vector grows during reading.
    struct PendingFields {
        int object;
        std::size_t component;
        std::string pointer;
    };

    // For the parts that are not read from a table, slider and button. The caller must have tested
    // that `key` exists. The result refers into the document.
    const json& part(const json& node, const char* key, std::initializer_list<const char*> keys,
                     const std::string& ptr, const std::string& at) const {
        const json& v = node[key];
        if (!v.is_object()) fail(ptr + "/" + key, at, "expected an object");
        for (auto item = v.begin(); item != v.end(); ++item) {
            const std::string& k = item.key();
            if (std::find_if(keys.begin(), keys.end(), [&](const char* x) { return k == x; }) ==
                keys.end())
                fail(ptr + "/" + key + "/" + k, at, "unknown key \"" + k + "\"" + nearKey(keys, k));
        }
        return v;
    }
    // Reads a part from its table: unknown keys are refused, absent ones take their default.
    template <class Part, std::size_t N>
    std::optional<Part> optPart(const json& node, const char* name, const PartKey<Part> (&keys)[N],
                                const std::string& ptr, const std::string& at) const {
        // An absent part and an empty one differ: without "image" the object has no image, while
        // "image": {} gives it one made of the defaults.
        if (!node.contains(name)) return std::nullopt;
        const json& v = node[name];
        const std::string where = ptr + "/" + name;
        if (!v.is_object()) fail(where, at, "expected an object");
        for (auto item = v.begin(); item != v.end(); ++item) {
            const std::string& k = item.key();
            if (std::none_of(std::begin(keys), std::end(keys),
                             [&](const PartKey<Part>& row) { return k == row.key; })) {
                NearName near(k);
                for (const PartKey<Part>& row : keys)
                    near.consider(row.key);
                fail(where + "/" + k, at, "unknown key \"" + k + "\"" + near.suggestion());
            }
        }
        Part part;
        // Goes by the table and not by the written keys, so that absent keys get their fallback
        // through the same checks.
        for (const PartKey<Part>& row : keys) {
            const json& value = v.contains(row.key) ? v[row.key] : row.fallback;
            const std::string place = where + "/" + row.key;
            switch (row.kind) {
                case ValueKind::Text:
                    if (!value.is_string()) fail(place, at, "expected a text");
                    break;
                case ValueKind::Flag:
                    if (!value.is_boolean()) fail(place, at, "expected true or false");
                    break;
                case ValueKind::Number:
                    if (!value.is_number()) fail(place, at, "expected a number");
                    checkRange(value, row.min, row.max, place, at);
                    break;
            }
            row.apply(part, value);
        }
        return part;
    }

    // The caller has made sure that the value is a number. The bounds themselves are allowed, and
    // the test is phrased so that a NaN would fail it. A position of 1e7 gives "the number
    // 10000000 is outside -1000000 to 1000000".
    void checkRange(const json& number, double min, double max, const std::string& ptr,
                    const std::string& at) const {
        const double value = number.get<double>();
        if (!(value >= min && value <= max))
            fail(ptr, at,
                 "the number " + shortNumber(value) + " is outside " + shortNumber(min) + " to " +
                     shortNumber(max));
    }

    // Numbers handed on to component fields and calls, which turn them into ints and floats.
    void checkNumbers(const json& value, const std::string& ptr, const std::string& at) const {
        // Goes down into lists and objects and extends the pointer on the way, so a bad second
        // entry of a list is reported at ".../1". Texts, flags and null pass, as their type is for
        // the field to judge.
        if (value.is_number()) {
            checkRange(value, -kMaxNumber, kMaxNumber, ptr, at);
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                checkNumbers(value[i], ptr + "/" + std::to_string(i), at);
        } else if (value.is_object()) {
            for (const auto& [key, item] : value.items())
                checkNumbers(item, ptr + "/" + key, at);
        }
    }

    // Only a missing key yields the fallback. A key written as null counts as present and is
    // refused.
    bool optBool(const json& node, const char* key, bool fallback, const std::string& ptr,
                 const std::string& at) const {
        if (!node.contains(key)) return fallback;
        if (!node[key].is_boolean()) fail(ptr + "/" + key, at, "expected true or false");
        return node[key].get<bool>();
    }
    // The fallback is returned without a range check, so callers must pass one that is in range
    // already.
    float optNumber(const json& node, const char* key, float fallback, const std::string& ptr,
                    const std::string& at) const {
        if (!node.contains(key)) return fallback;
        if (!node[key].is_number()) fail(ptr + "/" + key, at, "expected a number");
        checkRange(node[key], -kMaxNumber, kMaxNumber, ptr + "/" + key, at);
        return node[key].get<float>();
    }
    // Two numbers are enough: [10, 20] becomes (10, 20, 0). An absent key gives a default Vec3.
    Vec3 vec(const json& node, const char* key, const std::string& ptr,
             const std::string& at) const {
        if (!node.contains(key)) return {};
        const json& v = node[key];
        if (!v.is_array() || v.size() < 2 || v.size() > 3)
            fail(ptr + "/" + key, at, "expected [x, y] or [x, y, z]");
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) fail(ptr + "/" + key, at, "expected numbers");
            checkRange(v[i], -kMaxCoordinate, kMaxCoordinate,
                       ptr + "/" + key + "/" + std::to_string(i), at);
        }
        return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
    }

    // Reads the call list of a button or a slider. Class and operation are resolved to registry
    // entries at once, so the registry must outlive the plan; the target stays a path until
    // instantiateScene binds it.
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
            for (const char* need : {"class", "op"})
                if (!c.contains(need) || !c[need].is_string())
                    fail(cptr, at, std::string("a call needs a \"") + need + "\" text");
            // A missing target is no fault yet; that depends on the class, which is looked up
            // below. An empty text is treated like a missing one.
            if (c.contains("target") && !c["target"].is_string())
                fail(cptr + "/target", at, "expected an object path");
            ScenePlan::Call call;
            call.pointer = cptr;
            if (c.contains("target")) call.target = c["target"].get<std::string>();
            const std::string clsName = c["class"].get<std::string>();
            call.cls = registry_.find(clsName);
            if (!call.cls)
                fail(cptr + "/class", at,
                     "unknown component class \"" + clsName + "\"" + nearClass(registry_, clsName));
            // A single-instance component may live in another scene: the tap finds it then.
            if (call.target.empty() && !call.cls->singleInstance)
                fail(cptr, at,
                     "a call needs a \"target\" text: only a single-instance class is found by "
                     "its class alone, and " +
                         clsName + " is not one");
            const std::string opName = c["op"].get<std::string>();
            call.op = call.cls->method(opName);
            if (!call.op)
                fail(cptr + "/op", at,
                     clsName + " has no operation \"" + opName + "\"" +
                         nearOperation(*call.cls, opName));
            // A number is kept as a double, and true and false become 1 and 0. Without "arg" the
            // argument stays std::monostate, while a null, a list or an object is refused.
            if (c.contains("arg")) {
                const json& a = c["arg"];
                if (a.is_number()) {
                    checkRange(a, -kMaxNumber, kMaxNumber, cptr + "/arg", at);
                    call.arg = a.get<double>();
                } else if (a.is_boolean())
                    call.arg = a.get<bool>() ? 1.0 : 0.0;
                else if (a.is_string())
                    call.arg = a.get<std::string>();
                else
                    fail(cptr + "/arg", at, "expected a number or a text");
            }
            // A slider call to an operation that takes a Float may leave out its argument; it then
            // enters the plan with an empty arg and no fixed number. The same call on a button
            // gets no such exception and must pass argFits.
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
    // Filled by readObject and worked off by checkReferences after the last object is read.
    std::vector<PendingFields> pendingFields_;
    std::vector<std::string> pointers_;  // of each planned object, in plan order
};

}  // namespace

ScenePlan parseScene(const std::string& text, const std::string& file, const Registry& registry) {
    ScenePlan plan;
    plan.file = file;
    // Held by a shared_ptr so that the document keeps its address when the plan is returned or
    // copied; the `fields` pointers of the components lead into it.
    auto doc = std::make_shared<json>(parseJsonText(text, file));
    plan.document = doc;
    Reader reader(file, registry);
    // A DataError from the reader passes through untouched; the handler below takes only the JSON
    // library's own exceptions, such as a get with the wrong type.
    try {
        if (!doc->is_object() || !doc->contains("objects"))
            reader.fail("", "", "a scene is an object with an \"objects\" list");
        for (const auto& [key, value] : doc->items())
            if (key != "objects") reader.fail("/" + key, "", "unknown key \"" + key + "\"");
        // The order matters: checkReferences needs the complete byPath and the pending fields that
        // this call collects.
        reader.readObjects(plan, (*doc)["objects"], "/objects", -1, "");
        reader.checkReferences(plan);
    } catch (const json::exception& e) {
        // A check missed above; still the file's fault, not the game's.
        throw DataError(file + ": " + jsonMessage(e));
    }
    return plan;
}

ScenePlan readScene(const std::filesystem::path& file, const Registry& registry) {
    return parseScene(readDataFile(file), file.string(), registry);
}

// Expects a plan from parseScene, as its lookups rely on the checks made there. Returns the ids of
// the new components in plan order: object by object, and within an object as listed.
std::vector<ComponentId> instantiateScene(Engine& engine, const ScenePlan& plan) {
    // Translates a plan index into the engine's id for that object.
    std::vector<ObjectId> ids(plan.objects.size());
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const auto& p = plan.objects[i];
        // The parent's id is already filled in, because a parent comes before its children in the
        // plan. An index of -1 gives an empty parent id.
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

    // The counterpart of CheckContext, giving real ids. Unknown paths were refused while parsing,
    // so at() finds its entry here.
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

    // Components are created on all objects before the first field is filled, since a field may
    // refer to a component on a later object.
    std::vector<ComponentId> created;
    for (std::size_t i = 0; i < plan.objects.size(); ++i)
        for (const auto& c : plan.objects[i].components)
            created.push_back(engine.addComponent(ids[i], *c.cls, false).id());

    // Counts through `created`, so these nested loops must visit the components in exactly the
    // order of the loops above.
    std::size_t next = 0;
    for (const auto& p : plan.objects) {
        for (const auto& c : p.components) {
            Component& component = *engine.find(created[next++]);
            if (c.fields)
                for (const auto& [key, value] : c.fields->items())
                    c.cls->field(key)->fill(&component, value, ctx);
            // Covers the fields of the class and not just those written in the scene, and runs
            // after the filling.
            for (const FieldInfo& f : c.cls->fields)
                if (f.label) f.label(component, f.name.c_str());
        }
    }

    // A call with a target is tied to one component now. A call without one gets an empty id and
    // its class instead, so that the living instance is looked up when the call is made.
    auto bind = [&](const ScenePlan::Call& call) {
        if (call.target.empty()) return BoundCall{{}, call.op, call.arg, call.cls};
        return BoundCall{ctx.component(call.target, *call.cls), call.op, call.arg};
    };
    // Comes last, as binding needs the component ids. o.button and o.slider can be used unasked:
    // the plan has calls only where readObject also set the part.
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const auto& p = plan.objects[i];
        SceneObject& o = *engine.find(ids[i]);
        for (const auto& call : p.buttonCalls)
            o.button->calls.push_back(bind(call));
        for (const auto& call : p.sliderCalls)
            o.slider->onChange.push_back(bind(call));
        // Started after this object's calls are bound, when the components of the whole scene
        // already have their fields.
        if (o.sound && o.sound->playOnStart) o.sound->play();
    }
    return created;
}

}  // namespace vexa
