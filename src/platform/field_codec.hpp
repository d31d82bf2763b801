/*
 * Turns JSON values into typed component fields and back, with one FieldCodec specialization per
 * field type. Each has a check that tests a value without keeping it, a fill that stores it and a
 * dump that writes it out. Plain values are converted directly, while references go through a
 * FieldContext that turns a path into an id. Lists apply the codec of their element type to each
 * entry, so they can be nested.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handles.hpp"
#include "platform/refs.hpp"

namespace vexa {

struct ClassInfo;

// Resolves the object paths that scene data gives for reference fields. While a scene is
// checked, the ids are placeholders; only existence and parts are checked.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // `part` is null, or the name of a part the object must have ("text", ...).
    virtual ObjectId object(std::string_view path, const char* part) const = 0;
    // The class is passed along so that the path can be resolved to a component of that type on
    // the object.
    virtual ComponentId component(std::string_view path, const ClassInfo& cls) const = 0;
    virtual std::string pathOf(ObjectId id) const = 0;
};

const ClassInfo& classInfoFor(std::type_index type);

// How each field type is read from scene data. Errors throw DataError with what was wrong;
// the loader adds the file and the place.
template <class V, class Enable = void>
struct FieldCodec;

// Shared base of the plain types. Its check runs the type's own fill on a throwaway value, so
// checking and filling cannot come to differ.
template <class V>
struct PlainCodec {
    static constexpr bool isReference = false;
    static void check(const nlohmann::json& value, const FieldContext& ctx) {
        V scratch{};
        FieldCodec<V>::fill(scratch, value, ctx);
    }
    static nlohmann::json dump(const V& v) { return v; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
    static const char* typeName() { return "boolean"; }
    static void fill(bool& out, const nlohmann::json& v, const FieldContext&) {
        // No conversion is made from other kinds: 1 or "true" is refused.
        if (!v.is_boolean()) throw DataError("expected true or false");
        out = v.get<bool>();
    }
};

template <>
struct FieldCodec<int> : PlainCodec<int> {
    static const char* typeName() { return "integer"; }
    static void fill(int& out, const nlohmann::json& v, const FieldContext&) {
        // Tests how the number is written, not its value: 3 passes, 3.0 is refused.
        if (!v.is_number_integer()) throw DataError("expected an integer");
        out = v.get<int>();
    }
};

template <>
struct FieldCodec<float> : PlainCodec<float> {
    static const char* typeName() { return "number"; }
    static void fill(float& out, const nlohmann::json& v, const FieldContext&) {
        // Whole numbers pass too, so 2 is read as 2.0; doubles are narrowed to float.
        if (!v.is_number()) throw DataError("expected a number");
        out = v.get<float>();
    }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
    static const char* typeName() { return "text"; }
    static void fill(std::string& out, const nlohmann::json& v, const FieldContext&) {
        if (!v.is_string()) throw DataError("expected a text");
        out = v.get<std::string>();
    }
};

// Null gives an empty id, meaning a reference left unset on purpose. An unknown path or a missing
// part is for the context to report.
inline ObjectId resolveObjectPath(const nlohmann::json& v, const FieldContext& ctx,
                                  const char* part) {
    if (v.is_null()) return {};
    if (!v.is_string()) throw DataError("expected an object path or null");
    return ctx.object(v.get<std::string>(), part);
}

// The path of a referenced object in the running engine, or null.
nlohmann::json dumpObjectId(ObjectId id);

template <>
struct FieldCodec<ObjectRef> {
    static constexpr bool isReference = true;
    static const char* typeName() { return "object reference"; }
    static void fill(ObjectRef& out, const nlohmann::json& v, const FieldContext& ctx) {
        out.reset(resolveObjectPath(v, ctx, nullptr));
    }
    // Resolves and drops the id; what counts is whether resolving throws.
    static void check(const nlohmann::json& v, const FieldContext& ctx) {
        resolveObjectPath(v, ctx, nullptr);
    }
    static nlohmann::json dump(const ObjectRef& r) { return dumpObjectId(r.id()); }
    static ObjectId objectOf(const ObjectRef& r) { return r.id(); }
    static void setLabel(ObjectRef& r, const char* label) { r.setLabel(label); }
};

// PartName serves twice: it is the part the context must find on the object, and the word shown in
// the type name, so "text" gives "text reference".
template <class Part, std::optional<Part> SceneObject::*Slot, const char* PartName>
struct FieldCodec<PartRef<Part, Slot, PartName>> {
    using Ref = PartRef<Part, Slot, PartName>;
    static constexpr bool isReference = true;
    static std::string typeName() { return std::string(PartName) + " reference"; }
    static void fill(Ref& out, const nlohmann::json& v, const FieldContext& ctx) {
        out.reset(resolveObjectPath(v, ctx, PartName));
    }
    static void check(const nlohmann::json& v, const FieldContext& ctx) {
        resolveObjectPath(v, ctx, PartName);
    }
    static nlohmann::json dump(const Ref& r) { return dumpObjectId(r.id()); }
    static ObjectId objectOf(const Ref& r) { return r.id(); }
    static void setLabel(Ref& r, const char* label) { r.setLabel(label); }
};

template <class T>
struct FieldCodec<ComponentRef<T>> {
    static constexpr bool isReference = true;
    static const char* typeName() { return "component reference"; }
    // Shared by fill and check. The component type T is turned into its ClassInfo at run time,
    // since the virtual context cannot take a template argument.
    static ComponentId resolve(const nlohmann::json& v, const FieldContext& ctx) {
        if (v.is_null()) return {};
        if (!v.is_string()) throw DataError("expected an object path or null");
        return ctx.component(v.get<std::string>(), classInfoFor(std::type_index(typeid(T))));
    }
    static void fill(ComponentRef<T>& out, const nlohmann::json& v, const FieldContext& ctx) {
        out.reset(resolve(v, ctx));
    }
    static void check(const nlohmann::json& v, const FieldContext& ctx) { resolve(v, ctx); }
    // Writes the id's index as a number, not a path as the object references do.
    static nlohmann::json dump(const ComponentRef<T>& r) {
        return r.id().empty() ? nlohmann::json(nullptr) : nlohmann::json(r.id().index);
    }
    // A component id alone does not tell its object here, so the answer is empty.
    static ObjectId objectOf(const ComponentRef<T>&) { return {}; }
    static void setLabel(ComponentRef<T>& r, const char* label) { r.setLabel(label); }
};

// Arrays of any of the above; std::vector<bool> is handled by value.
template <class E>
struct FieldCodec<std::vector<E>> {
    static constexpr bool isReference = FieldCodec<E>::isReference;
    // Builds on the element's name, which may be a literal or a std::string; nested lists read
    // "list of list of number".
    static std::string typeName() { return std::string("list of ") + FieldCodec<E>::typeName(); }
    static void fill(std::vector<E>& out, const nlohmann::json& v, const FieldContext& ctx) {
        if (!v.is_array()) throw DataError("expected a list");
        // Filled apart from `out` and moved over at the end, so a bad entry leaves the field's old
        // content whole.
        std::vector<E> items(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            // A separate value is needed because std::vector<bool> hands out proxies, which cannot
            // bind to the bool& that fill takes.
            E item{};
            try {
                FieldCodec<E>::fill(item, v[i], ctx);
            } catch (const DataError& e) {
                // Each level adds its own index, so a fault in a nested list reads "entry 2: entry
                // 0: expected a number".
                throw DataError("entry " + std::to_string(i) + ": " + e.what());
            }
            items[i] = std::move(item);
        }
        out = std::move(items);
    }
    // Goes through fill, so every entry is tested and named in errors the same way; the scratch
    // list and its ids are then dropped.
    static void check(const nlohmann::json& v, const FieldContext& ctx) {
        std::vector<E> scratch;
        fill(scratch, v, ctx);
    }
    static nlohmann::json dump(const std::vector<E>& items) {
        nlohmann::json out = nlohmann::json::array();
        for (const E& item : items)
            out.push_back(FieldCodec<E>::dump(item));
        return out;
    }
    // A list may point at many objects, so no single one is given.
    static ObjectId objectOf(const std::vector<E>&) { return {}; }
    // All entries share the field's label. The body is compiled only where it is called, so lists
    // of plain values, whose codecs have no setLabel, still build.
    static void setLabel(std::vector<E>& items, const char* label) {
        for (auto& item : items)
            FieldCodec<E>::setLabel(item, label);
    }
};

}  // namespace vexa
