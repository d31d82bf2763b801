#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "world/handler_table.hpp"

namespace vexa {

// The timed sequence: once per game it shows view 58, hides nine overlays one after
// another over five seconds and ends on view 57 after seven.
class VexaAmime1 final : public Component {
public:
    ObjectRef PanelRooms;
    ObjectRef PANEL1, PANEL2, PANEL3, PANEL4, PANEL5, PANEL6, PANEL7, PANEL8, PANEL9;

    void Anime1();
    void hidePanel(int step);  // mo1 … mo9
    void mo10();
    void STAGE058();
    void STAGE057();
};
VEXA_DECLARE_COMPONENT(VexaAmime1);

// The views Anime1 shows.
ClassShows vexaAmime1Shows();

}  // namespace vexa
