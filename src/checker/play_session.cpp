#include "checker/play_session.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "checker/shown_buttons.hpp"
#include "platform/scene_fader.hpp"
#include "platform/store/memory_store.hpp"
#include "state/auto_save.hpp"
#include "world/caption_vexa.hpp"
#include "world/close_up_table.hpp"
#include "world/view_at.hpp"

namespace vexa::checker {

namespace {
// Waiting steps: a timer of the game runs in its order whatever the step, and a quarter
// second keeps the waits short.
constexpr std::int64_t kWaitTicks = SteppedClock::kTicksPerSecond / 4;
// Longer than any timer of the play scene (the sequence's 7 s, an ending's fade).
constexpr double kMaxSettleSeconds = 60;
}  // namespace

PlaySession::PlaySession(const std::filesystem::path& assets) {
    auto clock = std::make_unique<SteppedClock>();
    clock_ = clock.get();
    EngineConfig config;
    config.assetsDir = assets;
    config.clock = std::move(clock);
    config.store = std::make_unique<MemoryStore>();
    config.quietLog = true;
    engine_ = std::make_unique<Engine>(std::move(config));
}

PlaySession::~PlaySession() = default;

void PlaySession::bind() {
    // Nothing in the play scene or the endings reads the store back (only the title and
    // the splash do), so the saves after every move would only cost time: the check goes
    // without them.
    if (Component* save = engine_->findFirstActive<AutoSave>())
        engine_->destroyComponent(save->id());
    scene_ = bindScene(*engine_);
    currentValid_ = false;
    if (Component* fader = engine_->findFirstActive<SceneFader>()) fader_ = fader->id();
}

bool PlaySession::inPlayScene() const {
    return engine_->currentScene() == kPlayScene && engine_->find(scene_.moves);
}

bool PlaySession::startNewGame(std::string& problem) {
    if (!engine_->boot()) {
        problem = "the boot scene does not load";
        return false;
    }
    engine_->runFrame();
    if (!reloadPlayScene()) {
        problem = std::string("the scene \"") + kPlayScene + "\" does not load";
        return false;
    }
    try {
        plan_ = readScene(engine_->catalog().fileOf(kPlayScene), Registry::global());
        for (const ScenePlan::PlannedObject& o : plan_.objects)
            if (o.parent < 0) planRoots_.push_back(o.name);
    } catch (const DataError& e) {
        problem = e.what();
        return false;
    }
    // The two windows a new game opens with, closed by their own buttons.
    ShownButtonFinder finder;
    std::vector<ShownButton> shown;
    for (std::string_view op : {"CloseStory", "CloseHowtoplay"}) {
        finder.find(*engine_, hitSnapshot(), shown);
        for (const ShownButton& s : shown) {
            const int b = scene_.buttonAt(s.id);
            if (b < 0 || scene_.buttons[std::size_t(b)].calls.empty() ||
                scene_.buttons[std::size_t(b)].calls.front().op != op)
                continue;
            if (tap(b, s.x, s.y)) {
                settle();
                openingTaps_.push_back(b);
            }
            break;
        }
    }
    newGame_ = capture();
    return true;
}

bool PlaySession::reloadPlayScene() {
    if (!engine_->loadScene(kPlayScene)) return false;
    engine_->runFrame();
    bind();
    return !scene_.moves.empty();
}

// The play scene's objects made again from the plan read once, while the play scene is still
// the current one (its main handler ended without the ending scene loading).
bool PlaySession::rebuildPlayScene() {
    // The ending's fade goes with its fader; a new one takes its place.
    if (Component* fader = engine_->find(fader_)) {
        const ObjectId holder = fader->objectId();
        engine_->destroyComponent(fader_);
        engine_->addComponent(holder, Registry::global().of<SceneFader>());
    }
    const std::vector<ObjectId> roots = engine_->roots();
    for (ObjectId root : roots)
        if (const SceneObject* o = engine_->find(root);
            o && std::find(planRoots_.begin(), planRoots_.end(), o->name) != planRoots_.end())
            engine_->destroyObject(root);
    const std::vector<ComponentId> created = instantiateScene(*engine_, plan_);
    engine_->runCreationSteps(created);
    engine_->runFrame();
    bind();
    return !scene_.moves.empty();
}

void PlaySession::restore(const PlayState& state) {
    endedIn_.clear();
    if (!inPlayScene()) {
        if (engine_->currentScene() == kPlayScene && !planRoots_.empty())
            rebuildPlayScene();
        else
            reloadPlayScene();
    }
    checker::restore(*engine_, scene_, state);
}

PlayState PlaySession::capture() {
    PlayState s;
    capture(s);
    return s;
}

void PlaySession::capture(PlayState& s) {
    checker::capture(*engine_, scene_, s);
    if (!endedIn_.empty()) s.scene = endedIn_;
    if (!s.handlersAlive || s.scene != kPlayScene) {
        // After an ending only the flags and the scene count.
        s.objects.clear();
        s.keypads.clear();
        s.dials.clear();
        s.handlersAlive = false;
    }
}

bool PlaySession::tap(int button, float x, float y) {
    if (buttonAt(x, y) != button) return false;
    lastButton_ = button;
    currentValid_ = false;  // the press may move what decides hits
    return engine_->pressButton(scene_.buttons[std::size_t(button)].id);
}

const std::vector<HitTarget>& PlaySession::hitSnapshot() {
    // What the hit test sees is decided by the objects game code moves or hides: one walk of
    // the scene per arrangement of them serves every later tap on it, also after the scene
    // is rebuilt, since the same plan gives the same buttons in the same order.
    const std::uint64_t key = screenHash(*engine_, scene_);
    if (currentValid_ && key == currentKey_) return current_;
    if (hits_.size() > kHitSnapshots) hits_.clear();
    auto [it, fresh] = hits_.try_emplace(key);
    if (fresh) {
        engine_->hitTargets(current_);
        // Taps land on screen, so what lies wholly off it never answers one.
        const float w = engine_->catalog().design.width, h = engine_->catalog().design.height;
        for (const HitTarget& t : current_)
            if (std::abs(t.x) * 2 <= w + t.width && std::abs(t.y) * 2 <= h + t.height)
                it->second.push_back({scene_.buttonAt(t.id), t.x, t.y, t.width, t.height});
    }
    current_.clear();
    for (const HitCell& c : it->second)
        current_.push_back({c.button >= 0 ? scene_.buttons[std::size_t(c.button)].id : ObjectId{},
                            c.x, c.y, c.width, c.height});
    currentKey_ = key;
    currentValid_ = true;
    return current_;
}

int PlaySession::buttonAt(float x, float y) {
    const int hit = scene_.buttonAt(engine_->topmostIn(hitSnapshot(), x, y));
    if (verifyHits && hit != scene_.buttonAt(engine_->objectAt(x, y)))
        throw std::logic_error("check-level: a hit-test snapshot disagrees with the scene at " +
                               std::to_string(x) + ", " + std::to_string(y));
    return hit;
}

bool PlaySession::busy() {
    if (engine_->pendingCallCount() > 0) return true;
    if (auto* fader = static_cast<SceneFader*>(engine_->find(fader_)); fader && fader->fading())
        return engine_->currentScene() == kPlayScene;
    if (!engine_->tweens().any()) return false;
    for (ObjectId id : scene_.tracked)
        if (engine_->tweens().moving(id)) return true;
    return false;
}

double PlaySession::settle() {
    const double start = engine_->time();
    const bool ended = engine_->currentScene() == kPlayScene && !engine_->find(scene_.moves);
    if (ended && shortEndings && lastButton_ >= 0 &&
        std::size_t(lastButton_) < endingOfButton_.size() &&
        !endingOfButton_[std::size_t(lastButton_)].empty()) {
        endedIn_ = endingOfButton_[std::size_t(lastButton_)];
        return 0;
    }
    clock_->setStep(SteppedClock::kFrameTicks);
    engine_->runFrame();
    if (afterFrame) afterFrame();
    clock_->setStep(kWaitTicks);
    while (engine_->currentScene() == kPlayScene && busy() &&
           engine_->time() - start < kMaxSettleSeconds) {
        engine_->runFrame();
        if (afterFrame) afterFrame();
    }
    clock_->setStep(SteppedClock::kFrameTicks);
    // A caption would go after a few seconds: the player has read it and waits no longer.
    if (engine_->currentScene() == kPlayScene)
        for (ComponentId id : scene_.captions)
            if (auto* caption = static_cast<CaptionVexa*>(engine_->find(id))) caption->Hide();
    if (ended && lastButton_ >= 0 && engine_->currentScene() != kPlayScene) {
        if (endingOfButton_.size() <= std::size_t(lastButton_))
            endingOfButton_.resize(std::size_t(lastButton_) + 1);
        endingOfButton_[std::size_t(lastButton_)] = engine_->currentScene();
    }
    return engine_->time() - start;
}

std::string PlaySession::firstErrorSince(std::size_t mark) const {
    const auto& lines = engine_->log().lines();
    for (std::size_t i = mark; i < lines.size(); ++i)
        if (lines[i].level == LogLevel::Error) return lines[i].text;
    return {};
}

int shownView(Engine& engine, const SceneBinding& scene) {
    const SceneObject* panel = engine.find(scene.roomPanel);
    if (!panel) return 0;
    return viewAt(panel->localPosition).value_or(0);
}

int shownCloseUp(Engine& engine, const SceneBinding& scene) {
    const SceneObject* panel = engine.find(scene.itemPanel);
    if (!panel) return -1;
    const Vec3 p = panel->localPosition;
    const float k = p.x / 2500.0f;
    if (p.y != 0 || p.z != 0 || k != std::floor(k) || k < 0 || k >= float(kCloseUpCount)) return -1;
    return int(k);
}

}  // namespace vexa::checker
