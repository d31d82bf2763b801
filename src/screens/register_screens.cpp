/*
 * Hands the screen component types to a Registry, one add call per type. What a component exposes
 * is described elsewhere, as Share does in the VEXA_COMPONENT block beside its code.
 */
#include "game_components.hpp"
#include "platform/registry.hpp"
#include "screens/dialogs.hpp"
#include "screens/dim_without_save.hpp"
#include "screens/ending_screen.hpp"
#include "screens/hint_window.hpp"
#include "screens/large_text.hpp"
#include "screens/menu_window.hpp"
#include "screens/save_notice.hpp"
#include "screens/scene_flow.hpp"
#include "screens/share.hpp"
#include "screens/small_displays.hpp"
#include "screens/title.hpp"

namespace vexa {

// A further screen component needs its header included above as well as a line here; the entries
// are types, so a misspelt one fails to compile.
void registerScreenComponents(Registry& registry) {
    registry.add<IniMove>();
    registry.add<splashMove>();
    registry.add<load_icon>();
    registry.add<nowload>();
    registry.add<NowNetwork>();
    registry.add<MovesTitleVexa>();
    registry.add<DimWithoutSave>();
    registry.add<TitleDaiarogu>();
    registry.add<Daiarogu>();
    registry.add<MovesWindowVexa>();
    registry.add<LargeTextVexa>();
    registry.add<SavingOffVexa>();
    registry.add<HintsVexa>();
    registry.add<MoveEndVexa>();
    registry.add<Share>();
    registry.add<Tenmetsu>();
    registry.add<FillImageScript>();
    registry.add<TextLocalizer>();
}

}  // namespace vexa
