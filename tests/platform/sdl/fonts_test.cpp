#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/log.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/offscreen.hpp"

namespace vexa::sdl {
namespace {

TEST(Fonts, AHandIsChosenForTheWritingOfTheText) {
    const struct {
        const char* text;
        Script script;
    } cases[] = {
        {"Dear guest, 3 towels.", Script::Latin},
        {"番台へ どうぞ", Script::Japanese},  // kana decide, beside Han characters
        {"番台", Script::Chinese},            // Han alone reads as Chinese
        {"洗淨的空牛奶瓶。", Script::Chinese},
        {"목욕탕 3번, 番臺", Script::Korean},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scriptOf(c.text), c.script);
    }
}

std::string family(TTF_Font* font) {
    const char* name = font ? TTF_FontFaceFamilyName(font) : nullptr;
    return name ? name : "(none)";
}

class FontChoice : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(startDrawingLibraries(problem)) << problem;
        log_.setQuiet(true);
    }
    Log log_;
};

TEST_F(FontChoice, HandTextsTakeTheHandForTheirWritingAndTheInterfaceWhereNoHandHasAGlyph) {
    const auto hands = handFontCandidates();
    if (hands.size() < 3) GTEST_SKIP() << "the hand fonts are not installed";
    const std::vector<FontFile> interface {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}, {
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0
        }
    };
    Fonts fonts(interface, log_, hands);
    const struct {
        TextFace face;
        const char* text;
        const char* family;
    } cases[] = {
        {TextFace::Interface, "Dear guest", "DejaVu Sans"},  // hands never take the interface
        {TextFace::Hand, "Dear guest", "Klee One"},
        {TextFace::Hand, "お客様へ", "Klee One"},
        {TextFace::Hand, "손님께", "NanumBarunpen"},
        // Klee One has these characters too; a Chinese text still takes the Chinese hand.
        {TextFace::Hand, "洗淨的空牛奶瓶", "LXGW WenKai"},
        // No hand has the smiling face: the whole text falls back to the interface.
        {TextFace::Hand, "Thank you \u263a", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TTF_Font* font = fonts.fontFor(c.text, 30, c.face);
        EXPECT_NE(family(font).find(c.family), std::string::npos) << family(font);
    }
    EXPECT_EQ(log_.lines().size(), 0u);
}

TEST_F(FontChoice, WithoutAHandHandTextsAreInTheInterfaceFontAndThatIsSaidOnce) {
    Fonts fonts({{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}}, log_,
                {{"/nowhere/hand.ttf", 0, Script::Japanese}});
    for (const char* text : {"Dear guest", "The towels", "Dear guest"})
        EXPECT_EQ(family(fonts.fontFor(text, 30, TextFace::Hand)), "DejaVu Sans");
    // The missing file is one error line; that no hand is left, one information line.
    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_NE(log_.lines().begin()->text.find("/nowhere/hand.ttf"), std::string::npos);
    EXPECT_NE(std::next(log_.lines().begin())->text.find("no hand font found"), std::string::npos);
}

}  // namespace
}  // namespace vexa::sdl
