/*
 * Takes key presses into a display text, compares that text with the answer and shows view 13 on a
 * match. The three buttons work on the same text and on a counter of the places filled so far.
 * Once the text reads OPEN, each of them returns at once, so the lock cannot be closed again from
 * the keypad.
 */
#include "puzzles/keypad_lock.hpp"

#include <vector>

#include "platform/engine.hpp"
#include "state/vexa_audio_manager.hpp"
#include "world/view_table.hpp"

namespace vexa {

namespace {

constexpr const char* kOpen = "OPEN";
constexpr const char* kError = "ERROR";

// The display holds characters, not bytes: a blank code may well be non-ASCII.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of a UTF-8 character: 0xC3 starts two bytes, 0xE3 three.
        // A stray continuation byte such as 0x80 counts as one character, so the loop always moves
        // on.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        if (i + length > text.size()) length = text.size() - i;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace

void Vexabox1Answer::onCreate() {
    num_counter = 0;
    // Must be read before the first key press, since numBtn overwrites this text and btnC restores
    // it.
    default_string = numText->text;
}

void Vexabox1Answer::numBtn(const std::string& num) {
    std::string& display = numText->text;
    if (display == kOpen) return;
    // The first digit after a refused code starts over from the blank; btnE has already set the
    // counter to 0.
    if (display == kError) display = default_string;
    std::vector<std::string> chars = characters(display);
    // With every place filled, further digits are ignored until the code is cleared or entered.
    if (num_counter >= int(chars.size())) return;
    Log& log = engine().log();
    log.info(display);
    for (const std::string& c : chars)
        log.info(c);
    // Replaces one whole character, not one byte. With a blank of "----" and a counter of 1,
    // pressing 7 on "3---" gives "37--".
    chars[std::size_t(num_counter)] = num;
    std::string joined;
    for (const std::string& c : chars)
        joined += c;
    display = joined;
    ++num_counter;
}

void Vexabox1Answer::btnC() {
    if (numText->text == kOpen) return;
    numText->text = default_string;
    num_counter = 0;
    playSE(Se::LockReject);
}

void Vexabox1Answer::btnE() {
    std::string& display = numText->text;
    if (display == kOpen) return;
    // The whole text is compared, so places still blank count as part of the entered code.
    if (display == answer) {
        display = kOpen;
        STAGE13();
        playSE(Se::LockAccept);
        return;
    }
    display = kError;
    num_counter = 0;
    playSE(Se::LockReject);
}

void Vexabox1Answer::STAGE13() {
    showView(PanelRooms, 13);
}

VEXA_COMPONENT(Vexabox1Answer) {
    c.doc("The keypad lock: digits on a one-line display, cleared or entered as the code.");
    c.field(VEXA_MEMBER(PanelRooms))
        .field(VEXA_MEMBER(numText))
        .field(VEXA_MEMBER(answer))
        .op(VEXA_MEMBER(numBtn))
        .op(VEXA_MEMBER(btnC))
        .op(VEXA_MEMBER(btnE))
        .op(VEXA_MEMBER(STAGE13));
}

}  // namespace vexa
