/*
 * Translates SDL events into pointer presses, focus keys, designer keys, pausing and quitting.
 * handle() takes one event at a time; mouse and finger both drive the single pointer_, after the
 * letterbox has turned window positions into design coordinates. finger_ holds the id of the
 * finger that plays, negative for none. Window and app events go through toBackground(), which
 * drops repeats before they reach the engine.
 */
#include "platform/sdl/input.hpp"

#include <SDL.h>

#include <optional>

#include "platform/engine.hpp"

namespace vexa::sdl {

namespace {

// The keys that play the game (FocusKey); Escape is the phone's back key.
std::optional<FocusKey> focusKeyOf(SDL_Keycode key, Uint16 mod) {
    // SDL numbers the keys 1 to 9 in a row, so SDLK_3 is 2 past SDLK_1 and gives the second value
    // after Digit1. FocusKey must keep its digits in the same order. Zero is left to the switch
    // because on the keypad its code comes after 9, not before 1.
    if (key >= SDLK_1 && key <= SDLK_9) return FocusKey(int(FocusKey::Digit1) + (key - SDLK_1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return FocusKey(int(FocusKey::Digit1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_TAB:
            return (mod & KMOD_SHIFT) ? FocusKey::Previous : FocusKey::Next;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            return FocusKey::Activate;
        case SDLK_LEFT:
            return FocusKey::Left;
        case SDLK_RIGHT:
            return FocusKey::Right;
        case SDLK_DOWN:
            return FocusKey::Down;
        case SDLK_m:
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return FocusKey::Menu;
        case SDLK_0:
        case SDLK_KP_0:
            return FocusKey::Digit0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return FocusKey::Back;
        default:
            return std::nullopt;
    }
}

}  // namespace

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
            // Mouse positions are scaled by pointScale before the letterbox sees them: at a scale
            // of 2, x = 300 becomes 600. When toDesign gives no point, the press is dropped.
            if (auto p =
                    box.toDesign({float(e.button.x) * pointScale, float(e.button.y) * pointScale}))
                pointer_.press(*p);
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so hovering does not move the
            // pointer.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
            // Unlike a press, a move always yields a point, so a drag goes on when it leaves the
            // area where presses are accepted.
            pointer_.move(box.toDesignAnywhere(
                {float(e.motion.x) * pointScale, float(e.motion.y) * pointScale}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer_.release();
            break;
        case SDL_FINGERDOWN:
            if (finger_ >= 0) break;  // one finger plays at a time
            // Claimed even if the press below is dropped: until this finger lifts, another one
            // cannot press. The motion and lift of other fingers fail the id comparison in the
            // cases below.
            finger_ = e.tfinger.fingerId;
            // SDL gives finger positions as fractions of the window, so they are multiplied by its
            // size and need no pointScale: 0.5 in a window 1080 wide is 540.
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
            // Frees the slot, so that the next finger to touch down can play.
            finger_ = -1;
            pointer_.release();
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated key-down events; without the repeat test, holding F1 or F5
            // would trigger its action again and again.
            if (!e.key.repeat && e.key.keysym.sym == SDLK_F1)
                pressDesignerKey(engine_, DesignerKey::Overlay);
            if (!e.key.repeat && e.key.keysym.sym == SDLK_F5)
                pressDesignerKey(engine_, DesignerKey::Reload);
            // Only Tab and Shift+Tab act on repeats, so holding them walks on through the focus.
            // The other keys act once per physical press, so that holding Enter does not activate
            // something several times.
            if (auto key = focusKeyOf(e.key.keysym.sym, e.key.keysym.mod);
                key && (!e.key.repeat || *key == FocusKey::Next || *key == FocusKey::Previous))
                engine_.focus().press(*key);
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
                    // From here on, a hidden report counts as leaving the game.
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
        // The phone's counterparts of minimising and restoring. They share background_ with the
        // window events, so a move reported both ways still pauses or resumes the engine once.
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
