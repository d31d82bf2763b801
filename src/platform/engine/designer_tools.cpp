/*
 * Turns a designer's key press into its effect on the engine: flipping the overlay flag or
 * reloading the scene.
 */
#include "platform/engine/designer_tools.hpp"

#include "platform/engine.hpp"

namespace vexa {

void pressDesignerKey(Engine& engine, DesignerKey key) {
    switch (key) {
        case DesignerKey::Overlay:
            engine.designer().overlay = !engine.designer().overlay;
            break;
        case DesignerKey::Reload:
            engine.reloadScene();
            break;
    }
}

}  // namespace vexa
