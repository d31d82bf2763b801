#include "platform/sdl/input.hpp"

#include <SDL.h>

#include "platform/engine.hpp"

namespace vexa::sdl {

void SdlInput::toBackground(bool away) {
    // Minimising and hiding both report a move; the game hears of each move once.
    if (away == background_) return;
    background_ = away;
    engine_.setPaused(away);
}

void SdlInput::handle(const SDL_Event& e, const draw::Letterbox& box, float pointScale) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events too; their mouse copies are left out.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (auto p =
                    box.toDesign({float(e.button.x) * pointScale, float(e.button.y) * pointScale}))
                pointer_.press(*p);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
            pointer_.move(box.toDesignAnywhere(
                {float(e.motion.x) * pointScale, float(e.motion.y) * pointScale}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer_.release();
            break;
        case SDL_FINGERDOWN:
            if (finger_ >= 0) break;  // one finger plays at a time
            finger_ = e.tfinger.fingerId;
            if (auto p = box.toDesign(
                    {e.tfinger.x * float(box.windowWidth), e.tfinger.y * float(box.windowHeight)}))
                pointer_.press(*p);
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId != finger_) break;
            pointer_.move(box.toDesignAnywhere(
                {e.tfinger.x * float(box.windowWidth), e.tfinger.y * float(box.windowHeight)}));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId != finger_) break;
            finger_ = -1;
            pointer_.release();
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && e.key.keysym.sym == SDLK_F1)
                pressDesignerKey(engine_, DesignerKey::Overlay);
            if (!e.key.repeat && e.key.keysym.sym == SDLK_F5)
                pressDesignerKey(engine_, DesignerKey::Reload);
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                engine_.pressBack();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // Going to another window is not leaving the game: focus is left alone.
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    toBackground(true);
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    // SDL may report the window hidden while it opens it.
                    if (shown_) toBackground(true);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    shown_ = true;
                    toBackground(false);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    minimised_ = false;
                    toBackground(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    engine_.quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            toBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            toBackground(false);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            engine_.quit();
            break;
        default:
            break;
    }
}

}  // namespace vexa::sdl
