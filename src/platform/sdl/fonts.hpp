#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace vexa {
class Log;
}

namespace vexa::sdl {

struct FontFile {
    std::filesystem::path path;
    int face = 0;  // within a font collection (.ttc)
};

// Fonts in the order they are tried: any in the assets' fonts/ folder (by name), then DejaVu
// Sans (fonts-dejavu-core) for Latin text, then Noto Sans CJK (fonts-noto-cjk) and IPAGothic
// (fonts-ipafont-gothic) for Japanese, Korean and Chinese. Only files that exist are listed.
std::vector<FontFile> fontCandidates(const std::filesystem::path& assetsDir);

// Opens fonts as texts need them and picks, for each text, the first font that has a glyph
// for every character of it.
class Fonts {
public:
    Fonts(std::vector<FontFile> files, Log& log);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Set to the size, in pixels. When no font has every glyph, the first font (missing
    // glyphs show as boxes, logged once per text); null only when no font opens at all.
    TTF_Font* fontFor(std::string_view utf8, int pixelSize);
    // Whether some font has a glyph for every character of the text.
    bool covers(std::string_view utf8);
    bool empty() const { return files_.empty(); }
    const std::vector<FontFile>& files() const { return files_; }

private:
    TTF_Font* open(std::size_t i);
    bool hasAll(TTF_Font* font, std::string_view utf8) const;

    std::vector<FontFile> files_;
    std::vector<TTF_Font*> fonts_;
    std::vector<bool> failed_;
    std::unordered_set<std::string> uncovered_;
    Log& log_;
};

// The code point that starts at `i`, moving `i` past it; a broken sequence gives U+FFFD.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i);

}  // namespace vexa::sdl
