#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"
#include "state/flag_condition.hpp"

namespace vexa {

// What tells one dial lock from another.
struct DialLockRules {
    int dials;
    int values;
    std::span<const int> answer;  // one value per dial
    FlagList extraFlags;          // must all be set as well
    int successView;
};

// Picture dials and an answer button. Each tap turns a dial to its next value (after the
// last comes the first); the answer opens the lock when every dial and the extra flags fit.
class DialLock : public Component {
public:
    ObjectRef PanelRooms;
    std::vector<ImageRef> boxButton;
    std::vector<std::string> boxPicture;

    void onStart() override;
    void pushDial(int dial);  // 1-based, as PushBottonN
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();
    void showSuccessView();

    int dialValue(int buttonNo) const { return buttonNumber.at(std::size_t(buttonNo)); }

protected:
    explicit DialLock(const DialLockRules& rules);

private:
    const DialLockRules& rules_;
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
