/*
 * Builds the debug overlay's text from the panels' positions and the flag store, and makes a
 * closure that carries the flags across a reload. Each function looks its component up again when
 * called and adds or returns nothing when none is active.
 */
#include "game_designer_hooks.hpp"

#include <cmath>
#include <optional>

#include "platform/engine.hpp"
#include "state/flag_index.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/close_up_table.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_at.hpp"

namespace vexa {

namespace {

// The close-up the item panel rests on, if any; the closed position is none.
std::optional<int> closeUpAt(const Vec3& at) {
    // Positions are floats, so each axis may be off by less than 0.01: a difference of 0.005
    // matches, one of 0.02 does not. z is not compared.
    for (int k = 0; k < kCloseUpCount; ++k) {
        const Vec3 p = closeUpPosition(k);
        if (std::abs(at.x - p.x) < 0.01f && std::abs(at.y - p.y) < 0.01f) return k;
    }
    return std::nullopt;
}

void appendPanels(Engine& engine, std::string& out) {
    auto* moves = engine.findFirstActive<MovesVexa>();
    if (!moves) return;
    if (moves->PanelRooms.valid()) {
        const auto view = viewAt(moves->PanelRooms->localPosition);
        out += "view ";
        out += view ? std::to_string(*view) : std::string("(between views)");
        out += '\n';
    }
    if (moves->PanelItems.valid()) {
        const auto closeUp = closeUpAt(moves->PanelItems->localPosition);
        out += "close-up ";
        out += closeUp ? std::to_string(*closeUp) + " " + closeUpName(*closeUp)
                       : std::string("(none)");
        out += '\n';
    }
}

void appendFlags(Engine& engine, std::string& out) {
    auto* store = engine.findFirstActive<vexaFlagManager>();
    if (!store) return;
    const std::vector<bool>& flags = store->flags;
    out += "selected item ";
    bool selected = false;
    // Every selected item is listed, not just the first, so a store with two selections shows as
    // "2, 5". The size test keeps a short store from being read past its end.
    for (int item = 1; item <= 10; ++item)
        if (std::size_t(flag::selected(item)) < flags.size() && flags[flag::selected(item)]) {
            out += selected ? ", " : "";
            out += std::to_string(item);
            selected = true;
        }
    if (!selected) out += "(none)";
    out += "\nflags set:";
    bool any = false;
    for (std::size_t k = 0; k < flags.size(); ++k)
        if (flags[k]) {
            out += ' ';
            out += std::to_string(k);
            any = true;
        }
    if (!any) out += " (none)";
    out += '\n';
}

}  // namespace

void describeGameForDesigner(Engine& engine, std::string& out) {
    appendPanels(engine, out);
    appendFlags(engine, out);
}

std::function<void()> keepFlagsForReload(Engine& engine) {
    const auto* store = engine.findFirstActive<vexaFlagManager>();
    // The empty function returned here throws if it is called, so callers must test it first.
    if (!store) return {};
    // The flags are copied now, but the store is kept by id and looked up when the closure runs,
    // so no pointer is held across the reload. The engine is held by reference and must outlive
    // the closure.
    return [&engine, id = store->id(), flags = store->flags] {
        if (auto* now = static_cast<vexaFlagManager*>(engine.find(id))) now->flags = flags;
    };
}

void lendDesignerHooks(EngineServices& services) {
    services.designerFacts = describeGameForDesigner;
    services.keepForReload = keepFlagsForReload;
}

}  // namespace vexa
