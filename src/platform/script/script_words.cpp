/*
 * Splits a script line into words and reads those words as typed arguments. splitScriptLine strips
 * blanks, comments and quotes; the ScriptArgs readers then convert words by position or check how
 * many there are. Bad input leaves through malformed() as a DataError with the message for the
 * report. The registry is asked only to tell a class name from an object path; whether the object
 * exists is settled when the action runs.
 */
#include "platform/script/script_words.hpp"

#include <charconv>
#include <cmath>

#include "platform/handles.hpp"
#include "platform/number_text.hpp"
#include "platform/registry.hpp"

namespace vexa {

namespace {

constexpr std::size_t kEchoLimit = 60;

[[noreturn]] void malformed(std::string message) {
    throw DataError(std::move(message));
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Cuts between UTF-8 sequences, never inside one.
std::string_view cut(std::string_view s, std::size_t limit) {
    if (s.size() <= limit) return s;
    std::size_t end = limit;
    // Steps back while the first byte dropped is a continuation byte. With limit 60 and a two-byte
    // character at 59 and 60, end moves to 59 and the whole character is left out.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    return s.substr(0, end);
}

}  // namespace

std::string quoteWord(std::string_view word) {
    const std::string_view shown = cut(word, kEchoLimit);
    return "\"" + std::string(shown) + (shown.size() < word.size() ? "…\"" : "\"");
}

std::string echoWord(std::string_view word) {
    const std::string_view shown = cut(word, kEchoLimit);
    return std::string(shown) + (shown.size() < word.size() ? "…" : "");
}

std::vector<ScriptWord> splitScriptLine(std::string_view line) {
    std::vector<ScriptWord> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        // A '#' outside quotes ends the line even right after a word: `tap A#note` gives tap and
        // A.
        if (c == '#') break;
        ScriptWord word;
        if (c == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // Only a quote or another backslash can be escaped; before other characters the
                // backslash stays, so "a\n" holds three characters.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.text += line[i++];
                    continue;
                }
                word.text += q;
            }
            if (!closed) malformed("a quoted text is not closed");
            // The closing quote must be followed by a blank, a comment or the end of the line, so
            // `"a"b` is refused rather than read as two words.
            if (i < line.size() && !isSpace(line[i]) && line[i] != '#')
                malformed("a quoted text runs into " + quoteWord(line.substr(i, 1)));
        } else {
            while (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
                if (line[i] == '"') malformed("a quote inside the word " + quoteWord(word.text));
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

void ScriptArgs::usageError() const {
    malformed("usage: " + std::string(usage_));
}

void ScriptArgs::expectCount(std::size_t count) const {
    if (size() != count) usageError();
}

void ScriptArgs::expectCount(std::size_t least, std::size_t most) const {
    if (size() < least || size() > most) usageError();
}

double ScriptArgs::number(std::size_t i, const char* what) const {
    const std::string& t = text(i);
    double v = 0;
    // Infinity and NaN are refused here, so the range test in numberIn compares finite values.
    if (!parseDouble(t, v) || !std::isfinite(v))
        malformed(std::string("expected a number for ") + what + ", found " + quoteWord(t));
    return v;
}

double ScriptArgs::numberIn(std::size_t i, const char* what, double lo, double hi) const {
    const double v = number(i, what);
    if (v < lo || v > hi)
        malformed(std::string(what) + " must be within " + std::to_string(std::llround(lo)) + ".." +
                  std::to_string(std::llround(hi)) + ", found " + text(i).substr(0, 60));
    return v;
}

float ScriptArgs::coordinate(std::size_t i, const char* what) const {
    return float(numberIn(i, what, -kScriptCoordinateLimit, kScriptCoordinateLimit));
}

int ScriptArgs::integer(std::size_t i, const char* what) const {
    const std::string& t = text(i);
    int v = 0;
    const char* end = t.data() + t.size();
    auto [p, ec] = std::from_chars(t.data(), end, v);
    // from_chars stops at the first character it cannot use, so p must reach the end: "12x" is
    // refused. A value too large for int sets ec.
    if (ec != std::errc{} || p != end)
        malformed(std::string("expected an integer for ") + what + ", found " + quoteWord(t));
    return v;
}

int ScriptArgs::integerIn(std::size_t i, const char* what, int lo, int hi) const {
    const int v = integer(i, what);
    if (v < lo || v > hi)
        malformed(std::string(what) + " must be " + std::to_string(lo) + ".." + std::to_string(hi) +
                  ", found " + text(i));
    return v;
}

bool ScriptArgs::boolean(std::size_t i) const {
    if (text(i) == "true") return true;
    if (text(i) == "false") return false;
    malformed("expected true or false, found " + quoteWord(text(i)));
}

std::string ScriptArgs::targetAndMember(std::size_t i, ComponentTarget& target,
                                        const char* form) const {
    const std::string_view word = text(i);
    // The last ':' ends the path and the first '.' after it ends the class: "A:B/C:Door.x.y" gives
    // path "A:B/C", class "Door" and member "x.y". Without a ':' target.path stays as the caller
    // passed it.
    const auto colon = word.rfind(':');
    std::string_view rest = word;
    if (colon != std::string_view::npos) {
        target.path = std::string(word.substr(0, colon));
        rest = word.substr(colon + 1);
        if (target.path.empty()) malformed(std::string("no object path before ':' in ") + form);
    }
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size())
        malformed("expected " + std::string(form) + ", found " + quoteWord(word));
    target.className = std::string(rest.substr(0, dot));
    return std::string(rest.substr(dot + 1));
}

// Sorts a word into an object path or a component target, by its form first and the registry
// second. A set `owner` means a component target, and an empty `field` then means the component
// itself. `written` keeps the word as typed for messages.
ObjectSpec ScriptArgs::object(std::size_t i, bool componentAllowed) const {
    ObjectSpec ref;
    const std::string& s = text(i);
    ref.written = s;
    if (s.empty()) malformed("an empty object path");
    if (s.find(':') != std::string::npos) {
        ComponentTarget owner;
        const auto colon = s.rfind(':');
        // The dot is searched from the colon on, so dots in the path do not count:
        // "Hall/v1.2:Door" is a component, not a field.
        if (componentAllowed && s.find('.', colon) == std::string::npos) {
            owner.path = s.substr(0, colon);
            owner.className = s.substr(colon + 1);
            if (owner.path.empty() || owner.className.empty())
                malformed("expected PATH:Class, found " + quoteWord(s));
        } else {
            ref.field = targetAndMember(i, owner, "PATH:Class.FIELD");
        }
        ref.owner = std::move(owner);
        return ref;
    }
    const auto dot = s.find('.');
    const std::string prefix = s.substr(0, dot);
    // Without a ':' the word names a class only if the part before its first dot is registered and
    // has no '/'. With Door registered, "Door.target" is a field of the first active Door; with no
    // class v1, "v1.2" is an object path.
    if (prefix.find('/') == std::string::npos && Registry::global().find(prefix)) {
        if (dot != std::string::npos) {
            ref.field = s.substr(dot + 1);
            if (ref.field.empty()) malformed("no field after " + quoteWord(s));
            ref.owner = ComponentTarget{{}, prefix};
            return ref;
        }
        // Where a component is not allowed, a bare class name falls through and is taken as an
        // object path.
        if (componentAllowed) {
            ref.owner = ComponentTarget{{}, prefix};
            return ref;
        }
    }
    ref.path = s;
    return ref;
}

}  // namespace vexa
