#include <gtest/gtest.h>

#include "puzzles/keypad_lock.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

class Keypad : public test::PlaySceneTest {
protected:
    // A lock of its own, so that the blank code and the answer are the test's.
    Vexabox1Answer& lock(const std::string& blank, const std::string& code) {
        loadText(
            R"({"objects": [{"name": "Pad", "children": [{"name": "Display", "text": {"text": ")" +
            blank + R"("}}], "components": [{"class": "Vexabox1Answer", "fields": {
                 "PanelRooms": "Pad", "numText": "Pad/Display", "answer": ")" +
            code + R"("}}]}]})");
        auto* found = static_cast<Vexabox1Answer*>(engine().componentOn(
            engine().findByPath("Pad"), Registry::global().of<Vexabox1Answer>()));
        effects();
        return *found;
    }
    // Keys: a digit, C (clear) or E (enter).
    void press(Vexabox1Answer& pad, const std::string& keys) {
        for (char k : keys) {
            if (k == 'C')
                engine().call(pad, "btnC");
            else if (k == 'E')
                engine().call(pad, "btnE");
            else
                engine().call(pad, "numBtn", CallArg(std::string(1, k)));
        }
    }
};

TEST_F(Keypad, KeySequencesGiveTheirDisplayViewAndSounds) {
    const struct {
        const char* keys;
        const char* display;
        bool opened;
        std::vector<int> sounds;
    } cases[] = {
        {"0514", "0514", false, {}},
        {"051499", "0514", false, {}},  // a full display ignores further digits
        {"051499E", "OPEN", true, {4}},
        {"05E", "ERROR", false, {5}},  // partial enter is a wrong try
        {"05E7", "7---", false, {5}},  // a digit after ERROR starts again
        {"05EC", "----", false, {5, 5}},
        {"1111EE", "ERROR", false, {5, 5}},
        {"0514EC3E", "OPEN", true, {4}},  // after OPEN every key is ignored
        {"05C0514E", "OPEN", true, {5, 4}},
        {"0514E0", "OPEN", true, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        engine().loadScene("vexaroom1");
        engine().runFrame();
        Vexabox1Answer& pad = lock("----", "0514");
        press(pad, c.keys);
        EXPECT_EQ(pad.numText->text, c.display);
        EXPECT_EQ(effects(), c.sounds);
        EXPECT_EQ(object("Pad").localPosition.x, c.opened ? -30000.0f : 0.0f);
    }
}

TEST_F(Keypad, DisplayCountsCharactersAndEchoesItselfToTheLog) {
    Vexabox1Answer& pad = lock("＊＊＊", "1＊2");
    press(pad, "1");
    EXPECT_EQ(pad.numText->text, "1＊＊");
    press(pad, "2");
    EXPECT_EQ(pad.numText->text, "12＊");
    press(pad, "3");
    press(pad, "4");  // three characters: full
    EXPECT_EQ(pad.numText->text, "123");
    // Before each digit: the display, then each of its characters.
    const auto& lines = engine().log().lines();
    ASSERT_GE(lines.size(), 12u);
    const std::vector<std::string> last{"12＊", "1", "2", "＊"};
    for (std::size_t i = 0; i < last.size(); ++i)
        EXPECT_EQ(lines[lines.size() - 4 + i].text, last[i]);
}

TEST_F(Keypad, ReloadingThePlaySceneShowsTheBlankCodeAgain) {
    auto* pad = engine().findFirstActive<Vexabox1Answer>();
    press(*pad, pad->answer + "E");
    EXPECT_EQ(pad->numText->text, "OPEN");
    engine().loadScene("vexaroom1");
    engine().runFrame();
    EXPECT_EQ(engine().findFirstActive<Vexabox1Answer>()->numText->text, "----");
}

}  // namespace
}  // namespace vexa
