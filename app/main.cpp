#include <cstdio>

#include "platform/engine.hpp"
#include "platform/scene_fader.hpp"

int main() {
    vexa::EngineConfig config;
    config.assetsDir = VEXA_ASSETS_DIR;
    vexa::Engine engine(std::move(config));
    engine.boot();
    engine.runFrames(2);
    vexa::SceneFader::Instance()->LoadScene("vexaroom1", 0);
    engine.runFrames(3);
    auto* panel = engine.find(engine.findByPath("Canvas/PanelRooms"));
    std::printf("scene %s panel %p\n", engine.currentScene().c_str(), (void*)panel);
    engine.tap(540 + 460, 960 + 700);
    std::printf("x=%f\n", panel->localPosition.x);
    return 0;
}
