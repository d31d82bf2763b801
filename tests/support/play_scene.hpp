/*
 * Puts a test into the running play scene and gives it short ways to the moving component, the
 * flags, the two panel positions and the sounds played. The helpers look components up afresh on
 * each call, so they hold no pointers across scene changes.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "state/vexa_flag_manager.hpp"
#include "support/engine_fixture.hpp"
#include "world/moves_vexa.hpp"

namespace vexa::test {

// The bundled play scene, loaded after the boot scene, one frame run so start steps ran.
class PlaySceneTest : public EngineTest {
protected:
    PlaySceneTest() {
        engine().boot();
        engine().loadScene("vexaroom1");
        engine().runFrame();
        // Sounds made while the scenes load are skipped, so the first effects() call reports only
        // the test's own.
        soundMark_ = engine().soundEvents().size();
    }

    MovesVexa& moves() { return *engine().findFirstActive<MovesVexa>(); }
    template <class T>
    T& first() {
        return *engine().findFirstActive<T>();
    }
    std::vector<bool>& flags() { return flagStore(); }
    void setFlags(std::initializer_list<int> set) {
        for (int k : set)
            flags()[std::size_t(k)] = true;
    }
    float roomX() { return moves().PanelRooms->localPosition.x; }
    float itemsX() { return moves().PanelItems->localPosition.x; }

    // Sound-effect numbers played since the last call.
    std::vector<int> effects() {
        std::vector<int> out;
        const auto& events = engine().soundEvents();
        for (std::size_t i = soundMark_; i < events.size(); ++i)
            if (events[i].kind == SoundEvent::Kind::OneShot) out.push_back(events[i].effect);
        soundMark_ = events.size();
        return out;
    }

private:
    // Index of the first sound event not yet reported; effects() moves it to the end of the list.
    std::size_t soundMark_ = 0;
};

}  // namespace vexa::test
