#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "checker/play_state.hpp"
#include "checker/scene_binding.hpp"
#include "checker/stepped_clock.hpp"
#include "platform/engine.hpp"
#include "platform/scene_loader.hpp"

namespace vexa::checker {

inline constexpr const char* kPlayScene = "vexaroom1";

// One headless engine on the checker's clock, booted, with the play scene bound. Taps go
// through the engine's hit test; after each one the game settles as a waiting player's
// would: frames run until no delayed call is pending, no tracked object slides and no fade
// runs.
class PlaySession {
public:
    explicit PlaySession(const std::filesystem::path& assets);
    ~PlaySession();

    Engine& engine() { return *engine_; }
    SteppedClock& clock() { return *clock_; }
    const SceneBinding& scene() const { return scene_; }

    // A new game in the play scene with the story and how-to-play windows closed, the way
    // `expect`-checked scripts start (`load vexaroom1`, then the two close buttons). False,
    // with the reason in `problem`, when the scene does not load.
    bool startNewGame(std::string& problem);
    // Loads the play scene again after it ended (an ending); flags survive in the store.
    bool reloadPlayScene();
    bool inPlayScene() const;

    PlayState capture();
    void capture(PlayState& out);  // reusing what `out` holds
    // Restores the state, reloading the play scene first if it has ended.
    void restore(const PlayState& state);

    // Presses what the hit test finds at the point, if that is the button; false otherwise.
    bool tap(int button, float x, float y);
    // The button (index) the engine's hit test finds at a point, or -1, over a snapshot of
    // the current arrangement of the objects that decide hits. With verifyHits every answer
    // is compared with a fresh walk of the scene.
    int buttonAt(float x, float y);
    // The snapshot buttonAt answers from: the catchers that reach the screen, in drawing
    // order; those that are no button have no id.
    const std::vector<HitTarget>& hitSnapshot();
    bool verifyHits = false;
    // Runs frames until the game is quiet; returns the simulated seconds it took.
    double settle();
    // Runs after every frame that tap and settle run (views shown in passing are seen).
    std::function<void()> afterFrame;
    // Once a button has ended the game and its ending scene has loaded, the same button
    // ending it again is taken to lead to the same scene (an ending's scene is fixed by its
    // operation): its fade is not waited for, and the play scene is rebuilt in place.
    bool shortEndings = true;
    // The game was ended so by the last tap, and the play scene is not rebuilt yet.
    bool endedShort() const { return !endedIn_.empty(); }

    // Error lines logged since the given count of log lines.
    std::size_t logSize() const { return engine_->log().lines().size(); }
    std::string firstErrorSince(std::size_t mark) const;

    // The new-game state, as startNewGame left it.
    const PlayState& newGame() const { return newGame_; }
    // The buttons that close the story and how-to-play windows, in the order tapped.
    const std::vector<int>& openingTaps() const { return openingTaps_; }

private:
    void bind();
    bool busy();
    bool rebuildPlayScene();

    SteppedClock* clock_ = nullptr;
    static constexpr std::size_t kHitSnapshots = 1 << 16;

    std::unique_ptr<Engine> engine_;
    SceneBinding scene_;
    struct HitCell {
        int button;  // in scene_.buttons, -1 for a catcher that is no button
        float x, y, width, height;
    };
    std::unordered_map<std::uint64_t, std::vector<HitCell>> hits_;
    std::vector<HitTarget> current_;
    std::uint64_t currentKey_ = 0;
    bool currentValid_ = false;
    PlayState newGame_;
    std::vector<int> openingTaps_;
    ComponentId fader_;
    ScenePlan plan_;
    std::vector<std::string> planRoots_;
    int lastButton_ = -1;
    std::vector<std::string> endingOfButton_;
    std::string endedIn_;  // the ending scene a short ending stands for
};

// The view the room panel shows and the close-up the item panel shows, 0 and -1 for none.
int shownView(Engine& engine, const SceneBinding& scene);
int shownCloseUp(Engine& engine, const SceneBinding& scene);

}  // namespace vexa::checker
