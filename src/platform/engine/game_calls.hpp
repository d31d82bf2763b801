#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/call_arg.hpp"
#include "platform/engine/object_table.hpp"
#include "platform/log.hpp"
#include "platform/registry.hpp"

namespace vexa {

// Every entry into game code goes through here: an error is logged as one line naming the
// component and what was called, and the game goes on.
class GameCalls {
public:
    GameCalls(ObjectTable& objects, Log& log) : objects_(objects), log_(log) {}

    template <class F>
    bool guarded(const Component* c, std::string_view what, F&& f) noexcept {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            report(c, what, e);
        } catch (...) {
            report(c, what, std::runtime_error("unknown error"));
        }
        return false;
    }

    // Calls a live component's operation, checking the argument against the operation.
    // Inline: a tap on a button comes this way.
    bool call(Component& target, const MethodInfo& op, const CallArg& arg) {
        if (!objects_.find(target.id())) return false;
        return guarded(&target, op.name, [&] {
            if (!argFits(op.arg, arg))
                throw DataError(std::string("expects ") + argKindName(op.arg) + " argument");
            op.call(target, arg);
        });
    }
    // Resolves the operation by name; an unknown name is an error line.
    bool call(Component& target, std::string_view op, const CallArg& arg);
    // The operation, or null after an error line; `purpose` ends that line (may be empty).
    const MethodInfo* method(const Component& target, std::string_view op,
                             std::string_view purpose) const;
    // A button's or a slider's call; a target that has ended (a removed duplicate, a
    // finished ending) ignores it.
    void callBound(const BoundCall& bound, const CallArg& arg) {
        if (Component* c = targetOf(bound)) call(*c, *bound.op, arg);
    }
    // The component a bound call reaches now; null (with the single-instance lookup's line
    // when found by class) when there is none.
    Component* targetOf(const BoundCall& bound) const {
        if (!bound.byClass) return objects_.find(bound.target);
        return livingInstance(*bound.byClass);
    }

    void report(const Component* c, std::string_view what, const std::exception& e);
    // The line that closes a run of failures already reported once.
    void reportRepeats(const Component& c, std::string_view what, std::uint32_t more);

private:
    Component* livingInstance(const ClassInfo& cls) const;

    ObjectTable& objects_;
    Log& log_;
};

}  // namespace vexa
