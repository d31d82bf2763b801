#include <gtest/gtest.h>

#include "puzzles/dial_lock.hpp"
#include "puzzles/lock_answers.hpp"
#include "support/play_scene.hpp"

namespace vexa {
namespace {

struct LockCase {
    const char* cls;
    int dials;
    int values;
    std::vector<int> answer;
    std::vector<int> extraFlags;
    int view;
};

const LockCase kLocks[] = {
    {"Vexabox2Answer", 4, 12, {kBox2Answer.begin(), kBox2Answer.end()}, {107, 108, 109}, 19},
    {"Vexabox3Answer", 8, 3, {kBox3Answer.begin(), kBox3Answer.end()}, {}, 117},
    {"Vexabox4Answer", 4, 8, {kBox4Answer.begin(), kBox4Answer.end()}, {114}, 124},
};

class DialLocks : public test::PlaySceneTest {
protected:
    DialLock& lock(const LockCase& c) {
        return *static_cast<DialLock*>(engine().findFirstActive(*Registry::global().find(c.cls)));
    }
    void turn(DialLock& l, int dial, int times) {
        for (int i = 0; i < times; ++i)
            engine().call(l, "PushBotton" + std::to_string(dial));
    }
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
        setTo(l, c.answer);
        effects();
        engine().call(moves(), "STAGE001");
        engine().call(l, "AnswerButton");
        EXPECT_EQ(effects(), std::vector<int>{4});
        EXPECT_EQ(roomX(), -2500.0f * float(c.view - 1));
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
        tries.push_back({"last dial wrong", c.extraFlags});
        for (const auto& [what, set] : tries) {
            SCOPED_TRACE(std::string(c.cls) + ": " + what);
            engine().loadScene("vexaroom1");
            engine().runFrame();
            flags().assign(256, false);
            for (int k : set)
                flags()[std::size_t(k)] = true;
            DialLock& l = lock(c);
            std::vector<int> setting = c.answer;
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
    engine().call(third, "AnswerButton");  // all zero: wrong for this answer
    EXPECT_EQ(effects(), std::vector<int>{5});
    flags().assign(256, true);  // flags change nothing for it
    setTo(third, kLocks[1].answer);
    effects();
    engine().call(third, "AnswerButton");
    EXPECT_EQ(effects(), std::vector<int>{4});
}

}  // namespace
}  // namespace vexa
