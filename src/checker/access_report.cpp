/*
 * Gathers, over repeated look calls, the tappable things without a name and the screens without a
 * description, then turns them into report lines. Both collections are sets, so something met on
 * many screens is reported once, in sorted order.
 */
#include "checker/access_report.hpp"

#include "world/close_up_table.hpp"

namespace vexa::checker {

void AccessReport::look(PlaySession& session) {
    Engine& engine = session.engine();
    FocusModel& focus = engine.focus();
    focus.update();
    for (const Focusable& item : focus.items())
        if (item.name.empty()) unnamed_.insert(engine.pathOf(item.id));
    if (!focus.description().empty()) return;
    // The first match takes the blank description: a close-up before the view, and the scene
    // itself when neither is shown.
    if (const int k = shownCloseUp(engine, session.scene()); k >= 0)
        undescribed_.insert("close-up " + closeUpName(k));
    else if (const int v = shownView(engine, session.scene()); v > 0)
        undescribed_.insert("view " + std::to_string(v));
    else
        undescribed_.insert("the screen of " + engine.currentScene());
}

std::string AccessReport::lines() const {
    if (!failed())
        return "access: every thing that takes a tap has a name, every view and close-up a "
               "description\n";
    std::string out;
    for (const std::string& path : unnamed_)
        out += "access: " + path + " takes a tap but has no name\n";
    for (const std::string& place : undescribed_)
        out += "access: " + place + " has no description\n";
    return out;
}

}  // namespace vexa::checker
