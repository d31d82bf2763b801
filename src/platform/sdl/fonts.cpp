/*
 * Finds font files, opens them on demand and picks one for each text. files_ holds the interface
 * fonts and then, from handsAt_, the hands; fonts_ and failed_ run parallel to it by index.
 * fontFor() asks handFor() first for a text in the hand, then walks the interface fonts. The fonts
 * it returns belong to Fonts and are shared, so the size set by one call lasts only until another
 * call picks the same font.
 */
#include "platform/sdl/fonts.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "platform/log.hpp"
#include "platform/regular_file.hpp"

namespace vexa::sdl {

namespace fs = std::filesystem;

std::vector<FontFile> fontCandidates(const fs::path& assetsDir) {
    std::vector<FontFile> found;
    std::error_code ec;
    std::vector<fs::path> own;
    // A missing folder only sets `ec` and leaves the loop with nothing to visit.
    for (const auto& entry : fs::directory_iterator(assetsDir / "fonts", ec)) {
        const std::string ext = entry.path().extension().string();
        // The comparison is case-sensitive: a file ending in ".TTF" is passed over.
        if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") own.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting keeps the choice of font the same from
    // run to run.
    std::sort(own.begin(), own.end());
    for (const fs::path& p : own)
        found.push_back({p, 0});
    const FontFile system[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
        // Face 0 of the collection is the Japanese one.
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0},
        {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 0},
    };
    for (const FontFile& f : system)
        if (fs::exists(f.path, ec)) found.push_back(f);
    return found;
}

std::vector<FontFile> handFontCandidates() {
    std::vector<FontFile> found;
    std::error_code ec;
    const FontFile system[] = {
        {"/usr/share/fonts/truetype/klee/KleeOne-SemiBold.ttf", 0, Script::Japanese},
        {"/usr/share/fonts/truetype/nanum/NanumBarunpenR.ttf", 0, Script::Korean},
        {"/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf", 0, Script::Chinese},
    };
    for (const FontFile& f : system)
        if (fs::exists(f.path, ec)) found.push_back(f);
    return found;
}

// Kana decides at once, since Japanese mixes it with Han characters. Hangul and Han are only noted
// until the end, so a text with both is Korean, and one with Han alone counts as Chinese even if
// it is Japanese.
Script scriptOf(std::string_view utf8) {
    bool hangul = false, han = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        // Hiragana and katakana, the small katakana extensions, and half-width katakana.
        if ((c >= 0x3040 && c <= 0x30ff) || (c >= 0x31f0 && c <= 0x31ff) ||
            (c >= 0xff66 && c <= 0xff9f))
            return Script::Japanese;
        hangul = hangul || (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f) ||
                 (c >= 0xac00 && c <= 0xd7af);
        han = han || (c >= 0x3400 && c <= 0x4dbf) || (c >= 0x4e00 && c <= 0x9fff) ||
              (c >= 0xf900 && c <= 0xfaff);
    }
    return hangul ? Script::Korean : han ? Script::Chinese : Script::Latin;
}

// The lead byte tells how many bytes follow, and each of those adds six bits. For E3 81 82 the
// lead leaves 3, the next byte makes it 0xC1 and the last 0x3042. `i` must be inside the text on
// entry, and it moves by at least one byte, so a caller's loop ends.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    char32_t cp = lead;
    if ((lead & 0xe0) == 0xc0) {
        extra = 1;
        cp = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        extra = 2;
        cp = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        extra = 3;
        cp = lead & 0x07;
    } else if (lead >= 0x80) {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed: the next call reads it as a new start, so a cut
        // sequence does not swallow the character after it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
    }
    return cp;
}

// handsAt_ takes the count of interface fonts before the hands are appended below. This relies on
// files_ being declared before handsAt_, since members are initialised in that order.
Fonts::Fonts(std::vector<FontFile> files, Log& log, std::vector<FontFile> hands)
    : files_(std::move(files)), handsAt_(files_.size()), log_(log) {
    files_.insert(files_.end(), hands.begin(), hands.end());
    fonts_.assign(files_.size(), nullptr);
    failed_.assign(files_.size(), false);
    if (handsAt_ == 0)
        log_.error(
            "no font found: texts are not drawn (install fonts-dejavu-core, or put a .ttf in "
            "assets/fonts/)");
}

