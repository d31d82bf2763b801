#pragma once

#include <set>
#include <string>

#include "checker/play_session.hpp"

namespace vexa::checker {

// What a player who cannot see would miss: every thing that takes a tap with no name, and
// every view or close-up with no description, over the screens the search reaches
// (ExploreOptions::onScreen), in the focus model's own words (Engine::focus).
class AccessReport {
public:
    void look(PlaySession& session);
    bool failed() const { return !unnamed_.empty() || !undescribed_.empty(); }
    // One line per thing and screen, or one line saying all are named; the lines start "access:".
    std::string lines() const;

private:
    std::set<std::string> unnamed_;      // object paths
    std::set<std::string> undescribed_;  // "view 12", "close-up ITEM3_1"
};

}  // namespace vexa::checker
