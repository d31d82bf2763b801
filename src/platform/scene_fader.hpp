#pragma once

#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// Fades to black, loads a scene, fades back in. The caller's request returns at once; the
// load happens when the fade-out has run its interval. A scene that fails to load is logged
// and the scene still loaded is loaded again under the cover, so that the fade-in shows a
// screen whose buttons work. A single instance survives loads.
class SceneFader final : public Component, public SingleInstance {
public:
    static ComponentRef<SceneFader> Instance();

    void LoadScene(const std::string& scene, float interval);

    // Opacity of the black overlay drawn over everything, 0 when no fade runs.
    float overlayOpacity() const { return opacity_; }
    bool fading() const { return !fades_.empty(); }

    void onCreate() override;
    void onFrame() override;

private:
    struct Fade {
        std::string scene;
        float interval;
        double t = 0;
        bool loaded = false;
        std::uint64_t requestFrame;
        float opacity = 0;
        std::uint64_t loadsBefore = 0;  // the engine's load count when the load was asked
        bool checked = false;           // whether the load's outcome has been looked at
    };
    void recoverFailedLoad(Fade& fade);
    std::vector<Fade> fades_;
    float opacity_ = 0;
};
VEXA_DECLARE_COMPONENT(SceneFader);

}  // namespace vexa
