#include "screens/dim_without_save.hpp"

#include "platform/engine.hpp"
#include "state/save_game.hpp"

namespace vexa {

// A save writes every flag's key in one group, so the first one stands for all.
void DimWithoutSave::onStart() {
    Dim->setActive(!engine().store().hasKey(saveKey(0)));
}

VEXA_COMPONENT(DimWithoutSave) {
    c.doc("Dims the title's Continue button while no saved game is kept.");
    c.field(VEXA_MEMBER(Dim));
}

}  // namespace vexa
