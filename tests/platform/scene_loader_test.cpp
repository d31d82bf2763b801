/*
 * Tests the path from scene text to living objects. parseScene checks a whole file against the
 * registry and throws a DataError naming file and place; Engine::loadScene logs such a fault,
 * returns false and keeps the scene it has. Later tests change files between loads, fill
 * references from object paths, and press buttons that call an instance from another scene. Tests
 * that need files write their own assets folder and delete it after the engine is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.hpp"
#include "platform/scene_loader.hpp"
#include "support/engine_fixture.hpp"

namespace vexa {
namespace {

using test::EngineTest;

// One faulty scene and two fragments of the error it must cause. They are searched for separately,
// so the wording between them may change without breaking a row.
struct BadScene {
    const char* what;
    const char* json;
    const char* place;    // must appear in the message
    const char* message;  // must appear in the message
};

const BadScene kBadScenes[] = {
    {"bad JSON", R"({"objects": [ {"name": "A",, }]})", "test.json: bad JSON", "line 1"},
    {"no objects list", R"({"things": []})", "at (/)", "with an \"objects\" list"},
    {"unknown class", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
     "at A (/objects/0/components/0/class)", "unknown component class \"Nope\""},
    {"unknown field",
     R"({"objects": [{"name": "A", "components": [{"class": "MovesVexa", "fields": {"Panel": "A"}}]}]})",
     "(/objects/0/components/0/fields/Panel)", "MovesVexa has no field \"Panel\""},
    {"wrong value type",
     R"({"objects": [{"name": "A", "components": [{"class": "vexaAudioManager", "fields": {"se": 1}}]}]})",
     "(/objects/0/components/0/fields/se)", "expected true or false"},
    {"wrong entry type",
     R"({"objects": [{"name": "A", "components": [{"class": "GdManager", "fields": {"flags": [true, 2]}}]}]})",
     "(/objects/0/components/0/fields/flags)", "entry 1: expected true or false"},
    {"path that names no object",
     R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [
        {"class": "MovesVexa", "fields": {"PanelRooms": "A/Missing"}}]}]}]})",
     "at A/B (/objects/0/children/0/components/0/fields/PanelRooms)",
     "no object at path \"A/Missing\""},
    {"reference to an object without the part",
     R"({"objects": [{"name": "A", "components": [
        {"class": "MovesVexa", "fields": {"MIZU_BGM": "A"}}]}]})",
     "fields/MIZU_BGM", "has no sound source"},
    {"button with an unknown operation",
     R"({"objects": [{"name": "A", "components": [{"class": "MovesVexa"}],
        "button": {"calls": [{"target": "A", "class": "MovesVexa", "op": "STAGE211"}]}}]})",
     "(/objects/0/button/calls/0/op)", "MovesVexa has no operation \"STAGE211\""},
    {"button whose target lacks the class",
     R"({"objects": [{"name": "A",
        "button": {"calls": [{"target": "A", "class": "MovesVexa", "op": "STAGE001"}]}}]})",
     "at A", "has no MovesVexa"},
    {"argument of the wrong kind",
     R"({"objects": [{"name": "A", "components": [{"class": "vexaAudioManager"}],
        "button": {"calls": [{"target": "A", "class": "vexaAudioManager", "op": "PlaySE", "arg": "x"}]}}]})",
     "(/objects/0/button/calls/0/arg)", "expects an integer argument"},
    {"misspelt object key", R"({"objects": [{"name": "A", "postion": [0, 0]}]})",
     "(/objects/0/postion)", "unknown key \"postion\"; did you mean \"position\"?"},
    {"misspelt key of a part", R"({"objects": [{"name": "A", "image": {"pictur": "p"}}]})",
     "(/objects/0/image/pictur)", "unknown key \"pictur\"; did you mean \"picture\"?"},
    {"misspelt class", R"({"objects": [{"name": "A", "components": [{"class": "MovesVexe"}]}]})",
     "(/objects/0/components/0/class)",
     "unknown component class \"MovesVexe\"; did you mean \"MovesVexa\"?"},
    {"misspelt operation",
     R"({"objects": [{"name": "A", "components": [{"class": "MovesVexa"}],
        "button": {"calls": [{"target": "A", "class": "MovesVexa", "op": "Item6get1vexx"}]}}]})",
     "(/objects/0/button/calls/0/op)",
     "MovesVexa has no operation \"Item6get1vexx\"; did you mean \"Item6get1vexa\"?"},
    {"misspelt field, case and all",
     R"({"objects": [{"name": "A", "components": [{"class": "MovesVexa", "fields": {"panelroms": "A"}}]}]})",
     "(/objects/0/components/0/fields/panelroms)",
     "MovesVexa has no field \"panelroms\"; did you mean \"PanelRooms\"?"},
    {"misspelt path",
     R"({"objects": [{"name": "Canvas", "children": [{"name": "Rooms"}, {"name": "B", "components": [
        {"class": "MovesVexa", "fields": {"PanelRooms": "Canvas/Roms"}}]}]}]})",
     "fields/PanelRooms", "no object at path \"Canvas/Roms\"; did you mean \"Canvas/Rooms\"?"},
    {"misspelt call target",
     R"({"objects": [{"name": "Ctl", "components": [{"class": "MovesVexa"}]},
        {"name": "Go", "button": {"calls": [{"target": "Ctrl", "class": "MovesVexa", "op": "STAGE001"}]}}]})",
     "at Go (/objects/1/button/calls/0/target)",
     "no object at path \"Ctrl\"; did you mean \"Ctl\"?"},
    {"a call by class alone to a class that is not single-instance",
     R"({"objects": [{"name": "A", "button": {"calls": [{"class": "MovesVexa", "op": "STAGE001"}]}}]})",
     "at A (/objects/0/button/calls/0)",
     "only a single-instance class is found by its class alone, and MovesVexa is not one"},
    {"a single-instance target named but absent",
     R"({"objects": [{"name": "A", "button": {"calls": [
        {"target": "Audio", "class": "vexaAudioManager", "op": "PlaySE", "arg": 1}]}}]})",
     "(/objects/0/button/calls/0/target)",
     "leave out \"target\" to call the living vexaAudioManager"},
    {"object without a name", R"({"objects": [{"children": []}]})", "(/objects/0/name)",
     "non-empty \"name\""},
    {"number beyond a double", "{\"objects\": [{\"name\": \"A\",\n \"position\": [0, 1e999]}]}",
     "bad JSON: at line 2, column 18", "the number 1e999 is out of range"},
    {"position far off screen", R"({"objects": [{"name": "A", "position": [1e30, 0]}]})",
     "at A (/objects/0/position/0)", "the number 1e+30 is outside -1000000 to 1000000"},
    {"size beyond any screen", R"({"objects": [{"name": "A", "size": [10, 1e30]}]})",
     "(/objects/0/size/1)", "outside 0 to 1000000"},
    {"font size beyond a float", R"({"objects": [{"name": "A", "text": {"fontSize": 1e39}}]})",
     "(/objects/0/text/fontSize)", "outside 1 to 1000"},
    {"a face there is none of", R"({"objects": [{"name": "A", "text": {"face": "Hand"}}]})",
     "at A (/objects/0/text/face)", "unknown face \"Hand\" (interface or hand)"},
    {"a slider picture that is no name", R"({"objects": [{"name": "A", "slider": {"knob": 3}}]})",
     "at A (/objects/0/slider/knob)", "expected a picture name"},
    {"an alignment there is none of",
     R"({"objects": [{"name": "A", "text": {"align": "center"}}]})", "at A (/objects/0/text/align)",
     "unknown alignment \"center\" (centre or left)"},
    {"component number beyond a float",
     R"({"objects": [{"name": "A", "components": [{"class": "nowload", "fields": {"Del_time": 1e39}}]}]})",
     "(/objects/0/components/0/fields/Del_time)", "outside"},
    {"call argument beyond an int",
     R"({"objects": [{"name": "A", "components": [{"class": "vexaAudioManager"}],
        "button": {"calls": [{"target": "A", "class": "vexaAudioManager", "op": "PlaySE", "arg": 1e30}]}}]})",
     "(/objects/0/button/calls/0/arg)", "outside"},
    {"two objects of one name", R"({"objects": [{"name": "A"}, {"name": "B"}, {"name": "A"}]})",
     "(/objects/2/name)", "a second object named \"A\" beside the one at (/objects/0)"},
    {"two children of one name",
     R"({"objects": [{"name": "P", "children": [{"name": "C"}, {"name": "C"}]}]})",
     "at P (/objects/0/children/1/name)", "beside the one at (/objects/0/children/0)"},
};

// Objects inside objects, or lists inside lists, `depth` deep.
std::string nested(int depth, bool objects) {
    // The text is closed as often as it is opened and stays valid JSON, so depth is the only thing
    // wrong with it as JSON. With objects, each step adds two levels, the object and its children
    // list.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i)
        text += objects ? R"({"name": "N", "children": [)" : "[";
    for (int i = 0; i < depth; ++i)
        text += objects ? "]}" : "]";
    return text + "]}";
}

class SceneLoading : public EngineTest {};

TEST_F(SceneLoading, EachKindOfBadDataIsRejectedWithItsFileAndPlace) {
    for (const BadScene& bad : kBadScenes) {
        SCOPED_TRACE(bad.what);
        try {
            // Only parsing happens here: the text is checked against the registered classes, and
            // no scene is loaded into the engine.
            parseScene(bad.json, "test.json", Registry::global());
            // Reached only when parseScene did not throw, so a fault that goes unnoticed is
            // reported instead of passing silently.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("test.json"), std::string::npos) << message;
            EXPECT_NE(message.find(bad.place), std::string::npos) << message;
            EXPECT_NE(message.find(bad.message), std::string::npos) << message;
        }
    }
}

TEST_F(SceneLoading, NestingDeeperThanTheLimitIsABadFileNotACrash) {
    // Objects and lists are tried separately, because a depth check that covered only one of them
    // would leave the other unbounded.
    for (const bool objects : {true, false}) {
        SCOPED_TRACE(objects ? "objects" : "lists");
        try {
            parseScene(nested(8000, objects), "deep.json", Registry::global());
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            // The column is left open, since it differs between the two texts; what matters is
            // that the fault is reported as bad JSON with a position.
            EXPECT_NE(std::string(e.what()).find("deep.json: bad JSON: at line 1, column "),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("nested deeper than 256 levels"),
                      std::string::npos)
                << e.what();
        }
    }
    // 100 objects make 200 levels, and the outer object and its list bring that to 202, still
    // below 256. This guards against a limit that would refuse reasonable scenes.
    EXPECT_NO_THROW(parseScene(nested(100, true), "deep.json", Registry::global()));
}

TEST(SceneFiles, BadSceneFileLeavesTheCurrentSceneWhole) {
    // The folder is named after the test run's seed, and a prefix of its own keeps it apart from
    // the folders of the other tests in this file.
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("vexa-loader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir / "scenes");
    // The first name listed is the scene that boot loads. "absent" is listed on purpose without a
    // file, to tell a missing file from an unknown name.
    std::ofstream(dir / "scenes" / "scenes.json") << R"({"scenes": ["good", "broken", "absent"]})";
    std::ofstream(dir / "scenes" / "good.json") << R"({"objects": [{"name": "Keep"}]})";
    // The fault sits after a valid object, so a loader that created objects as it read
    // would leave "First" behind.
    std::ofstream(dir / "scenes" / "broken.json")
        << R"({"objects": [{"name": "First"}, {"name": "Second", "components": [{"class": "Nope"}]}]})";
    {
        EngineConfig config;
        config.assetsDir = dir;
        config.quietLog = true;
        Engine engine(std::move(config));
        ASSERT_TRUE(engine.boot());
        // Three different failures in a row: a file that does not pass its checks, a file that is
        // not there, and a name that the catalog does not have.
        EXPECT_FALSE(engine.loadScene("broken"));
        EXPECT_FALSE(engine.loadScene("absent"));  // listed, but no file
        EXPECT_FALSE(engine.loadScene("unlisted"));
        EXPECT_EQ(engine.currentScene(), "good");
        // Keep must still be there and First must not: the old scene is given up only after the
        // new one has passed as a whole.
        EXPECT_FALSE(engine.findByPath("Keep").empty());
        EXPECT_TRUE(engine.findByPath("First").empty());
        const auto& lines = engine.log().lines();
        // The lines are indexed from the end below, so at least three must exist; with fewer,
        // size() - 3 would wrap around to a huge index.
        ASSERT_GE(lines.size(), 3u);
        // Each refused load must log exactly one line, in the order of the calls. A further
        // message from any of them would shift these positions.
        const std::string broken = lines[lines.size() - 3].text;
        EXPECT_NE(broken.find("broken.json: at Second (/objects/1/components/0/class)"),
                  std::string::npos)
            << broken;
        EXPECT_NE(lines[lines.size() - 2].text.find("absent.json: cannot be read"),
                  std::string::npos);
        EXPECT_NE(lines.back().text.find("no scene named \"unlisted\""), std::string::npos);
        // The engine must also still be able to run a frame after the refusals.
        engine.runFrame();
    }
    // Runs after the inner block, when the engine that used the folder has been destroyed.
    std::filesystem::remove_all(dir);
}

TEST(SceneFiles, AFileChangedOnDiskIsReadAgainAndABrokenChangeKeepsNothing) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("vexa-plans-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "scenes.json") << R"({"scenes": ["a", "b"]})";
    std::ofstream(dir / "scenes" / "b.json") << R"({"objects": [{"name": "B"}]})";
    // Replaces the whole file. The temporary stream is closed by the end of the statement, so the
    // next loadScene sees the complete new text.
    const auto writeA = [&](const char* text) {
        std::ofstream(dir / "scenes" / "a.json", std::ios::trunc) << text;
    };
    writeA(R"({"objects": [{"name": "Old"}]})");
    {
        EngineConfig config;
        config.assetsDir = dir;
        config.quietLog = true;
        Engine engine(std::move(config));
        // Boot loads "a", the first scene listed, so its old text has been read once before the
        // file is changed.
        ASSERT_TRUE(engine.boot());
        ASSERT_TRUE(engine.loadScene("b"));
        // Changed while "b" is the current scene: going back to "a" must give the new text, not
        // what was read at boot.
        writeA(R"({"objects": [{"name": "Newer"}]})");
        ASSERT_TRUE(engine.loadScene("a"));
        EXPECT_FALSE(engine.findByPath("Newer").empty());
        EXPECT_TRUE(engine.findByPath("Old").empty());
        writeA(R"({"objects": [{"name": "Broken", "components": [{"class": "Nope"}]}]})");
        // The broken text is refused although earlier versions of the same file were fine, so an
        // older reading may not stand in for it.
        EXPECT_FALSE(engine.loadScene("a"));
        writeA(R"({"objects": [{"name": "Fixed"}]})");
        // A failed reading may not be remembered either: once the file is repaired, the same name
        // loads again.
        ASSERT_TRUE(engine.loadScene("a"));
        EXPECT_FALSE(engine.findByPath("Fixed").empty());
    }
    std::filesystem::remove_all(dir);
}

TEST_F(SceneLoading, ReferencesAndBindingsAreFilledFromPaths) {
    // Covers what a scene may refer to: an object, a sound source, an empty reference given as
    // null, and a button's call into a component. The paths start at the root object, so the names
    // of the parents are part of them.
    loadText(R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Rooms", "position": [5, 6, 7]},
        {"name": "Music", "sound": {"clip": "bgm", "volume": 2.0}},
        {"name": "Ctl", "components": [{"class": "MovesVexa", "fields": {
            "PanelRooms": "Canvas/Rooms", "PanelItems": null, "MIZU_BGM": "Canvas/Music"}}]},
        {"name": "Go", "button": {"calls": [{"target": "Canvas/Ctl", "class": "MovesVexa", "op": "STAGE003"}]}}
    ]}]})");
    EXPECT_EQ(object("Canvas/Music").sound->volume(), 1.0f);  // kept within 0..1
    // Pressing the button proves two links at once: the call must find MovesVexa on Canvas/Ctl,
    // and that component must hold Canvas/Rooms in PanelRooms.
    EXPECT_TRUE(engine().pressButton(engine().findByPath("Canvas/Go")));
    // STAGE003 replaces the position instead of adding to it, so nothing remains of the 5, 6, 7
    // given in the scene.
    EXPECT_EQ(object("Canvas/Rooms").localPosition, (Vec3{-5000, 0, 0}));
}

// A folder of scene files for one test, removed afterwards.
class SceneFolder {
public:
    // All tests of a run have the same seed, so the name has to differ from test to test for their
    // folders to stay apart.
    explicit SceneFolder(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() /
               ("vexa-" + name + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
        std::filesystem::create_directories(dir_ / "scenes");
    }
    // A SceneFolder has to be declared before the Engine that uses it. Locals are destroyed in
    // reverse order, so the engine goes first and the files after it.
    ~SceneFolder() { std::filesystem::remove_all(dir_); }
    void write(const std::string& file, const std::string& text) {
        // The stream is closed when the statement ends, so an engine created afterwards finds the
        // file complete.
        std::ofstream(dir_ / "scenes" / file) << text;
    }
    EngineConfig config() const {
        EngineConfig config;
        // This is the assets folder, not its scenes subfolder, where write puts the files.
        config.assetsDir = dir_;
        config.quietLog = true;
        return config;
    }

private:
    std::filesystem::path dir_;
};

// The player gets its source by path from its own child, and a list of four clips in which the
// position is the effect number: PlaySE with 3 picks se03.
constexpr const char* kBootWithAudio = R"({"objects": [{"name": "Audio",
    "children": [{"name": "SE", "sound": {}}],
    "components": [{"class": "vexaAudioManager", "fields": {
        "SoundSource_SE": "Audio/SE", "clip": ["se00", "se01", "se02", "se03"], "se": true}}]}]})";
// The play scene's button names no target: the sound player lives in the boot scene.
constexpr const char* kPlayWithSoundButton = R"({"objects": [{"name": "Bell", "button": {"calls": [
    {"class": "vexaAudioManager", "op": "PlaySE", "arg": 3}]}}]})";

TEST(SceneCalls, AButtonReachesTheSingleInstanceThatLivesInAnotherScene) {
    SceneFolder folder("cross-scene");
    folder.write("scenes.json", R"({"scenes": ["boot", "play"]})");
    folder.write("boot.json", kBootWithAudio);
    folder.write("play.json", kPlayWithSoundButton);
    Engine engine(folder.config());
    ASSERT_TRUE(engine.boot());
    // The button and the player now come from different files, so the call can only be resolved by
    // class among the living objects.
    ASSERT_TRUE(engine.loadScene("play"));
    EXPECT_FALSE(engine.findByPath("Audio").empty());  // it survived the load
    ASSERT_TRUE(engine.pressButton(engine.findByPath("Bell")));
    // ASSERT, because the next line takes the first element, which must exist.
    ASSERT_EQ(engine.soundEvents().size(), 1u);
    const SoundEvent& played = engine.soundEvents()[0];
    // The event is checked from end to end: the argument 3 from the play scene, the clip at that
    // position in the boot scene's list, and the source that its path named.
    EXPECT_EQ(played.kind, SoundEvent::Kind::OneShot);
    EXPECT_EQ(played.clip, "se03");
    EXPECT_EQ(played.effect, 3);
    EXPECT_EQ(engine.pathOf(played.source), "Audio/SE");
}

TEST(SceneCalls, WithNoLivingInstanceTheTapIsOneLineAndTheGameGoesOn) {
    SceneFolder folder("no-instance");
    // With no boot scene listed, nothing ever creates the sound player that the button wants.
    folder.write("scenes.json", R"({"scenes": ["play"]})");
    folder.write("play.json", kPlayWithSoundButton);
    Engine engine(folder.config());
    ASSERT_TRUE(engine.boot());
    // The press still counts as done: the button exists and was pressed, and only its call finds
    // nobody to answer.
    EXPECT_TRUE(engine.pressButton(engine.findByPath("Bell")));
    EXPECT_EQ(engine.soundEvents().size(), 0u);
    ASSERT_FALSE(engine.log().lines().empty());
    // The last line is compared as a whole, so the message must keep this exact text and nothing
    // may be logged after it.
    EXPECT_EQ(engine.log().lines().back().text, "vexaAudioManageris nothing");
    engine.runFrame();
}

}  // namespace
}  // namespace vexa
