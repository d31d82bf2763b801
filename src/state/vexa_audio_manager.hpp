#pragma once

#include <string>
#include <vector>

#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "state/singleton_component.hpp"
#include "state/sound_effect.hpp"

namespace vexa {

// Plays sound effects by number over whatever is playing; survives every scene change.
class vexaAudioManager final : public SingletonComponent<vexaAudioManager> {
public:
    SoundRef SoundSource_SE;
    std::vector<std::string> clip;
    bool se = true;

    void PlaySE(int soundNumber);
    void onCreate() override;
};
VEXA_DECLARE_COMPONENT(vexaAudioManager);

// What every handler does to make a sound: vexaAudioManager.Instance.PlaySE(n).
inline void playSE(Se effect) {
    vexaAudioManager::Instance()->PlaySE(static_cast<int>(effect));
}

}  // namespace vexa
