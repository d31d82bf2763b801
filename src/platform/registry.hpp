#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/call_arg.hpp"
#include "platform/component.hpp"
#include "platform/field_codec.hpp"
#include "platform/registration.hpp"

namespace vexa {

// A mistake in the registration code itself (a name given twice), found when the
// registration list runs.
class RegistrationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const CallArg&)> call;
};

struct FieldInfo {
    std::string name;
    std::string type;  // for messages and docs: "int", "object reference", ...
    // Fills the field from scene data; with a null target it only checks the value.
    std::function<void(Component*, const nlohmann::json&, const FieldContext&)> fill;
    std::function<nlohmann::json(const Component&)> dump;
    // Names the reference for missing-reference lines; empty for plain values.
    std::function<void(Component&, const char*)> label;
    // The object a reference field points at; empty for plain values.
    std::function<ObjectId(const Component&)> objectOf;
};

struct ClassInfo {
    std::string name;
    std::string doc;  // what the class is for, in one line
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool singleInstance = false;  // derives from SingleInstance
    // Whether it has a start or frame step (or a due time of its own): the engine's per-frame
    // walks pass over the many that only hold data, such as the accessibility names.
    bool steps = true;

    const FieldInfo* field(std::string_view fieldName) const;
    const MethodInfo* method(std::string_view methodName) const;

private:
    friend class Registry;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> methodIndex_;
    void index();
};

template <class T>
class ClassBuilder;

// Every component class, each registered once by the game's list (registerGameComponents),
// each described next to its definition (VEXA_COMPONENT). A name registered twice is an
// error, so a list runs once per registry.
class Registry {
public:
    // The registry that engines, scene loads and play scripts read.
    static Registry& global();

    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    template <class T>
    const ClassInfo& of() const {
        const ClassInfo* info = find(std::type_index(typeid(T)));
        if (!info)
            throw DataError(std::string("class not registered (is registerGameComponents "
                                        "called?): ") +
                            typeid(T).name());
        return *info;
    }
    // Sorted by name.
    std::vector<const ClassInfo*> all() const;

    // Registers T as its VEXA_COMPONENT describes it; T's header declares that with
    // VEXA_DECLARE_COMPONENT(T).
    template <class T>
    void add() {
        registerComponent(*this, ComponentType<T>{});
    }
    // What VEXA_COMPONENT's registration does: builds T's description and adds it.
    template <class T>
    void define(const char* name, const std::function<void(ClassBuilder<T>&)>& describe);
    // Throws RegistrationError, leaving the registry as it was, when the class's name is
    // taken, the class declares a field or an operation twice, or its purpose is not one
    // line.
    void add(std::unique_ptr<ClassInfo> info);

private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

namespace detail {
template <class Arg>
struct ArgTraits;
template <>
struct ArgTraits<void> {
    static constexpr ArgKind kind = ArgKind::None;
};
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int get(const CallArg& a) { return static_cast<int>(std::get<double>(a)); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float get(const CallArg& a) { return static_cast<float>(std::get<double>(a)); }
};
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool get(const CallArg& a) { return std::get<double>(a) != 0.0; }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::Text;
    static const std::string& get(const CallArg& a) { return std::get<std::string>(a); }
};
}  // namespace detail

// The one description of a component class: its fields in declared order and its
// operations, each callable by name.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // What the class is for, in one line: the names are the game's own and seldom say it.
    ClassBuilder& doc(std::string purpose) {
        info_.doc = std::move(purpose);
        return *this;
    }

    // Members may be declared in a base class of T (a family sharing one implementation).
    template <class V, class Base>
    ClassBuilder& field(std::string name, V Base::*member) {
        static_assert(std::is_base_of_v<Base, T>);
        using Codec = FieldCodec<V>;
        FieldInfo f;
        f.name = std::move(name);
        f.type = Codec::typeName();
        f.fill = [member](Component* target, const nlohmann::json& value, const FieldContext& ctx) {
            if (target)
                Codec::fill(static_cast<T*>(target)->*member, value, ctx);
            else
                Codec::check(value, ctx);
        };
        f.dump = [member](const Component& c) {
            return Codec::dump(static_cast<const T&>(c).*member);
        };
        if constexpr (Codec::isReference) {
            f.label = [member](Component& c, const char* label) {
                Codec::setLabel(static_cast<T&>(c).*member, label);
            };
            f.objectOf = [member](const Component& c) {
                return Codec::objectOf(static_cast<const T&>(c).*member);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class Base>
    ClassBuilder& op(std::string name, void (Base::*method)()) {
        static_assert(std::is_base_of_v<Base, T>);
        return add(std::move(name), ArgKind::None,
                   [method](Component& c, const CallArg&) { (static_cast<T&>(c).*method)(); });
    }
    template <class A, class Base>
    ClassBuilder& op(std::string name, void (Base::*method)(A)) {
        static_assert(std::is_base_of_v<Base, T>);
        using Arg = std::remove_cvref_t<A>;
        return add(std::move(name), detail::ArgTraits<Arg>::kind,
                   [method](Component& c, const CallArg& a) {
                       (static_cast<T&>(c).*method)(detail::ArgTraits<Arg>::get(a));
                   });
    }
    // Operations that a table generates (numbered families) rather than one member each.
    ClassBuilder& op(std::string name, std::function<void(T&)> body) {
        return add(
            std::move(name), ArgKind::None,
            [body = std::move(body)](Component& c, const CallArg&) { body(static_cast<T&>(c)); });
    }

private:
    ClassBuilder& add(std::string name, ArgKind kind,
                      std::function<void(Component&, const CallArg&)> call) {
        info_.methods.push_back({std::move(name), kind, std::move(call)});
        return *this;
    }
    ClassInfo& info_;
};

// Specialised once per class by VEXA_COMPONENT; `Self` names the class inside the body.
template <class T>
struct Describe {
    using Self = T;
    static void run(ClassBuilder<T>& c);
};

template <class T>
void Registry::define(const char* name, const std::function<void(ClassBuilder<T>&)>& describe) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = std::type_index(typeid(T));
    info->singleInstance = std::is_base_of_v<SingleInstance, T>;
    using Step = void (Component::*)();
    info->steps = !std::is_same_v<decltype(&T::onStart), Step> ||
                  !std::is_same_v<decltype(&T::onFrame), Step> ||
                  !std::is_same_v<decltype(&T::nextChangeDue), double (Component::*)() const>;
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    ClassBuilder<T> builder(*info);
    describe(builder);
    add(std::move(info));
}

}  // namespace vexa

// Describes a component class next to its definition, inside namespace vexa, and defines
// the registration that Registry::add<T>() runs:
//   VEXA_COMPONENT(MovesVexa) { c.field(VEXA_MEMBER(PanelRooms)).op(VEXA_MEMBER(Save)); }
#define VEXA_COMPONENT(T)                                          \
    template <>                                                    \
    void Describe<T>::run(ClassBuilder<T>&);                       \
    void registerComponent(Registry& registry, ComponentType<T>) { \
        registry.define<T>(#T, &Describe<T>::run);                 \
    }                                                              \
    template <>                                                    \
    void Describe<T>::run(ClassBuilder<T>& c)

// The member's name as text and its pointer, so that each name is written once.
#define VEXA_MEMBER(member) #member, &Self::member

// Inside a class whose private operations are registered.
#define VEXA_REGISTERED(T) friend struct Describe<T>
