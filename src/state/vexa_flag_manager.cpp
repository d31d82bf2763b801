#include "state/vexa_flag_manager.hpp"

namespace vexa {

namespace {
// The managers keep the first copy; a later scene's copy goes away as a whole object.
template <class T>
void keepFirstObject(T& self) {
    if (T::Instance().id() == self.id())
        self.engine().markSurvivesLoads(self.objectId());
    else
        self.destroyObject();
}
}  // namespace

void vexaFlagManager::ResetFlags() {
    flags = std::vector<bool>(flags.size(), false);
}
void vexaFlagManager::onCreate() {
    keepFirstObject(*this);
}

void GdManager::ResetFlags() {
    flags = std::vector<bool>(flags.size(), false);
}
void GdManager::onCreate() {
    keepFirstObject(*this);
}

VEXA_COMPONENT(vexaFlagManager) {
    c.doc("The game's whole progress: 256 flags; one for the whole run.");
    c.op(VEXA_MEMBER(ResetFlags));
}

VEXA_COMPONENT(GdManager) {
    c.doc("A small second table of flags read from the store at the splash; entry 2 skips an ad.");
    c.field(VEXA_MEMBER(flags)).op(VEXA_MEMBER(ResetFlags));
}

}  // namespace vexa
