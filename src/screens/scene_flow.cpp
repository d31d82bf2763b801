/*
 * Carries the program from boot through splash to title with delayed calls, and runs the small
 * loading and network signs. The two scene movers each schedule one method in onStart, which asks
 * the shared SceneFader for the next scene. The signs work per frame instead, and their
 * nextChangeDue tells when the picture will next differ.
 */
#include "screens/scene_flow.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/scene_fader.hpp"
#include "state/save_game.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa {

void IniMove::onStart() {
    invoke("Go2", 3.0);
}
void IniMove::Go2() {
    SceneFader::Instance()->LoadScene("splash", 0);
}

void splashMove::onStart() {
    // The table is read at the start of the splash, so it is filled well before Go1 asks for the
    // title.
    readGdTable(engine().store(), GdManager::Instance()->flags);
    invoke("Go1", 4.0);
}
void splashMove::Go1() {
    SceneFader::Instance()->LoadScene("vexatitle", 0);
}

void load_icon::onStart() {
    rotateAngle = 0;
    rotateSpeed = 80;
}

void load_icon::onFrame() {
    rotateAngle += float(engine().deltaTime()) * float(rotateSpeed);
    object().rotation = {0, 0, rotateAngle};
}

// The icon turns in every frame, so its next change is due now.
double load_icon::nextChangeDue() const {
    return engine().time();
}

// The object is looked up once while it is still active and kept by id, since a search among
// active objects would no longer find it after it is hidden.
void nowload::onStart() {
    SceneObject* found = engine().findActiveByName("NowLoading");
    loadingImg.reset(found ? found->id() : ObjectId{});
}

void nowload::onFrame() {
    time += float(engine().deltaTime());
    if (Del_time < time) loadingImg->setActive(false);
}

double nowload::nextChangeDue() const {
    const SceneObject* shown = engine().find(loadingImg.id());
    if (!shown || !shown->activeSelf()) return kNeverDue;
    // With Del_time 3 and 1.5 seconds counted at clock 10, the change is due at 11.5; an overdue
    // one is due now, not in the past.
    return engine().time() + std::max(0.0, double(Del_time) - double(time));
}

void NowNetwork::onStart() {
    nextTime = float(engine().time());
}

void NowNetwork::onFrame() {
    // The sign is looked up only once a switch is due and the flag is set, so a scene without it
    // raises no error while the flag is clear.
    if (!(float(engine().time()) > nextTime && flagStore()[flag::NetworkIndicator])) return;
    SceneObject* indicator = engine().findActiveByName("on1");
    if (!indicator || !indicator->image) throw MissingReference("missing reference on1");
    indicator->image->enabled = !indicator->image->enabled;
    nextTime += interval;
}

double NowNetwork::nextChangeDue() const {
    return flagStore()[flag::NetworkIndicator] ? double(nextTime) : kNeverDue;
}

VEXA_COMPONENT(IniMove) {
    c.doc("The boot scene: moves on to the splash after 3 seconds.");
    c.op(VEXA_MEMBER(Go2));
}
VEXA_COMPONENT(splashMove) {
    c.doc(
        "The splash: reads the GdManager table from the store and moves on to the title after 4 "
        "seconds.");
    c.op(VEXA_MEMBER(Go1));
}
VEXA_COMPONENT(load_icon) {
    c.doc("Spins a loading icon at 80 degrees per second.");
}
VEXA_COMPONENT(nowload) {
    c.doc("Hides the loading screen (NowLoading) after Del_time seconds.");
    c.field(VEXA_MEMBER(Del_time));
}
VEXA_COMPONENT(NowNetwork) {
    c.doc("Blinks the network sign (on1) every interval seconds while flag 0 is set.");
    c.field(VEXA_MEMBER(interval));
}

}  // namespace vexa
