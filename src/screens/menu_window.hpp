#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// The play scene's panels over the game world: story, how to play, menu, links, hints and
// the back-to-title confirmation. Panels are only ever moved, never hidden; their positions
// are the whole state. The menu also saves the game and opens the maker's links.
class MovesWindowVexa final : public Component {
public:
    ObjectRef storywindow;
    ObjectRef seikou;  // the "saved" notice, shown and hidden by activation
    // In its place when a save fails: one child per kind of problem, named as
    // saveProblemName says, so that the player is told the truth in their language.
    ObjectRef NotSaved;
    ObjectRef Howto;
    ObjectRef Menuwindow;
    ObjectRef SNSwindow;
    ObjectRef HINTwindow;
    ObjectRef TITLEBACKWINDOW;

    void onStart() override;
    void Save();
};
VEXA_DECLARE_COMPONENT(MovesWindowVexa);

}  // namespace vexa
