/*
 * Presses the buttons of dial locks and checks the dial values, the recorded sounds and the room
 * position that follow. The first fixture runs one table of locks through a real scene: it turns
 * the dials, sets flags, presses the answer button and reads the results. The second builds a
 * small scene from text, so that the answer and the success view can be varied, including values
 * the lock must report in the log. Sound checks depend on order, because reading the sounds also
 * empties the list.
 */
#include <gtest/gtest.h>

#include "puzzles/dial_lock.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

struct LockCase {
    const char* cls;
    int dials;
    int values;
    std::vector<int> extraFlags;
    int view;
};

// Each row gives the class, the number of dials, the values per dial, the flags needed besides the
// right setting, and the view shown on success. View 19 puts the room at -2500 * 18 = -45000.
const LockCase kLocks[] = {
    {"Vexabox2Answer", 4, 12, {107, 108, 109}, 19},
    {"Vexabox3Answer", 8, 3, {}, 117},
    {"Vexabox4Answer", 4, 8, {114}, 124},
};

class DialLocks : public test::PlaySceneTest {
protected:
    // The cast is unchecked, so each class named in the table must derive from DialLock.
    DialLock& lock(const LockCase& c) {
        return *static_cast<DialLock*>(engine().findFirstActive(*Registry::global().find(c.cls)));
    }
    // Dials count from 1 here, as in the button method names, but from 0 in dialValue.
    void turn(DialLock& l, int dial, int times) {
        for (int i = 0; i < times; ++i)
            engine().call(l, "PushBotton" + std::to_string(dial));
    }
    // Turns are added to the current position, so this reaches the given values only from dials at
    // zero: a dial of 12 values at 3, set to 5, would end at 8.
    void setTo(DialLock& l, const std::vector<int>& values) {
        for (std::size_t d = 0; d < values.size(); ++d)
            turn(l, int(d) + 1, values[d]);
    }
};

TEST_F(DialLocks, DialsWrapAfterTheirValuesWithATurnSoundEachTime) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.cls);
        DialLock& l = lock(c);
        for (int tap = 1; tap <= c.values; ++tap) {
            turn(l, c.dials, 1);
            // With 12 values, tap 11 gives 11 and tap 12 gives 0, so the loop ends where it began.
            const int value = tap % c.values;
            EXPECT_EQ(l.dialValue(c.dials - 1), value);
            EXPECT_EQ(l.boxButton.back()->picture, l.boxPicture[std::size_t(value)]);
        }
        EXPECT_EQ(effects(), std::vector<int>(std::size_t(c.values), 3));
    }
}

TEST_F(DialLocks, RightSettingAndFlagsOpenTheLock) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.cls);
        flags().assign(256, false);
        for (int k : c.extraFlags)
            flags()[std::size_t(k)] = true;
        DialLock& l = lock(c);
        setTo(l, l.answer);
        // Drops the turning sounds, so that the next check sees only the sound of the answer
        // button.
        effects();
        engine().call(moves(), "STAGE001");
        engine().call(l, "AnswerButton");
        EXPECT_EQ(effects(), std::vector<int>{4});
        EXPECT_EQ(roomX(), -2500.0f * float(c.view - 1));
        // Without this move, the second position check could pass on the place left by the first
        // opening.
        engine().call(moves(), "STAGE001");
        engine().call(l, "AnswerButton");  // opens again, as often as asked
        EXPECT_EQ(roomX(), -2500.0f * float(c.view - 1));
        EXPECT_EQ(effects(), std::vector<int>{4});
    }
}

TEST_F(DialLocks, WrongSettingOrAMissingFlagFailsAndLeavesTheDials) {
    for (const LockCase& c : kLocks) {
        // Each extra flag clear in turn, and a wrong last dial.
        std::vector<std::pair<std::string, std::vector<int>>> tries;
        for (int missing : c.extraFlags) {
            std::vector<int> set;
            for (int k : c.extraFlags)
                if (k != missing) set.push_back(k);
            tries.push_back({"flag " + std::to_string(missing) + " clear", set});
        }
        // A lock without extra flags gets only this try; one with three flags gets four.
        tries.push_back({"last dial wrong", c.extraFlags});
        for (const auto& [what, set] : tries) {
            SCOPED_TRACE(std::string(c.cls) + ": " + what);
            // Each try needs a fresh scene, because a failed answer leaves the dials turned and
            // setTo counts from zero.
            engine().loadScene("vexaroom1");
            engine().runFrame();
            flags().assign(256, false);
            for (int k : set)
                flags()[std::size_t(k)] = true;
            DialLock& l = lock(c);
            std::vector<int> setting = l.answer;
            // The modulo keeps the wrong value on the dial: with 8 values, 7 becomes 0.
            if (what == "last dial wrong") setting.back() = (setting.back() + 1) % c.values;
            setTo(l, setting);
            effects();
            const float before = roomX();
            engine().call(l, "AnswerButton");
            EXPECT_EQ(effects(), std::vector<int>{5});
            EXPECT_EQ(roomX(), before);
            for (int d = 0; d < c.dials; ++d)
                EXPECT_EQ(l.dialValue(d), setting[std::size_t(d)]);
        }
    }
}

