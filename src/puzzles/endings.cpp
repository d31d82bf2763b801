/*
 * Adds the two ending operations to MovesVexa and lists the views they can show, both handed out
 * through kEndingHandlers. The first ending is checked against its flag and falls back to a view;
 * the second starts without a condition here.
 */
#include "puzzles/endings.hpp"

#include "platform/scene_fader.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/moves_vexa.hpp"

namespace vexa {

namespace {

struct Ending {
    Se sound;
    const char* scene;
    float interval;
};

constexpr Ending kFirst{Se::EndingReal, "vexaending1", 4.0f};
constexpr Ending kSecond{Se::EndingEarly, "vexaending2", 3.0f};

void reach(MovesVexa& m, const Ending& ending) {
    playSE(ending.sound);
    SceneFader::Instance()->LoadScene(ending.scene, ending.interval);
    m.destroySelf();
}

constexpr int kNotYetView = 74;

void describe(ClassBuilder<MovesVexa>& c) {
    c.op("GameEnding1", [](MovesVexa& m) {
        if (!flagStore()[flag::FirstEnding]) {
            m.showView(kNotYetView);
            return;
        }
        reach(m, kFirst);
    });
    c.op("GameEnding2", [](MovesVexa& m) { reach(m, kSecond); });
}

// Has to agree with describe: GameEnding1 shows a view only when its flag is unset, and
// GameEnding2 shows none.
void listShows(std::vector<HandlerShows>& out) {
    out.push_back({"GameEnding1", {kNotYetView}, {}});
    out.push_back({"GameEnding2", {}, {}});
}

}  // namespace

const HandlerTable kEndingHandlers{describe, listShows};

}  // namespace vexa
