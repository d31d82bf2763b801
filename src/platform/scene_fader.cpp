#include "platform/scene_fader.hpp"

#include <algorithm>

#include "platform/single_instance.hpp"

namespace vexa {

namespace {
ComponentId gFader;
}

ComponentRef<SceneFader> SceneFader::Instance() {
    static const ClassInfo& cls = Registry::global().of<SceneFader>();
    ComponentRef<SceneFader> ref(lookUpSingleInstance(gFader, cls));
    ref.setLabel("SceneFader.Instance");
    return ref;
}

void SceneFader::onCreate() {
    if (Instance().id() == id()) {
        fades_.reserve(4);
        engine().markSurvivesLoads(objectId());
    } else {
        destroySelf();
    }
}

void SceneFader::LoadScene(const std::string& scene, float interval) {
    fades_.push_back({scene, std::max(interval, 0.0f), 0, false, engine().frameCount(), 0});
}

// The engine has logged why the scene did not load. The caller may have ended its own
// component on asking (a title button, an ending), which would leave nothing to tap under the
// cover: the scene still loaded is loaded afresh, once, before the fade-in shows it.
void SceneFader::recoverFailedLoad(Fade& fade) {
    fade.checked = true;
    if (engine().loadCount() != fade.loadsBefore) return;
    const std::string current = engine().currentScene();
    if (current.empty()) return;
    engine().log().error("SceneFader: \"" + fade.scene + "\" did not load; \"" + current +
                         "\" is loaded again");
    engine().requestLoad(current);
}

double SceneFader::nextChangeDue() const {
    return fades_.empty() ? kNeverDue : engine().time();
}

void SceneFader::onFrame() {
    const double dt = engine().deltaTime();
    for (Fade& fade : fades_) {
        if (engine().frameCount() == fade.requestFrame) continue;  // t is 0 in the frame asked
        fade.t += dt;
        const double ratio = fade.interval > 0 ? std::min(fade.t / fade.interval, 1.0) : 1.0;
        if (!fade.loaded) {
            fade.opacity = float(ratio);
            if (fade.t > fade.interval) {
                fade.loadsBefore = engine().loadCount();
                engine().requestLoad(fade.scene);
                fade.loaded = true;
                fade.t = 0;
                fade.opacity = 1;  // the new scene starts under a fully black overlay
            }
        } else {
            if (!fade.checked) recoverFailedLoad(fade);
            fade.opacity = float(1.0 - ratio);
            if (fade.t > fade.interval) fade.opacity = -1;  // finished
        }
    }
    std::erase_if(fades_, [](const Fade& f) { return f.opacity < 0; });
    opacity_ = 0;
    for (const Fade& fade : fades_)
        opacity_ = std::max(opacity_, fade.opacity);
}

VEXA_COMPONENT(SceneFader) {
    c.doc("Fades to black, loads the next scene and fades back in; one for the whole run.");
}

}  // namespace vexa
