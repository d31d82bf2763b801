#include "puzzles/dial_lock.hpp"

#include "platform/registry.hpp"
#include "state/vexa_audio_manager.hpp"
#include "state/vexa_flag_manager.hpp"
#include "world/view_table.hpp"

namespace vexa {

namespace {

using namespace flag;

}  // namespace

Vexabox2Answer::Vexabox2Answer() : DialLock({SpotHasItem4, SpotHasItem3, SpotHasItem2}) {}
Vexabox3Answer::Vexabox3Answer() : DialLock({}) {}
Vexabox4Answer::Vexabox4Answer() : DialLock({Item9Use1}) {}

// The scene shows every dial at value 0's picture when it starts. An answer that no setting
// can match, or a success view that does not exist, would keep the lock shut for good, so
// each is reported once, at the start.
void DialLock::onStart() {
    buttonNumber.assign(std::size_t(dials()), 0);
    bool fits = answer.size() == std::size_t(dials());
    for (int v : answer)
        fits = fits && v >= 0 && v < values();
    if (!fits)
        engine().log().error(std::string(className()) + ".answer: needs " +
                             std::to_string(dials()) + " values from 0 to " +
                             std::to_string(values() - 1) + "; the lock cannot open");
    if (successView < 1 || successView > kViewCount)
        engine().log().error(
            std::string(className()) + ".successView: " + std::to_string(successView) +
            " is not a view (1 to " + std::to_string(kViewCount) + "); the lock cannot open");
}

void DialLock::pushDial(int dial) {
    playSE(Se::DialTurn);
    ChangeButtonNumberL(dial - 1);
}

void DialLock::ChangeButtonNumberL(int buttonNo) {
    int& value = buttonNumber.at(std::size_t(buttonNo));
    value = value + 1 >= values() ? 0 : value + 1;
    boxButton.at(std::size_t(buttonNo))->picture = boxPicture.at(std::size_t(value));
}

void DialLock::AnswerButton() {
    bool right = true;
    for (int i = 0; i < dials() && right; ++i)
        right = std::size_t(i) < answer.size() &&
                buttonNumber[std::size_t(i)] == answer[std::size_t(i)];
    if (right) right = FlagCondition(extraFlags_).holds(flagStore());
    if (!right) {
        playSE(Se::LockReject);
        return;
    }
    playSE(Se::LockAccept);
    showSuccessView();
}

void DialLock::showSuccessView() {
    if (successView >= 1 && successView <= kViewCount) showView(PanelRooms, successView);
}

namespace {
// The family shares fields and operations; the names differ in the count of dials and the
// success view's number, which tools/level.py checks against the level data.
template <class T>
void describeDialLock(ClassBuilder<T>& c, int dials, const char* successOperation) {
    c.field("PanelRooms", &DialLock::PanelRooms)
        .field("boxButton", &DialLock::boxButton)
        .field("boxPicture", &DialLock::boxPicture)
        .field("answer", &DialLock::answer)
        .field("successView", &DialLock::successView);
    for (int dial = 1; dial <= dials; ++dial)
        c.op("PushBotton" + std::to_string(dial), [dial](T& lock) { lock.pushDial(dial); });
    c.op("ChangeButtonNumberL", &DialLock::ChangeButtonNumberL)
        .op("AnswerButton", &DialLock::AnswerButton)
        .op(successOperation, &DialLock::showSuccessView);
}
}  // namespace

VEXA_COMPONENT(Vexabox2Answer) {
    c.doc(
        "The four-dial zodiac lock under the shrine shelf; it also wants the three gifts on the "
        "shelf.");
    describeDialLock(c, 4, "STAGE019");
}
VEXA_COMPONENT(Vexabox3Answer) {
    c.doc("The eight-dial lock of the high seat's drawer.");
    describeDialLock(c, 8, "STAGE117");
}
VEXA_COMPONENT(Vexabox4Answer) {
    c.doc("The four-dial lock of the floating box; it opens only while the box floats.");
    describeDialLock(c, 4, "STAGE124");
}

}  // namespace vexa
