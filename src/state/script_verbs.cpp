/*
 * Adds the script verbs that set, check and print flags. Each works in two stages: a parser checks
 * the arguments and captures them in an action, and the action looks up the live manager when it
 * runs. Bad arguments therefore show up at parsing, while a missing manager shows up only when the
 * step is carried out.
 */
#include "state/script_verbs.hpp"

#include "platform/script/script_verbs.hpp"
#include "state/flag_index.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {

// The table of a live singleton, or a failure of `expected` naming the one missing.
template <class Manager>
std::vector<bool>* table(ScriptContext& ctx, const std::string& expected, const char* name) {
    auto manager = Manager::Instance();
    if (!manager.valid()) {
        ctx.fail(expected, std::string("no ") + name);
        return nullptr;
    }
    // Points into the manager's own vector, so a write through it changes the live table. Each
    // action asks again when it runs instead of keeping the pointer from parsing.
    return &manager->flags;
}

ScriptAction setFlag(const ScriptArgs& a) {
    a.expectCount(2);
    const int index = a.integerIn(0, "the flag", 0, flag::kCount - 1);
    const bool value = a.boolean(1);
    return [index, value](ScriptContext& ctx) {
        const std::string expected = "flag " + std::to_string(index) + " to set";
        if (auto* flags = table<vexaFlagManager>(ctx, expected, "vexaFlagManager"))
            (*flags)[std::size_t(index)] = value;
    };
}

template <class Manager>
ScriptVerbParser expectEntry(const char* what, const char* manager, int count) {
    // Copies the two pointers, not their text, so both strings must outlive the verb; the literals
    // passed at registration do.
    return [=](const ScriptArgs& a) -> ScriptAction {
        a.expectCount(2);
        const int index = a.integerIn(0, (std::string("the ") + what).c_str(), 0, count - 1);
        const bool value = a.boolean(1);
        return [=](ScriptContext& ctx) {
            // The parentheses make a std::string first; adding " " straight to what would add two
            // char pointers, which does not compile.
            const std::string expected =
                what + (" " + std::to_string(index)) + " " + scriptBool(value);
            auto* flags = table<Manager>(ctx, expected, manager);
            if (!flags) return;
            // The parser's limit can be larger than the table: "expect gd 5 true" parses, but with
            // a table of 3 entries it must fail here instead of reading past the end.
            if (std::size_t(index) >= flags->size())
                return ctx.fail(expected, std::string(manager) + " holding " +
                                              std::to_string(flags->size()) + " entries");
            const bool now = (*flags)[std::size_t(index)];
            ctx.check(now == value, expected, scriptBool(now));
        };
    };
}

ScriptAction printFlags(const ScriptArgs& a) {
    a.expectCount(0);
    return [](ScriptContext& ctx) {
        auto manager = vexaFlagManager::Instance();
        if (!manager.valid()) return ctx.print("flags: no vexaFlagManager");
        std::string set;
        // Each number brings its own leading space, so flags 3 and 20 print as "flags set: 3 20".
        for (std::size_t i = 0; i < manager->flags.size(); ++i)
            if (manager->flags[i]) set += " " + std::to_string(i);
        ctx.print("flags set:" + (set.empty() ? std::string(" none") : set));
    };
}

}  // namespace

void registerStateScriptVerbs(ScriptVerbs& verbs) {
    verbs.add("set flag", "set flag K true|false", setFlag);
    verbs.add("expect flag", "expect flag K true|false",
              expectEntry<vexaFlagManager>("flag", "vexaFlagManager", flag::kCount));
    // The table's length is the scene's; any index a key could name is accepted here.
    verbs.add("expect gd", "expect gd K true|false",
              expectEntry<GdManager>("gd", "GdManager", 1000));
    verbs.add("print flags", "print flags", printFlags);
}

}  // namespace vexa
