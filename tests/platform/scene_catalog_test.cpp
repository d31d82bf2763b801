/*
 * Feeds faulty catalogs to SceneCatalog::parse and checks that each DataError names the file and
 * the place of the fault. Text that fails as JSON is reported by line and column; a value that is
 * valid JSON but unusable is reported by its path in the document.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/handles.hpp"
#include "platform/scene_catalog.hpp"

namespace vexa {
namespace {

TEST(SceneCatalog, AFaultIsABadFileWithThePlace) {
    // 1e999 does not fit a double and fails as JSON, while 1e39 does fit and is refused at
    // /design. In the nesting case the outer object is level 1 and the first bracket, at column
    // 27, is level 2, so level 257 falls on column 282.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {R"({"scenes": ["boot"], "design": [1e999, 1920]})",
         "scenes.json: bad JSON: at line 1, column 33: the number 1e999 is out of range"},
        {R"({"scenes": ["boot"], "design": [1e39, 1920]})", "scenes.json: at (/design)"},
        {R"({"scenes": ["boot"], "design": [0.5, 1920]})", "scenes.json: at (/design)"},
        {R"({"scenes": ["boot"], "x": )" + std::string(300, '[') + std::string(300, ']') + "}",
         "scenes.json: bad JSON: at line 1, column 282: nested deeper than 256 levels"},
        {R"({"scenes": []})", "scenes.json: at (/scenes)"},
        {R"({"scenes": ["boot", 3]})", "scenes.json: at (/scenes/1)"},
        // A name becomes a file in the scenes folder and must not climb out of it.
        {R"({"scenes": ["boot", "../../../../etc/passwd"]})", "scenes.json: at (/scenes/1)"},
        {R"({"scenes": ["a/b"]})", "scenes.json: at (/scenes/0)"},
        {R"({"scenes": [".."]})", "scenes.json: at (/scenes/0)"},
    };
    for (const auto& c : cases) {
        // Shortened because the nesting case is over 600 characters long.
        SCOPED_TRACE(c.text.substr(0, 60));
        try {
            SceneCatalog::parse(c.text, "scenes.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    const SceneCatalog fine =
        SceneCatalog::parse(R"({"scenes": ["boot"], "design": [720, 1280]})", "scenes.json");
    EXPECT_EQ(fine.design.width, 720);
}

}  // namespace
}  // namespace vexa
