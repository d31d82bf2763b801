#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// A component as a script names it: "MovesVexa" (the first active instance) or
// "Canvas/GameController:MovesVexa" (the instance on that object).
struct ComponentTarget {
    std::string path;  // empty: the first active instance
    std::string className;
};

// An object as a script names it: a path, or a component's reference field
// ("MovesVexa.PanelRooms"). A component without a field is accepted only by print.
struct ObjectSpec {
    std::string written;
    std::string path;
    std::optional<ComponentTarget> owner;
    std::string field;
};

struct ScriptWord {
    std::string text;
    bool quoted = false;
};

// Words separated by blanks; "quoted text" is one word and may hold blanks, \" and \\;
// # outside quotes ends the line. Throws DataError for a malformed line.
std::vector<ScriptWord> splitScriptLine(std::string_view line);

// A word as messages echo it: quoted, and cut after 60 characters so that a runaway line
// cannot flood the report.
std::string quoteWord(std::string_view word);
// The same cut without the quotes, for paths and targets named in a message.
std::string echoWord(std::string_view word);

// Coordinates and slider values beyond this are typos, and would overflow a float.
inline constexpr double kScriptCoordinateLimit = 1e6;

// The words of one line after its verb's name, with the readers a verb's parser uses. Every
// reader throws DataError with a message that names what was wrong.
class ScriptArgs {
public:
    ScriptArgs(const std::vector<ScriptWord>& words, std::size_t first, std::string_view usage)
        : words_(words), first_(first), usage_(usage) {}

    std::size_t size() const { return words_.size() - first_; }
    const ScriptWord& operator[](std::size_t i) const { return words_[first_ + i]; }
    const std::string& text(std::size_t i) const { return (*this)[i].text; }

    // "usage: ..." unless there are exactly `count` words.
    void expectCount(std::size_t count) const;
    void expectCount(std::size_t least, std::size_t most) const;
    [[noreturn]] void usageError() const;

    double number(std::size_t i, const char* what) const;
    double numberIn(std::size_t i, const char* what, double lo, double hi) const;
    // A screen or scene coordinate, within kScriptCoordinateLimit.
    float coordinate(std::size_t i, const char* what) const;
    int integer(std::size_t i, const char* what) const;
    int integerIn(std::size_t i, const char* what, int lo, int hi) const;
    bool boolean(std::size_t i) const;
    // `componentAllowed`: a bare class or PATH:Class stands for the component itself.
    ObjectSpec object(std::size_t i, bool componentAllowed = false) const;
    // "Class.MEMBER" or "path:Class.MEMBER"; returns MEMBER.
    std::string targetAndMember(std::size_t i, ComponentTarget& target, const char* form) const;

private:
    const std::vector<ScriptWord>& words_;
    std::size_t first_;
    std::string_view usage_;
};

}  // namespace vexa
