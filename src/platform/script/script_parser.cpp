#include "platform/script/script_parser.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/handles.hpp"
#include "platform/registry.hpp"
#include "state/flag_index.hpp"
#include "world/view_table.hpp"

namespace vexa {

namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

using Tokens = std::vector<Token>;

[[noreturn]] void malformed(std::string message) {
    throw DataError(std::move(message));
}

std::string quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Words separated by blanks; "quoted text" is one word and may hold blanks, \" and \\;
// # outside quotes ends the line.
Tokens tokenize(std::string_view line) {
    Tokens tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    token.text += line[i++];
                    continue;
                }
                token.text += q;
            }
            if (!closed) malformed("a quoted text is not closed");
            if (i < line.size() && !isSpace(line[i]) && line[i] != '#')
                malformed("a quoted text runs into " + quote(line.substr(i, 1)));
        } else {
            while (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
                if (line[i] == '"') malformed("a quote inside the word " + quote(token.text));
                token.text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

void arity(const Tokens& t, std::size_t words, const char* usage) {
    if (t.size() != words) malformed(std::string("usage: ") + usage);
}

double number(const Token& t, const char* what) {
    double v = 0;
    const char* end = t.text.data() + t.text.size();
    auto [p, ec] = std::from_chars(t.text.data(), end, v);
    if (ec != std::errc{} || p != end || !std::isfinite(v))
        malformed(std::string("expected a number for ") + what + ", found " + quote(t.text));
    return v;
}

int integer(const Token& t, const char* what) {
    int v = 0;
    const char* end = t.text.data() + t.text.size();
    auto [p, ec] = std::from_chars(t.text.data(), end, v);
    if (ec != std::errc{} || p != end)
        malformed(std::string("expected an integer for ") + what + ", found " + quote(t.text));
    return v;
}

int integerIn(const Token& t, const char* what, int lo, int hi) {
    const int v = integer(t, what);
    if (v < lo || v > hi)
        malformed(std::string(what) + " must be " + std::to_string(lo) + ".." + std::to_string(hi) +
                  ", found " + t.text);
    return v;
}

bool boolean(const Token& t) {
    if (t.text == "true") return true;
    if (t.text == "false") return false;
    malformed("expected true or false, found " + quote(t.text));
}

int flagIndex(const Token& t) {
    return integerIn(t, "the flag", 0, flag::kCount - 1);
}

// "Class.MEMBER" or "path:Class.MEMBER"; returns MEMBER.
std::string targetAndMember(std::string_view word, ComponentTarget& target, const char* usage) {
    const auto colon = word.rfind(':');
    std::string_view rest = word;
    if (colon != std::string_view::npos) {
        target.path = std::string(word.substr(0, colon));
        rest = word.substr(colon + 1);
        if (target.path.empty()) malformed(std::string("no object path before ':' in ") + usage);
    }
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size())
        malformed("expected " + std::string(usage) + ", found " + quote(word));
    target.className = std::string(rest.substr(0, dot));
    return std::string(rest.substr(dot + 1));
}

ObjectSpec objectSpec(const Token& t, bool componentAllowed) {
    ObjectSpec ref;
    ref.written = t.text;
    const std::string& s = t.text;
    if (s.empty()) malformed("an empty object path");
    if (s.find(':') != std::string::npos) {
        ComponentTarget owner;
        const auto colon = s.rfind(':');
        if (componentAllowed && s.find('.', colon) == std::string::npos) {
            owner.path = s.substr(0, colon);
            owner.className = s.substr(colon + 1);
            if (owner.path.empty() || owner.className.empty())
                malformed("expected PATH:Class, found " + quote(s));
        } else {
            ref.field = targetAndMember(s, owner, "PATH:Class.FIELD");
        }
        ref.owner = std::move(owner);
        return ref;
    }
    const auto dot = s.find('.');
    const std::string prefix = s.substr(0, dot);
    if (prefix.find('/') == std::string::npos && Registry::global().find(prefix)) {
        if (dot != std::string::npos) {
            ref.field = s.substr(dot + 1);
            if (ref.field.empty()) malformed("no field after " + quote(s));
            ref.owner = ComponentTarget{{}, prefix};
            return ref;
        }
        if (componentAllowed) {
            ref.owner = ComponentTarget{{}, prefix};
            return ref;
        }
    }
    ref.path = s;
    return ref;
}

CallArg callArg(const ComponentTarget& target, const std::string& operation, const Token* given) {
    const ClassInfo* cls = Registry::global().find(target.className);
    const MethodInfo* op = cls ? cls->method(operation) : nullptr;
    // An unknown class or operation fails when the step runs, like a missing target.
    if (!op) return given ? CallArg(given->text) : CallArg();
    const std::string name = target.className + "." + operation;
    if (op->arg == ArgKind::None) {
        if (given) malformed(name + " takes no argument, found " + quote(given->text));
        return {};
    }
    if (!given) malformed(name + " takes " + argKindName(op->arg) + " argument");
    switch (op->arg) {
        case ArgKind::Int:
            return double(integer(*given, "the argument"));
        case ArgKind::Float:
            return number(*given, "the argument");
        case ArgKind::Bool:
            return boolean(*given) ? 1.0 : 0.0;
        case ArgKind::Text:
        case ArgKind::None:
            break;
    }
    return given->text;
}

StepAction parseCall(const Tokens& t) {
    constexpr const char* usage = "call TARGET.OPERATION [ARG]";
    if (t.size() < 2 || t.size() > 3) malformed(std::string("usage: ") + usage);
    step::Call call;
    call.operation = targetAndMember(t[1].text, call.target, "TARGET.OPERATION");
    call.arg = callArg(call.target, call.operation, t.size() == 3 ? &t[2] : nullptr);
    return call;
}

StepAction parseSet(const Tokens& t) {
    const std::string what = t.size() > 1 ? t[1].text : "";
    if (what == "language") {
        arity(t, 3, "set language NAME");
        if (auto language = parseLanguage(t[2].text)) return step::SetLanguage{*language};
        malformed("no language named " + quote(t[2].text));
    }
    if (what == "platform") {
        arity(t, 3, "set platform NAME");
        if (auto platform = parsePlatform(t[2].text)) return step::SetPlatform{*platform};
        malformed("no platform named " + quote(t[2].text));
    }
    if (what == "flag") {
        arity(t, 4, "set flag K true|false");
        return step::SetFlag{flagIndex(t[2]), boolean(t[3])};
    }
    malformed("usage: set language NAME | set platform NAME | set flag K true|false");
}

StepAction parseExpect(const Tokens& t) {
    const std::string what = t.size() > 1 ? t[1].text : "";
    if (what == "scene") {
        arity(t, 3, "expect scene NAME");
        return step::ExpectScene{t[2].text};
    }
    if (what == "flag") {
        arity(t, 4, "expect flag K true|false");
        return step::ExpectFlag{flagIndex(t[2]), boolean(t[3])};
    }
    if (what == "view") {
        arity(t, 3, "expect view N");
        return step::ExpectView{integerIn(t[2], "the view", 1, kViewCount)};
    }
    if (what == "position") {
        arity(t, 6, "expect position REF X Y Z");
        return step::ExpectPosition{
            objectSpec(t[2], false),
            {float(number(t[3], "X")), float(number(t[4], "Y")), float(number(t[5], "Z"))}};
    }
    if (what == "active") {
        arity(t, 4, "expect active REF true|false");
        return step::ExpectActive{objectSpec(t[2], false), boolean(t[3])};
    }
    if (what == "text") {
        arity(t, 4, "expect text REF \"TEXT\"");
        return step::ExpectText{objectSpec(t[2], false), t[3].text};
    }
    if (what == "playing") {
        arity(t, 4, "expect playing REF true|false");
        return step::ExpectPlaying{objectSpec(t[2], false), boolean(t[3])};
    }
    if (what == "log") {
        arity(t, 3, "expect log \"TEXT\"");
        return step::ExpectLog{t[2].text};
    }
    if (what == "sound") {
        if (t.size() < 3) malformed("usage: expect sound N [N ...]");
        step::ExpectSound sound;
        for (std::size_t i = 2; i < t.size(); ++i)
            sound.effects.push_back(integerIn(t[i], "a sound effect", 0, 1 << 20));
        return sound;
    }
    if (what == "nosound") {
        arity(t, 2, "expect nosound");
        return step::ExpectSound{};
    }
    malformed("usage: expect scene|flag|view|position|active|text|playing|log|sound|nosound ...");
}

StepAction parsePrint(const Tokens& t) {
    arity(t, 2, "print flags | scene | log | sounds | REF");
    using What = step::Print::What;
    const Token& what = t[1];
    if (!what.quoted) {
        if (what.text == "flags") return step::Print{What::Flags, {}};
        if (what.text == "scene") return step::Print{What::Scene, {}};
        if (what.text == "log") return step::Print{What::Log, {}};
        if (what.text == "sounds") return step::Print{What::Sounds, {}};
    }
    return step::Print{What::Object, objectSpec(what, true)};
}

StepAction parseLine(const Tokens& t) {
    const std::string& command = t[0].text;
    if (t[0].quoted) malformed("a line starts with a command, found " + quote(command));
    if (command == "call") return parseCall(t);
    if (command == "tap") {
        if (t.size() == 2) return step::TapObject{t[1].text};
        if (t.size() == 3)
            return step::TapPoint{float(number(t[1], "X")), float(number(t[2], "Y"))};
        malformed("usage: tap PATH | tap X Y");
    }
    if (command == "slide") {
        arity(t, 3, "slide PATH VALUE");
        return step::Slide{t[1].text, float(number(t[2], "VALUE"))};
    }
    if (command == "wait") {
        arity(t, 2, "wait SECONDS");
        const double seconds = number(t[1], "SECONDS");
        if (seconds < 0) malformed("cannot wait a negative time");
        // Longer is a typo, and would keep the run busy for hours.
        if (seconds > 3600) malformed("cannot wait more than 3600 seconds");
        return step::Wait{seconds};
    }
    if (command == "frames") {
        arity(t, 2, "frames N");
        return step::Frames{integerIn(t[1], "the frame count", 0, 1 << 24)};
    }
    if (command == "load") {
        arity(t, 2, "load SCENE");
        return step::Load{t[1].text};
    }
    if (command == "key") {
        if (t.size() == 2 && t[1].text == "back") return step::BackKey{};
        malformed("usage: key back");
    }
    if (command == "app") {
        if (t.size() == 2 && t[1].text == "pause") return step::Pause{true};
        if (t.size() == 2 && t[1].text == "resume") return step::Pause{false};
        malformed("usage: app pause | app resume");
    }
    if (command == "set") return parseSet(t);
    if (command == "expect") return parseExpect(t);
    if (command == "print") return parsePrint(t);
    if (command == "screenshot") {
        arity(t, 2, "screenshot FILE.png");
        const std::string& file = t[1].text;
        std::string ending = file.size() >= 4 ? file.substr(file.size() - 4) : "";
        for (char& ch : ending)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (file.size() <= 4 || ending != ".png")
            malformed("a screenshot is a .png file, found " + quote(file));
        return step::Screenshot{file};
    }
    malformed("unknown command " + quote(command));
}

}  // namespace

PlayScript parseScript(std::string_view text, std::string file) {
    PlayScript script;
    script.file = std::move(file);
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        try {
            const Tokens tokens = tokenize(line);
            if (tokens.empty()) continue;
            script.steps.push_back({lineNumber, parseLine(tokens)});
        } catch (const DataError& e) {
            script.errors.push_back({lineNumber, e.what()});
        }
    }
    return script;
}

}  // namespace vexa
