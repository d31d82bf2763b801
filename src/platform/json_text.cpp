/*
 * Turns data files into text and text into a JSON tree, with faults reported as a DataError whose
 * message starts with the file's name. parseJsonText first runs PreScan over the whole text, which
 * fails on deep nesting and huge numbers, and hands the text to the library only if that passes.
 * Other syntax faults are left to the library, whose exception is reworded through jsonMessage.
 */
#include "platform/json_text.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/handles.hpp"
#include "platform/png_file.hpp"

namespace vexa {

namespace {

// Walks the text once before the library builds a tree of it: the library neither limits
// nesting nor says where a number overflows.
class PreScan {
public:
    PreScan(const std::string& text, const std::string& file) : text_(text), file_(file) {}

    void run() {
        int depth = 0;
        for (i_ = 0; i_ < text_.size(); advance()) {
            const char c = text_[i_];
            if (c == '"') {
                skipString();
            } else if (c == '[' || c == '{') {
                if (++depth > kMaxJsonDepth)
                    fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
            } else if (c == ']' || c == '}') {
                // May go below zero on a stray closing bracket; that fault is left to the parser.
                --depth;
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                checkNumber();
            }
        }
    }

private:
    [[noreturn]] void fail(const std::string& message) const {
        throw DataError(file_ + ": bad JSON: at line " + std::to_string(line_) + ", column " +
                        std::to_string(column_) + ": " + message);
    }

    void advance() {
        if (text_[i_] == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
        ++i_;
    }

    // Leaves i_ on the closing quote; an unclosed string is the parser's to report.
    void skipString() {
        // An escaped character is stepped over together with its backslash, so the quote in "a\"b"
        // does not end the string. Brackets and digits inside strings are thus kept out of the
        // checks in run().
        for (advance(); i_ < text_.size() && text_[i_] != '"'; advance())
            if (text_[i_] == '\\' && i_ + 1 < text_.size()) advance();
    }

    // Leaves i_ on the number's last character.
    void checkNumber() {
        std::size_t end = i_;
        while (end < text_.size() &&
               std::string_view("+-0123456789.eE").find(text_[end]) != std::string_view::npos)
            ++end;
        const std::string token = text_.substr(i_, end - i_);
        // strtod turns an overflow such as 1e999 into infinity. i_ still stands on the first
        // character here, so the reported column is where the number starts.
        if (!std::isfinite(std::strtod(token.c_str(), nullptr)))
            fail("the number " + token.substr(0, 40) + " is out of range");
        while (i_ + 1 < end)
            advance();
    }

    const std::string& text_;
    const std::string& file_;
    std::size_t i_ = 0;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

std::string readDataFile(const std::filesystem::path& file) {
    try {
        const std::vector<std::uint8_t> bytes = readFileBytes(file);
        return std::string(bytes.begin(), bytes.end());
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        // readFileBytes puts the cause last: from "cannot read a.json: No such file or directory"
        // only the part after the last ": " is kept, as the new message already names the file.
        const auto colon = what.rfind(": ");
        throw DataError(file.string() + ": cannot be read" +
                        (colon == std::string::npos ? "" : " (" + what.substr(colon + 2) + ")"));
    }
}

std::string jsonMessage(const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (what.rfind("[json.exception.", 0) == 0)
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
    return what;
}

nlohmann::json parseJsonText(const std::string& text, const std::string& file) {
    PreScan(text, file).run();
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(file + ": bad JSON: " + jsonMessage(e));
    }
}

}  // namespace vexa
