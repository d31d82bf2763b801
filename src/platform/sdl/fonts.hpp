#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/text_face.hpp"

typedef struct _TTF_Font TTF_Font;

namespace vexa {
class Log;
}

namespace vexa::sdl {

// The writing a text is mostly in, as far as the choice of a hand goes.
enum class Script : unsigned char { Latin, Japanese, Korean, Chinese };

// Japanese when the text has kana, else Korean when it has Hangul, else Chinese when it has
// Han characters, else Latin.
Script scriptOf(std::string_view utf8);

struct FontFile {
    std::filesystem::path path;
    int face = 0;                   // within a font collection (.ttc)
    Script script = Script::Latin;  // a hand is tried first for texts in this writing
};

// Fonts in the order they are tried: any in the assets' fonts/ folder (by name), then DejaVu
// Sans (fonts-dejavu-core) for Latin text, then Noto Sans CJK (fonts-noto-cjk) and IPAGothic
// (fonts-ipafont-gothic) for Japanese, Korean and Chinese. Only files that exist are listed.
std::vector<FontFile> fontCandidates(const std::filesystem::path& assetsDir);

// The hands that exist: Klee One (fonts-klee) for Latin and Japanese, Nanum Barun Pen
// (fonts-nanum-extra) for Korean, LXGW WenKai (fonts-lxgw-wenkai) for Chinese. Fonts in the
// assets' fonts/ folder are interface fonts, never hands.
std::vector<FontFile> handFontCandidates();

// Opens fonts as texts need them and picks, for each text, the first font that has a glyph
// for every character of it. A text in the hand tries the hands first, the one for its
// writing before the others, and takes the interface's choice when no hand has all of it.
class Fonts {
public:
    Fonts(std::vector<FontFile> files, Log& log, std::vector<FontFile> hands = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Set to the size, in pixels. When no font has every glyph, the first font (missing
    // glyphs show as boxes, logged once per text); null only when no font opens at all.
    TTF_Font* fontFor(std::string_view utf8, int pixelSize, TextFace face = TextFace::Interface);
    // Whether some font has a glyph for every character of the text.
    bool covers(std::string_view utf8);
    bool empty() const { return handsAt_ == 0; }  // no interface font
    const std::vector<FontFile>& files() const { return files_; }

private:
    TTF_Font* open(std::size_t i);
    bool hasAll(TTF_Font* font, std::string_view utf8) const;
    TTF_Font* handFor(std::string_view utf8);

    std::vector<FontFile> files_;  // the interface's, then from handsAt_ the hands
    std::size_t handsAt_ = 0;
    bool toldNoHand_ = false;
    std::vector<TTF_Font*> fonts_;
    std::vector<bool> failed_;
    std::unordered_set<std::string> uncovered_;
    Log& log_;
};

// The code point that starts at `i`, moving `i` past it; a broken sequence gives U+FFFD.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i);

}  // namespace vexa::sdl
