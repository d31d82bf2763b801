/*
 * Tells the draw list which pictures are likely to be needed soon. In the play scene, recognised
 * by an active MovesVexa, it follows the visible buttons' calls to a room view or an item close-up
 * and lists the pictures found there. Elsewhere it lists what the next scene will show, worked out
 * from that scene's plan and cached until another load. Nothing here changes the scene; it only
 * reads objects and adds to the list.
 */
#include "screens/view_lookahead.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.hpp"
#include "platform/scene_loader.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_table.hpp"

namespace vexa {

namespace {

// 27 for "STAGE027"; 0 for anything else.
int stageView(std::string_view op) {
    constexpr std::string_view prefix = "STAGE";
    // The length must be exact, so "STAGE27" and "STAGE0270" both give 0.
    if (op.size() != prefix.size() + 3 || !op.starts_with(prefix)) return 0;
    int view = 0;
    for (char ch : op.substr(prefix.size())) {
        if (ch < '0' || ch > '9') return 0;
        // For "027" the value goes 0, 2, 27.
        view = view * 10 + (ch - '0');
    }
    // Zero can mean "no view" because views count from 1; "STAGE000" therefore also ends up as no
    // view.
    return view >= 1 && view <= kViewCount ? view : 0;
}

// Walks down the tree, leaving out inactive children with all they hold. The starting object's own
// active state is not tested, so a close-up that is still switched off is listed too.
void addPictures(Engine& engine, const SceneObject& o, draw::DrawList& list) {
    if (o.image && o.image->enabled)
        list.addUpcoming(o.image->picture, o.size.width, o.size.height);
    for (ObjectId child : o.children())
        if (const SceneObject* c = engine.find(child); c && c->activeSelf())
            addPictures(engine, *c, list);
}

const SceneObject* viewObject(Engine& engine, const SceneObject& rooms, int view) {
    // A view's object sits opposite the view's position: if viewPosition gives x = -1500, the
    // child at local x 1500 is the match. The comparison is exact, so a child placed even slightly
    // off is not found.
    const float x = -viewPosition(view).x;
    for (ObjectId child : rooms.children())
        if (const SceneObject* c = engine.find(child); c && c->localPosition.x == x) return c;
    return nullptr;
}

const SceneObject* namedChild(Engine& engine, const SceneObject* parent, std::string_view name) {
    // Accepting a null parent lets the caller pass on an item panel that was not found.
    if (!parent) return nullptr;
    for (ObjectId child : parent->children())
        if (const SceneObject* c = engine.find(child); c && c->name == name) return c;
    return nullptr;
}

// The pictures the scene after this one in the catalog's order shows on screen when it
// starts (boot, splash, title, play scene follow each other so), read from its plan.
struct UpcomingPicture {
    std::string name;
    float width, height;
};

// The pictures on screen when the scene `name` starts, from its checked plan.
std::vector<UpcomingPicture> startingPictures(Engine& engine, const std::string& name) {
    std::vector<UpcomingPicture> out;
    const std::shared_ptr<const ScenePlan> plan = engine.scenePlan(name);
    if (!plan) return out;
    const Size2 screen = engine.catalog().design;
    struct Placed {
        float x = 0, y = 0;
        bool active = true;
    };
    std::vector<Placed> placed(plan->objects.size());
    // One pass is enough as long as parents come before their children in the plan, because a
    // child adds its offset to its parent's finished position. A negative parent index marks a
    // root, which starts from 0, 0 and active; an inactive parent makes its whole branch inactive.
    for (std::size_t i = 0; i < plan->objects.size(); ++i) {
        const ScenePlan::PlannedObject& o = plan->objects[i];
        const Placed parent = o.parent >= 0 ? placed[std::size_t(o.parent)] : Placed{};
        placed[i] = {parent.x + o.position.x, parent.y + o.position.y, parent.active && o.active};
        // Centre distances are doubled to avoid halving the sizes. On a screen 1000 wide, a
        // picture 200 wide counts while its centre is less than 600 from the middle; at exactly
        // 600 the edges only touch and it does not.
        const bool seen = std::abs(placed[i].x) * 2 < screen.width + o.size.width &&
                          std::abs(placed[i].y) * 2 < screen.height + o.size.height;
        if (placed[i].active && seen && o.image && o.image->enabled)
            out.push_back({o.image->picture, o.size.width, o.size.height});
    }
    return out;
}

// The pictures the scene after this one in the catalog's order shows on screen when it
// starts (boot, splash, title, play scene follow each other so). Worked out once per scene
// load, not in every frame: that would read the plan's file times and allocate.
void lookAheadToNextScene(Engine& engine, draw::DrawList& list) {
    static const Engine* forEngine = nullptr;
    static std::uint64_t forLoad = 0;
    static std::vector<UpcomingPicture> pictures;
    // The cached list belongs to one engine and one load count; a change in either rebuilds it. It
    // is cleared first, so the last scene, or one absent from the catalog, offers nothing.
    if (forEngine != &engine || forLoad != engine.loadCount()) {
        forEngine = &engine;
        forLoad = engine.loadCount();
        pictures.clear();
        const std::vector<std::string>& scenes = engine.catalog().scenes;
        auto at = std::find(scenes.begin(), scenes.end(), engine.currentScene());
        if (at != scenes.end() && ++at != scenes.end()) pictures = startingPictures(engine, *at);
    }
    for (const UpcomingPicture& p : pictures)
        list.addUpcoming(p.name, p.width, p.height);
}

}  // namespace

void lookAheadFromButtons(Engine& engine, draw::DrawList& list) {
    auto* moves = engine.findFirstActive<MovesVexa>();
    if (!moves) return;
    const SceneObject* rooms = engine.find(moves->PanelRooms.id());
    const SceneObject* items = engine.find(moves->PanelItems.id());
    if (!rooms) return;
    const Size2 screen = engine.catalog().design;
    engine.eachActive([&](ObjectId, const SceneObject& o, Vec3 at) {
        // The same overlap test as for planned scenes, here on the live position, so buttons on
        // panels moved off the screen add nothing.
        const bool seen = std::abs(at.x) * 2 < screen.width + o.size.width &&
                          std::abs(at.y) * 2 < screen.height + o.size.height;
        if (seen && o.button && o.button->interactable) {
            for (const BoundCall& call : o.button->calls) {
                if (!call.op) continue;
                const std::string_view op = call.op->name;
                // Stage names are tried first; any other operation counts only if a child of the
                // item panel bears its name.
                if (const int view = stageView(op)) {
                    if (const SceneObject* v = viewObject(engine, *rooms, view))
                        addPictures(engine, *v, list);
                } else if (const SceneObject* closeUp = namedChild(engine, items, op)) {
                    addPictures(engine, *closeUp, list);
                }
            }
        }
    });
}

void lookAhead(Engine& engine, draw::DrawList& list) {
    if (engine.findFirstActive<MovesVexa>())
        lookAheadFromButtons(engine, list);
    else
        lookAheadToNextScene(engine, list);
}

}  // namespace vexa
