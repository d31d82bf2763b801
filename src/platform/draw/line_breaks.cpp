#include "platform/draw/line_breaks.hpp"

#include <cstdint>
#include <vector>

namespace vexa::draw {

namespace {

struct Glyph {
    std::size_t at = 0, size = 0;  // bytes in the text
    char32_t code = 0;
};

std::vector<Glyph> glyphsOf(std::string_view s) {
    std::vector<Glyph> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = std::uint8_t(s[i]);
        const std::size_t n = b < 0x80       ? 1
                              : b >> 5 == 6  ? 2
                              : b >> 4 == 14 ? 3
                              : b >> 3 == 30 ? 4
                                             : 1;
        const std::size_t size = i + n <= s.size() ? n : 1;
        char32_t code = size == 1 ? b : b & (0x7f >> size);
        for (std::size_t k = 1; k < size; ++k)
            code = code << 6 | (std::uint8_t(s[i + k]) & 0x3f);
        out.push_back({i, size, code});
        i += size;
    }
    return out;
}

bool wide(char32_t c) {
    return (c >= 0x3000 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x4dbf) ||
           (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xffef);
}

// A line may not start with these (closing marks, small kana, the long vowel mark)...
bool closing(char32_t c) {
    constexpr std::u32string_view marks =
        U"、。，．・：；？！ー」』）】〕〉》”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?,.):;";
    return marks.find(c) != std::u32string_view::npos;
}

// ...nor end with these.
bool opening(char32_t c) {
    constexpr std::u32string_view marks = U"「『（【〔〈《“‘(";
    return marks.find(c) != std::u32string_view::npos;
}

}  // namespace

std::string withLineBreaks(std::string_view utf8, int width,
                           const std::function<int(std::string_view)>& measure) {
    if (width <= 0) return std::string(utf8);
    const std::vector<Glyph> glyphs = glyphsOf(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    std::size_t lineStart = 0;                // byte in utf8 where the current line starts
    std::size_t breakAt = std::string::npos;  // byte of the last break opportunity
    bool breakIsSpace = false;
    std::size_t emitted = 0;  // bytes of utf8 already copied to out
    auto lineOf = [&](std::size_t end) { return utf8.substr(lineStart, end - lineStart); };
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        const Glyph& glyph = glyphs[g];
        if (glyph.code == '\n') {
            lineStart = glyph.at + 1;
            breakAt = std::string::npos;
            continue;
        }
        // May a line end just before this glyph?
        if (g > 0 && glyph.at > lineStart) {
            const char32_t before = glyphs[g - 1].code;
            if (glyph.code == ' ') {
                breakAt = glyph.at;
                breakIsSpace = true;
            } else if ((wide(before) || wide(glyph.code)) && before != ' ' &&
                       !closing(glyph.code) && !opening(before)) {
                breakAt = glyph.at;
                breakIsSpace = false;
            }
        }
        if (glyph.code == ' ') continue;
        const std::size_t end = glyph.at + glyph.size;
        if (breakAt == std::string::npos || measure(lineOf(end)) <= width) continue;
        out.append(utf8.substr(emitted, breakAt - emitted));
        out.push_back('\n');
        emitted = breakAt + (breakIsSpace ? 1 : 0);
        lineStart = emitted;
        breakAt = std::string::npos;
    }
    out.append(utf8.substr(emitted));
    return out;
}

bool hasWideCharacters(std::string_view utf8) {
    for (const Glyph& g : glyphsOf(utf8))
        if (wide(g.code)) return true;
    return false;
}

}  // namespace vexa::draw
