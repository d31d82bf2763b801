#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine log: every line is kept in memory (tests and scripts read it back),
// echoed to stderr unless quiet, and appended to a log file when one is attached.
class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text);
    void error(std::string_view text);

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;

    void setQuiet(bool quiet) { quiet_ = quiet; }
    // Appends to the file; returns false (and logs an error) when it cannot be opened.
    bool attachFile(const std::string& path);

private:
    void write(LogLevel level, std::string_view text);

    std::vector<LogLine> lines_;
    bool quiet_ = false;
    std::FILE* file_ = nullptr;
};

}  // namespace vexa
