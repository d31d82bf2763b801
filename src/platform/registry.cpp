/*
 * Stores the descriptions of component classes and looks them up by name or C++ type. A
 * description enters through Registry::add, which checks it, builds its operation index and only
 * then takes it over; the finds scan the stored list. Unknown names and types give null, except in
 * classInfoFor, which throws. The argument helpers match a call's value against the kind an
 * operation declares.
 */
#include "platform/registry.hpp"

#include <algorithm>
#include <cmath>

namespace vexa {

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// Finds nothing until index() has run. The map holds positions in methods, so after that methods
// must not be reordered or shortened.
const MethodInfo* ClassInfo::method(std::string_view methodName) const {
    auto it = methodIndex_.find(methodName);
    return it == methodIndex_.end() ? nullptr : &methods[it->second];
}

void ClassInfo::index() {
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (fields[j].name == fields[i].name)
                throw RegistrationError(name + " declares field " + fields[i].name + " twice");
    methodIndex_.clear();
    for (std::size_t i = 0; i < methods.size(); ++i) {
        if (!methodIndex_.emplace(methods[i].name, i).second)
            throw RegistrationError(name + " declares operation " + methods[i].name + " twice");
    }
}

Registry& Registry::global() {
    static Registry registry;
    return registry;
}

const ClassInfo* Registry::find(std::string_view name) const {
    for (const auto& c : classes_)
        if (c->name == name) return c.get();
    return nullptr;
}

const ClassInfo* Registry::find(std::type_index type) const {
    for (const auto& c : classes_)
        if (c->type == type) return c.get();
    return nullptr;
}

std::vector<const ClassInfo*> Registry::all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& c : classes_)
        out.push_back(c.get());
    std::sort(out.begin(), out.end(),
              [](const ClassInfo* a, const ClassInfo* b) { return a->name < b->name; });
    return out;
}

void Registry::add(std::unique_ptr<ClassInfo> info) {
    if (find(info->name))
        throw RegistrationError("component class " + info->name + " registered twice");
    // A type stored under two names would let the search by type reach only the first.
    if (const ClassInfo* same = find(info->type))
        throw RegistrationError("component class " + same->name + " registered twice, again as " +
                                info->name);
    if (info->doc.find('\n') != std::string::npos)
        throw RegistrationError("component class " + info->name +
                                ": its purpose (.doc) must be one line");
    // Must come before the push_back: it throws on a duplicate name, and info is then destroyed
    // with the list untouched.
    info->index();
    // Each description has its own allocation, so pointers handed out earlier stay valid when the
    // vector grows.
    classes_.push_back(std::move(info));
}

const ClassInfo& classInfoFor(std::type_index type) {
    const ClassInfo* info = Registry::global().find(type);
    if (!info) throw DataError(std::string("class not registered: ") + type.name());
    return *info;
}

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no";
        case ArgKind::Int:
            return "an integer";
        case ArgKind::Float:
            return "a number";
        case ArgKind::Bool:
            return "a true/false";
        case ArgKind::Text:
            return "a text";
    }
    return "?";
}

bool argFits(ArgKind kind, const CallArg& arg) {
    switch (kind) {
        case ArgKind::None:
            return std::holds_alternative<std::monostate>(arg);
        case ArgKind::Int:
            // Numbers travel as double, so a whole value is told by its floor: 3.0 fits, 2.5 does
            // not.
            return std::holds_alternative<double>(arg) &&
                   std::get<double>(arg) == std::floor(std::get<double>(arg));
        case ArgKind::Float:
        // A true/false also arrives as a number; ArgTraits reads anything but 0 as true.
        case ArgKind::Bool:
            return std::holds_alternative<double>(arg);
        case ArgKind::Text:
            return std::holds_alternative<std::string>(arg);
    }
    return false;
}

}  // namespace vexa
