#pragma once

#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "state/flag_condition.hpp"

namespace vexa {

// Picture dials and an answer button. Each tap turns a dial to its next value (after the
// last comes the first); the answer opens the lock when every dial and the extra flags fit.
// The level data fills the rest from the scene: a button per dial, a picture per value, the
// answer (one value per dial, dial 1 first) and the view the open lock shows.
class DialLock : public Component {
public:
    ObjectRef PanelRooms;
    std::vector<ImageRef> boxButton;
    std::vector<std::string> boxPicture;
    std::vector<int> answer;
    int successView = 0;

    void onStart() override;
    void pushDial(int dial);  // 1-based, as PushBottonN
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();
    void showSuccessView();

    int dialValue(int buttonNo) const { return buttonNumber.at(std::size_t(buttonNo)); }

protected:
    explicit DialLock(FlagList extraFlags) : extraFlags_(extraFlags) {}

private:
    int dials() const { return int(boxButton.size()); }
    int values() const { return int(boxPicture.size()); }

    FlagList extraFlags_;  // must all be set as well
    std::vector<int> buttonNumber;
};

class Vexabox2Answer final : public DialLock {
public:
    enum : int {
        NUMBER0,
        NUMBER1,
        NUMBER2,
        NUMBER3,
        NUMBER4,
        NUMBER5,
        NUMBER6,
        NUMBER7,
        NUMBER8,
        NUMBER9,
        NUMBER10,
        NUMBER11
    };
    Vexabox2Answer();
};
VEXA_DECLARE_COMPONENT(Vexabox2Answer);

class Vexabox3Answer final : public DialLock {
public:
    enum : int { NUMBER0, NUMBER1, NUMBER2 };
    Vexabox3Answer();
};
VEXA_DECLARE_COMPONENT(Vexabox3Answer);

class Vexabox4Answer final : public DialLock {
public:
    enum : int { NUMBER0, NUMBER1, NUMBER2, NUMBER3, NUMBER4, NUMBER5, NUMBER6, NUMBER7 };
    Vexabox4Answer();
};
VEXA_DECLARE_COMPONENT(Vexabox4Answer);

}  // namespace vexa
