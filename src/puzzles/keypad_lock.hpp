#pragma once

#include <string>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// A numeric keypad with a one-line display. The display text is the lock's whole state:
// "OPEN", "ERROR", or a code being entered over the blank code the scene shows.
class Vexabox1Answer final : public Component {
public:
    ObjectRef PanelRooms;
    TextRef numText;
    std::string answer;

    void onCreate() override;
    void numBtn(const std::string& num);
    void btnC();
    void btnE();
    void STAGE13();

private:
    int num_counter = 0;
    std::string default_string;
};
VEXA_DECLARE_COMPONENT(Vexabox1Answer);

}  // namespace vexa
