/*
 * Hands the state components, the two flag managers among them, to the given registry in one call;
 * a further component of this group is added here.
 */
#include "game_components.hpp"
#include "platform/registry.hpp"
#include "state/auto_save.hpp"
#include "state/bgm_manager_vexa.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

void registerStateComponents(Registry& registry) {
    registry.add<vexaFlagManager>();
    registry.add<GdManager>();
    registry.add<vexaAudioManager>();
    registry.add<BgmManagerVexa>();
    registry.add<Se_goVexa>();
    registry.add<Se_go2Vexa>();
    registry.add<AutoSave>();
}

}  // namespace vexa
