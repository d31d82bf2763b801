/*
 * Adds the script check that the room panel rests on a given view. The argument is checked while
 * the action is built; the component and its panel are looked up only when the action runs, so it
 * sees the scene of that moment.
 */
#include "world/script_verbs.hpp"

#include "platform/engine.hpp"
#include "platform/script/script_verbs.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_at.hpp"
#include "world/view_table.hpp"

namespace vexa {

namespace {

std::string vec(const Vec3& v) {
    return scriptVector(v.x, v.y, v.z);
}

ScriptAction expectView(const ScriptArgs& a) {
    a.expectCount(1);
    const int view = a.integerIn(0, "the view", 1, kViewCount);
    return [view](ScriptContext& ctx) {
        const std::string expected = "view " + std::to_string(view) + " " + vec(viewPosition(view));
        auto* moves = ctx.engine().findFirstActive<MovesVexa>();
        if (!moves) return ctx.fail(expected, "no active MovesVexa");
        if (!moves->PanelRooms.valid()) return ctx.fail(expected, "MovesVexa.PanelRooms not set");
        const Vec3 at = moves->PanelRooms->localPosition;
        std::string found = vec(at);
        // The found text names a view only if the panel rests on one; between views it gives just
        // the position.
        if (auto shown = viewAt(at)) found += ", view " + std::to_string(*shown);
        ctx.check(restsOnView(at, view), expected, found);
    };
}

}  // namespace

void registerWorldScriptVerbs(ScriptVerbs& verbs) {
    verbs.add("expect view", "expect view N", expectView);
}

}  // namespace vexa
