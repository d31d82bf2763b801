#pragma once

#include <string>
#include <vector>

#include "platform/engine.hpp"

namespace vexa::checker {

// One call of a button, as the scene names it.
struct ButtonCall {
    std::string cls;
    std::string op;
    std::string arg;  // the text argument, if any
};

// A button of the loaded scene. Indices into SceneBinding::buttons are stable across
// reloads of the same scene, so moves can be stored by index.
struct ButtonInfo {
    ObjectId id;
    std::string path;
    std::vector<ButtonCall> calls;
    bool level = false;  // calls one of the game world's components
    int lock = -1;       // index into SceneBinding::locks when it is a lock's control
    int slot = 0;        // 1..10 for the bar's slot buttons
    // Calls only operations that read nothing: show-view and close-up operations, the
    // close button (which clears any selection itself) and the second ending. A selection
    // before it changes nothing it does.
    bool readsNothing = false;
    // Calls a use handler or a close-up opener: the only operations that read the selection.
    bool readsSelection = false;
    bool inRoom = false;  // on a view of the room panel; others ignore which view is shown
    bool closesCloseUp = false;
    bool opensCloseUp = false;  // the bar's close-up opener
};

enum class LockKind { Keypad, Dials };

struct LockInfo {
    ComponentId id;
    LockKind kind = LockKind::Keypad;
    std::string cls;
    std::string answerText;            // keypad: its code
    std::vector<int> answerDials;      // dials: one value per dial
    int values = 0;                    // dials: values per dial
    std::string blank;                 // keypad: the display when the scene started
    std::vector<int> keyButtons;       // keypad: digit buttons; dials: dial buttons in order
    std::vector<std::string> keyArgs;  // keypad: what each digit button enters
    int enterButton = -1;              // keypad: enter; dials: the answer button
};

// What the checker needs to know of the play scene, looked up once per load: the objects
// that game code can move or hide (every object a component's reference field names), the
// buttons and what they call, and the locks with their answers.
struct SceneBinding {
    std::vector<ComponentId> components;  // in scene order
    std::vector<std::string> classNames;  // of the components, in the same order
    std::vector<ObjectId> tracked;
    // By tracked object: it or something under it can catch a finger, so its position and
    // state decide which buttons are on screen.
    std::vector<bool> decidesHits;
    std::vector<ButtonInfo> buttons;
    std::vector<LockInfo> locks;
    ComponentId moves;  // MovesVexa
    ObjectId roomPanel, itemPanel;
    std::size_t roomIndex = 0, itemIndex = 0;  // of the panels in `tracked`
    std::vector<ComponentId> captions;         // CaptionVexa: a line that goes by itself
    std::vector<int> buttonOfObject;           // by object slot index, -1 when none

    int buttonAt(ObjectId id) const {
        if (id.index >= buttonOfObject.size()) return -1;
        const int b = buttonOfObject[id.index];
        return b >= 0 && buttons[std::size_t(b)].id == id ? b : -1;
    }
};

// Reads the binding from the engine's current scene. Call it right after the scene loaded
// and its first frame ran, while the locks still show their starting displays.
SceneBinding bindScene(Engine& engine);

// The class names of the game world's components: buttons that call them are explored.
bool isLevelClass(std::string_view cls);

}  // namespace vexa::checker
