/*
 * Turns the loaded scene into flat tables that the checker addresses by index. bindScene first
 * walks the object tree with visit, which gathers components and buttons in scene order; it then
 * goes through the components for the objects they refer to and for the locks, and last matches
 * button calls to those locks. The passes build on each other, so their order matters. Operations
 * are sorted by class and operation name alone, so renaming one changes how its button is classed.
 */
#include "checker/scene_binding.hpp"

#include <algorithm>
#include <array>
#include <variant>

#include "puzzles/dial_lock.hpp"
#include "puzzles/keypad_lock.hpp"
#include "world/moves_vexa.hpp"

namespace vexa::checker {

namespace {

constexpr std::array kLevelClasses{
    std::string_view("MovesVexa"),          std::string_view("ItemWakuVexa"),
    std::string_view("MoveAboutItemsVexa"), std::string_view("Vexabox1Answer"),
    std::string_view("Vexabox2Answer"),     std::string_view("Vexabox3Answer"),
    std::string_view("Vexabox4Answer"),     std::string_view("VexaAmime1")};

// Values per dial: one past each class's last value constant. The answers are the scene's,
// each lock's answer field.
struct DialFacts {
    std::string_view cls;
    int values;
};
const DialFacts kDialFacts[] = {{"Vexabox2Answer", Vexabox2Answer::NUMBER11 + 1},
                                {"Vexabox3Answer", Vexabox3Answer::NUMBER2 + 1},
                                {"Vexabox4Answer", Vexabox4Answer::NUMBER7 + 1}};

// Null for a class without an entry; bindScene then leaves LockInfo::values at 0.
const DialFacts* dialFacts(std::string_view cls) {
    for (const DialFacts& f : kDialFacts)
        if (f.cls == cls) return &f;
    return nullptr;
}

// STAGE001 … STAGE210, ITEM1_1 … ITEM10_12 on either panel's component, ITEM_CLOSE,
// GameEnding2.
bool readsNothing(const ButtonCall& call) {
    const std::string& op = call.op;
    if (call.cls == "ItemWakuVexa") return op == "ITEM_CLOSE";
    if (call.cls != "MovesVexa" && call.cls != "MoveAboutItemsVexa") return false;
    // The way out through the boiler's hatch ends the game whatever the flags say.
    if (call.cls == "MovesVexa" && op == "GameEnding2") return true;
    // STAGE and exactly three digits: STAGE012 passes, STAGE12 fails on its length.
    const bool stage = op.size() == 8 && op.rfind("STAGE", 0) == 0 &&
                       op.find_first_not_of("0123456789", 5) == std::string::npos;
    const auto underscore = op.find('_');
    // In ITEM10_12 the underscore is at 6 and is also the first non-digit from 4 on. In ITEM_CLOSE
    // it is at 4, with no number before it, so the test fails.
    const bool closeUp = op.rfind("ITEM", 0) == 0 && underscore != std::string::npos &&
                         underscore > 4 && op.find_first_not_of("0123456789", 4) == underscore &&
                         op.find_first_not_of("0123456789", underscore + 1) == std::string::npos;
    return stage || closeUp;
}

// Takes names that begin with OpenItem, or with Item, a number and use, as in Item12use. Case
// matters: ITEM3_1 does not match.
bool readsSelection(const ButtonCall& call) {
    const std::string& op = call.op;
    if (op.rfind("OpenItem", 0) == 0) return true;
    if (op.rfind("Item", 0) != 0) return false;
    const auto digitsEnd = op.find_first_not_of("0123456789", 4);
    return digitsEnd > 4 && digitsEnd != std::string::npos && op.compare(digitsEnd, 3, "use") == 0;
}

int slotOf(const ButtonCall& call) {
    // ITEM01waku … ITEM10waku
    if (call.cls != "ItemWakuVexa" || call.op.size() != 10 || call.op.rfind("ITEM", 0) != 0 ||
        call.op.substr(6) != "waku")
        return 0;
    // ITEM07waku gives 7; 0 is kept for a button that is no slot.
    return std::stoi(call.op.substr(4, 2));
}

// Depth first: an object's components and button are recorded before those of its children, so
// indices follow the scene tree. An id that does not resolve ends its branch.
void visit(Engine& engine, ObjectId id, SceneBinding& out) {
    SceneObject* o = engine.find(id);
    if (!o) return;
    for (ComponentId cid : o->components())
        if (Component* c = engine.find(cid)) {
            out.components.push_back(cid);
            out.classNames.emplace_back(c->className());
        }
    if (o->button) {
        ButtonInfo b;
        b.id = id;
        // Starts true only if there are calls, since a button without them would otherwise pass
        // the test below; each call must then keep it true. For readsSelection one matching call
        // is enough.
        b.readsNothing = !o->button->calls.empty();
        b.path = engine.pathOf(id);
        b.inRoom = b.path.rfind("Canvas/PanelRooms/", 0) == 0;
        for (const BoundCall& call : o->button->calls) {
            Component* target = engine.find(call.target);
            ButtonCall c;
            c.cls = target         ? std::string(target->className())
                    : call.byClass ? call.byClass->name
                                   : "(missing)";
            c.op = call.op ? call.op->name : "(none)";
            if (const auto* text = std::get_if<std::string>(&call.arg)) c.arg = *text;
            b.level = b.level || isLevelClass(c.cls);
            b.readsNothing = b.readsNothing && readsNothing(c);
            b.readsSelection = b.readsSelection || readsSelection(c);
            b.closesCloseUp = b.closesCloseUp || (c.cls == "ItemWakuVexa" && c.op == "ITEM_CLOSE");
            b.opensCloseUp = b.opensCloseUp || c.op.rfind("OpenItem", 0) == 0;
            if (!b.slot) b.slot = slotOf(c);
            b.calls.push_back(std::move(c));
        }
        // Gaps are filled with -1, for objects without a button. The value stored is the size
        // before the push below, which is the index this button gets.
        if (id.index >= out.buttonOfObject.size()) out.buttonOfObject.resize(id.index + 1, -1);
        out.buttonOfObject[id.index] = int(out.buttons.size());
        out.buttons.push_back(std::move(b));
    }
    // The children list may not change while game code runs here, but copy to be plain.
    const std::vector<ObjectId> children = o->children();
    for (ObjectId child : children)
        visit(engine, child, out);
}

// It or something under it catches a finger, now or once shown.
bool catchesBelow(const Engine& engine, ObjectId id) {
    const SceneObject* o = engine.find(id);
    if (!o) return false;
    if (o->button || o->slider || (o->image && o->image->blocksTaps)) return true;
    for (ObjectId child : o->children())
        if (catchesBelow(engine, child)) return true;
    return false;
}

}  // namespace

bool isLevelClass(std::string_view cls) {
    return std::find(kLevelClasses.begin(), kLevelClasses.end(), cls) != kLevelClasses.end();
}

SceneBinding bindScene(Engine& engine) {
    SceneBinding out;
    const std::vector<ObjectId> roots = engine.roots();
    for (ObjectId root : roots)
        visit(engine, root, out);

    for (ComponentId cid : out.components) {
        Component* c = engine.find(cid);
        // A caption goes by itself after a few seconds: the checker hides it after each tap,
        // as a waiting player sees it go, and its objects are no part of a state.
        if (c->className() == std::string_view("CaptionVexa")) {
            // Going on here keeps a caption's objects out of tracked, unless another component
            // refers to them too.
            out.captions.push_back(cid);
            continue;
        }
        for (const FieldInfo& f : c->classInfo().fields) {
            if (!f.objectOf) continue;
            const ObjectId target = f.objectOf(*c);
            if (target.empty() || !engine.find(target)) continue;
            // Several components may refer to one object; it is tracked once, at the place where
            // it was first met.
            if (std::find(out.tracked.begin(), out.tracked.end(), target) == out.tracked.end())
                out.tracked.push_back(target);
        }
        // The first MovesVexa in scene order supplies the panels.
        if (auto* moves = dynamic_cast<MovesVexa*>(c); moves && out.moves.empty()) {
            out.moves = cid;
            out.roomPanel = moves->PanelRooms.id();
            out.itemPanel = moves->PanelItems.id();
        }
        if (auto* keypad = dynamic_cast<Vexabox1Answer*>(c)) {
            LockInfo lock;
            lock.id = cid;
            lock.kind = LockKind::Keypad;
            lock.cls = c->className();
            lock.answerText = keypad->answer;
            if (keypad->numText.valid()) lock.blank = keypad->numText->text;
            out.locks.push_back(std::move(lock));
        } else if (auto* dials = dynamic_cast<DialLock*>(c)) {
            LockInfo lock;
            lock.id = cid;
            lock.kind = LockKind::Dials;
            lock.cls = c->className();
            lock.answerDials = dials->answer;
            if (const DialFacts* facts = dialFacts(lock.cls)) {
                lock.values = facts->values;
            }
            // One place per dial, -1 until the button pass finds that dial's button.
            lock.keyButtons.assign(dials->boxButton.size(), -1);
            out.locks.push_back(std::move(lock));
        }
    }
    // Runs once tracked is complete, and pushes one decidesHits entry per object, so both lists
    // share an index.
    for (std::size_t i = 0; i < out.tracked.size(); ++i) {
        out.decidesHits.push_back(catchesBelow(engine, out.tracked[i]));
        if (out.tracked[i] == out.roomPanel) out.roomIndex = i;
        if (out.tracked[i] == out.itemPanel) out.itemIndex = i;
    }

    // Each lock's controls, found by what their buttons call on that lock.
    for (std::size_t b = 0; b < out.buttons.size(); ++b) {
        ButtonInfo& button = out.buttons[b];
        const SceneObject* o = engine.find(button.id);
        // visit stored one ButtonCall for each BoundCall in the same order, so k also finds the
        // text argument in button.calls.
        for (std::size_t k = 0; k < o->button->calls.size(); ++k) {
            const BoundCall& call = o->button->calls[k];
            for (std::size_t l = 0; l < out.locks.size(); ++l) {
                LockInfo& lock = out.locks[l];
                if (!(call.target == lock.id) || !call.op) continue;
                // Set for whatever operation is called on the lock, also one not handled below. A
                // button that calls several locks keeps the last.
                button.lock = int(l);
                const std::string& op = call.op->name;
                if (lock.kind == LockKind::Keypad) {
                    if (op == "numBtn") {
                        // Pushed as a pair: entry i of keyArgs is what the button in entry i of
                        // keyButtons enters.
                        lock.keyButtons.push_back(int(b));
                        lock.keyArgs.push_back(button.calls[k].arg);
                    } else if (op == "btnE") {
                        lock.enterButton = int(b);
                    }
                } else if (op == "AnswerButton") {
                    lock.enterButton = int(b);
                } else if (op.rfind("PushBotton", 0) == 0) {
                    // The prefix is ten characters long, so PushBotton3 leaves 3 and gives dial 2.
                    // A number 0 wraps to a huge index, which the bounds test drops.
                    const std::size_t dial = std::size_t(std::stoi(op.substr(10)) - 1);
                    if (dial < lock.keyButtons.size()) lock.keyButtons[dial] = int(b);
                }
            }
        }
    }
    return out;
}

}  // namespace vexa::checker
