/*
 * Builds the error lines for calls into components, and resolves operations by name and instances
 * by class. A call by name looks the operation up, then goes to the inline call that checks the
 * target and the argument; an exception caught there comes back to report() as one line.
 */
#include "platform/engine/game_calls.hpp"

#include <string>

#include "platform/registry.hpp"
#include "platform/scene_loader_near_name.hpp"

namespace vexa {

// A null component leaves out the class and the path; otherwise the line reads like "Door.open:
// reason (on Hall/Door)".
void GameCalls::report(const Component* c, std::string_view what, const std::exception& e) {
    std::string line;
    if (c) {
        line += c->className();
        line += '.';
    }
    line += what;
    line += ": ";
    line += e.what();
    if (c) line += " (on " + objects_.pathOf(c->objectId()) + ")";
    log_.error(line);
}

void GameCalls::reportRepeats(const Component& c, std::string_view what, std::uint32_t more) {
    std::string line(c.className());
    line += '.';
    line += what;
    line += " failed " + std::to_string(more) + (more == 1 ? " more time" : " more times");
    line += " (on " + objects_.pathOf(c.objectId()) + ")";
    log_.error(line);
}

// When the name is unknown, method() has already logged it; a target that is gone gives false with
// no line.
bool GameCalls::call(Component& target, std::string_view opName, const CallArg& arg) {
    const MethodInfo* op = method(target, opName, "");
    return op && call(target, *op, arg);
}

const MethodInfo* GameCalls::method(const Component& target, std::string_view opName,
                                    std::string_view purpose) const {
    if (const MethodInfo* op = target.classInfo().method(opName)) return op;
    std::string line(target.className());
    line += " has no operation ";
    line += opName;
    if (!purpose.empty()) {
        line += ' ';
        line += purpose;
    }
    NearName near(opName);
    for (const MethodInfo& op : target.classInfo().methods)
        near.consider(op.name);
    line += near.suggestion();
    log_.error(line);
    return nullptr;
}

Component* GameCalls::livingInstance(const ClassInfo& cls) const {
    Component* found = objects_.findFirstActive(cls);
    if (!found) log_.error(cls.name + "is nothing");
    return found;
}

}  // namespace vexa
