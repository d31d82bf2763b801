#include "platform/draw/line_breaks.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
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

// ...nor end with these. A dash standing alone belongs to the word after it ("— Genzo").
bool opening(char32_t c) {
    constexpr std::u32string_view marks = U"「『（【〔〈《“‘(—–";
    return marks.find(c) != std::u32string_view::npos;
}

// A place where a line may end: the line stops at `end` and the next starts at `next` (past
// the space that the break replaces, if any).
struct Break {
    std::size_t end, next;
};

// The breaks a paragraph (a text without line breaks) allows, with its end as the last.
std::vector<Break> breaksOf(std::string_view para) {
    const std::vector<Glyph> glyphs = glyphsOf(para);
    std::vector<Break> out;
    for (std::size_t g = 1; g < glyphs.size(); ++g) {
        const Glyph& glyph = glyphs[g];
        const char32_t before = glyphs[g - 1].code;
        if (glyph.code == ' ') {
            if (before != ' ' && !opening(before)) out.push_back({glyph.at, glyph.at + 1});
        } else if (before == ' ') {
            // After a run of spaces the line starts at its last one's end.
            if (!out.empty() && out.back().next == glyph.at - 1) out.back().next = glyph.at;
        } else if ((wide(before) || wide(glyph.code)) && !closing(glyph.code) && !opening(before)) {
            out.push_back({glyph.at, glyph.at});
        }
    }
    if (!out.empty() && out.back().next == para.size()) out.pop_back();  // trailing spaces
    out.push_back({para.size(), para.size()});
    return out;
}

// Breaks one paragraph into as few lines as greedy filling needs, its lines as full as they
// go, but never leaving a short word alone on the last one: of all ways to lay it out in
// that many lines, the one with the least sum of squared space left at the ends of the lines
// but the last, plus a heavy cost for a last line of one word or shorter than a third of the
// width, so that words move down to keep it company. A line that a break ends may be `lineWidth`
// wide, the paragraph's last one `lastWidth`.
void breakParagraph(std::string_view para, int lineWidth, int lastWidth,
                    const std::function<int(std::string_view)>& measure, std::string& out) {
    const std::vector<Break> breaks = breaksOf(para);
    const std::size_t n = breaks.size();
    // Lines start at the paragraph's start (start 0) or after break i (start i + 1). For each
    // start, the widths of the lines it may have: to each break where the line fits, and at
    // least to the first one, where a word too wide for any line stays whole.
    struct Line {
        std::size_t to;  // the break that ends it
        long long width;
    };
    std::vector<std::vector<Line>> lines(n);
    for (std::size_t start = 0; start < n; ++start) {
        const std::size_t from = start == 0 ? 0 : breaks[start - 1].next;
        for (std::size_t to = start; to < n; ++to) {
            const int w = measure(para.substr(from, breaks[to].end - from));
            if (w <= (to + 1 == n ? lastWidth : lineWidth) || to == start)
                lines[start].push_back({to, w});
            if (w > std::max(lineWidth, lastWidth)) break;
        }
    }
    // The fewest lines: greedy filling takes the longest line that fits each time.
    std::size_t count = 0;
    for (std::size_t start = 0; start < n; start = lines[start].back().to + 1)
        ++count;
    if (count <= 1) {
        out.append(para);
        return;
    }
    const long long shortest = lastWidth / 3;
    // A short word alone on the last line costs as much as a whole empty line would.
    const long long alone = (long long)lineWidth * lineWidth;
    const auto lineCost = [&](long long width, bool last, bool oneWord) {
        if (!last) {
            const long long left = std::max<long long>(0, lineWidth - width);
            return left * left;
        }
        const long long missing = std::max<long long>(0, shortest - width);
        return 16 * missing * missing + (oneWord ? alone : 0);
    };
    // cost[k][s]: the least cost laying out the text from start s in k lines.
    constexpr long long kNone = std::numeric_limits<long long>::max();
    std::vector<std::vector<long long>> cost(count + 1, std::vector<long long>(n + 1, kNone));
    std::vector<std::vector<std::size_t>> next(count + 1, std::vector<std::size_t>(n + 1, 0));
    cost[0][n] = 0;
    for (std::size_t k = 1; k <= count; ++k) {
        for (std::size_t start = 0; start < n; ++start) {
            for (const Line& line : lines[start]) {
                const long long rest = cost[k - 1][line.to + 1];
                if (rest == kNone) continue;
                const bool shortWordAlone = line.to == start && line.width * 2 < lineWidth;
                const long long total =
                    rest + lineCost(line.width, line.to + 1 == n, shortWordAlone);
                if (total <= cost[k][start]) {  // on a tie, the longer first line
                    cost[k][start] = total;
                    next[k][start] = line.to;
                }
            }
        }
    }
    std::size_t start = 0;
    std::size_t from = 0;
    for (std::size_t k = count; k > 0; --k) {
        const Break& b = breaks[next[k][start]];
        out.append(para.substr(from, b.end - from));
        if (k > 1) out.push_back('\n');
        from = b.next;
        start = next[k][start] + 1;
    }
}

}  // namespace

std::string withLineBreaks(std::string_view utf8, int width,
                           const std::function<int(std::string_view)>& measure, int breakWidth) {
    if (width <= 0) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    for (std::size_t from = 0;;) {
        const std::size_t end = utf8.find('\n', from);
        const int lineWidth = width - breakWidth;
        breakParagraph(utf8.substr(from, end - from), lineWidth,
                       end == std::string_view::npos ? width : lineWidth, measure, out);
        if (end == std::string_view::npos) break;
        out.push_back('\n');
        from = end + 1;
    }
    return out;
}

}  // namespace vexa::draw