// Has to run before TTF_Quit, because the fonts are closed through the library.
Fonts::~Fonts() {
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
}

// Opens a file at its first use. A failure is remembered, so each bad file is tried and logged
// once and gives null from then on.
TTF_Font* Fonts::open(std::size_t i) {
    if (fonts_[i] || failed_[i]) return fonts_[i];
    // A FIFO in a font's place would block the open for good.
    if (std::string why; !regularOrAbsent(files_[i].path, why)) {
        failed_[i] = true;
        log_.error("cannot open the font " + files_[i].path.string() + ": " + why);
        return nullptr;
    }
    // The size is set before every use; 24 is only what it opens at.
    fonts_[i] = TTF_OpenFontIndex(files_[i].path.c_str(), 24, files_[i].face);
    if (!fonts_[i]) {
        failed_[i] = true;
        log_.error("cannot open the font " + files_[i].path.string() + ": " + TTF_GetError());
    }
    return fonts_[i];
}

// Line breaks and tabs need no glyph. A broken byte asks for U+FFFD, and an empty text is covered
// by any font.
bool Fonts::hasAll(TTF_Font* font, std::string_view utf8) const {
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        if (cp == '\n' || cp == '\r' || cp == '\t') continue;
        if (!TTF_GlyphIsProvided32(font, Uint32(cp))) return false;
    }
    return true;
}

// Asks the interface fonts only; a glyph found just in a hand does not count.
bool Fonts::covers(std::string_view utf8) {
    for (std::size_t i = 0; i < handsAt_; ++i)
        if (TTF_Font* f = open(i); f && hasAll(f, utf8)) return true;
    return false;
}

TTF_Font* Fonts::handFor(std::string_view utf8) {
    const Script script = scriptOf(utf8);
    bool anyOpens = false;
    // The hand for the text's writing, then the others in their order.
    for (const bool own : {true, false})
        for (std::size_t i = handsAt_; i < files_.size(); ++i) {
            // The first pass takes hands whose script matches, the second the rest. No file in
            // handFontCandidates() is marked Latin, so with that list "Hello" finds nothing in the
            // first pass and takes the first hand in file order that has its glyphs.
            if ((files_[i].script == script) != own) continue;
            TTF_Font* f = open(i);
            // Separates having no usable hand, which is logged once, from hands that open but lack
            // a glyph, which is not logged here.
            anyOpens = anyOpens || f;
            if (f && hasAll(f, utf8)) return f;
        }
    if (!anyOpens && !toldNoHand_) {
        toldNoHand_ = true;
        log_.info(
            "no hand font found: texts written by hand use the interface font (install "
            "fonts-klee, fonts-nanum-extra and fonts-lxgw-wenkai)");
    }
    return nullptr;
}

TTF_Font* Fonts::fontFor(std::string_view utf8, int pixelSize, TextFace face) {
    TTF_Font* chosen = face == TextFace::Hand ? handFor(utf8) : nullptr;
    for (std::size_t i = 0; i < handsAt_ && !chosen; ++i)
        if (TTF_Font* f = open(i); f && hasAll(f, utf8)) chosen = f;
    if (!chosen) {
        // No font covers the text, so the first that opens is taken, whatever it lacks.
        for (std::size_t i = 0; i < handsAt_ && !chosen; ++i)
            chosen = open(i);
        if (!chosen) return nullptr;
        // emplace reports true only for a text not seen before, which keeps a text drawn every
        // frame from logging every frame.
        if (uncovered_.emplace(utf8).second)
            log_.error("no font has every glyph of \"" + std::string(utf8) + "\"");
    }
    // Set on every call, since the font may have been left at another text's size. A size of 0
    // becomes 1, and 5000 becomes 1024.
    TTF_SetFontSize(chosen, std::clamp(pixelSize, 1, 1024));
    return chosen;
}

}  // namespace vexa::sdl