TEST_F(DialLocks, UntouchedDialsAreCheckedAndTheThirdLockNeedsNoFlag) {
    DialLock& third = lock(kLocks[1]);
    // If the scene's answer were all zeros, the untouched dials would be right and the next check
    // would mean nothing.
    ASSERT_NE(third.answer, std::vector<int>(8, 0));
    engine().call(third, "AnswerButton");  // all zero: wrong for this answer
    EXPECT_EQ(effects(), std::vector<int>{5});
    flags().assign(256, true);  // flags change nothing for it
    setTo(third, third.answer);
    effects();
    engine().call(third, "AnswerButton");
    EXPECT_EQ(effects(), std::vector<int>{4});
}

// The answer comes from the scene; one that no setting can match is named in the log at the
// start instead of leaving a lock that silently never opens.
class DialLockAnswerFromScene : public test::EngineTest {
protected:
    // A lock of four dials and eight values whose scene gives this answer and success view,
    // started, with its extra flag set.
    Vexabox4Answer& lockWith(const std::string& answer, int successView = 124) {
        engine().boot();
        loadText(R"({"objects": [{"name": "Panel"},
            {"name": "D1", "image": {}}, {"name": "D2", "image": {}},
            {"name": "D3", "image": {}}, {"name": "D4", "image": {}},
            {"name": "Lock", "components": [{"class": "Vexabox4Answer", "fields": {
                "PanelRooms": "Panel", "boxButton": ["D1", "D2", "D3", "D4"],
                "boxPicture": ["p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"],
                "successView": )" +
                 std::to_string(successView) + R"(, "answer": )" + answer + "}}]}]}");
        engine().runFrame();
        // With the flag set, only the answer and the success view can decide whether the lock
        // opens.
        flagStore()[114] = true;
        return *engine().findFirstActive<Vexabox4Answer>();
    }
    bool logged(const std::string& text) {
        for (const auto& line : engine().log().lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(DialLockAnswerFromScene, ASceneAnswerOpensTheLock) {
    // Untouched dials stand at zero, so this answer matches without any turns.
    auto& lock = lockWith("[0, 0, 0, 0]");
    lock.AnswerButton();
    EXPECT_EQ(lock.PanelRooms->localPosition.x, -2500.0f * 123);
    EXPECT_FALSE(logged("Vexabox4Answer.answer"));
}

TEST_F(DialLockAnswerFromScene, AShortAnswerIsReportedAndNeverOpens) {
    // The two given values match the untouched dials, so a check of those alone would open the
    // lock.
    auto& lock = lockWith("[0, 0]");
    EXPECT_TRUE(logged("Vexabox4Answer.answer: needs 4 values from 0 to 7"));
    lock.AnswerButton();
    EXPECT_EQ(lock.PanelRooms->localPosition.x, 0.0f);
}

TEST_F(DialLockAnswerFromScene, AnAnswerOutOfRangeIsReported) {
    // Eight values run from 0 to 7, so 8 is the first one out of range.
    lockWith("[0, 0, 0, 8]");
    EXPECT_TRUE(logged("Vexabox4Answer.answer: needs 4 values from 0 to 7"));
}

TEST_F(DialLockAnswerFromScene, TheSceneChoosesTheSuccessView) {
    auto& lock = lockWith("[0, 0, 0, 0]", 30);
    lock.AnswerButton();
    EXPECT_EQ(lock.PanelRooms->localPosition.x, -2500.0f * 29);
}

TEST_F(DialLockAnswerFromScene, ASuccessViewThatIsNoViewIsReportedAndNeverShown) {
    // Dials and flag are right here, so only the view can stop the move; the position formula
    // would give 2500 for view 0.
    auto& lock = lockWith("[0, 0, 0, 0]", 0);
    EXPECT_TRUE(logged("Vexabox4Answer.successView: 0 is not a view (1 to 210)"));
    lock.AnswerButton();
    EXPECT_EQ(lock.PanelRooms->localPosition.x, 0.0f);
}

}  // namespace
}  // namespace vexa
