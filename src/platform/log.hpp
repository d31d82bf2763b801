#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace vexa {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The most recent lines of the log, numbered from the first line of the run: size() counts
// every line written, so a number taken as a mark stays valid while later lines come in.
// Only the last kCapacity lines are kept; an older number reads as a placeholder line.
class LogWindow {
public:
    static constexpr std::size_t kCapacity = 4096;
    using const_iterator = std::deque<LogLine>::const_iterator;

    std::size_t size() const { return dropped_ + kept_.size(); }
    bool empty() const { return kept_.empty(); }
    // The number of the oldest line still kept.
    std::size_t first() const { return dropped_; }
    const LogLine& operator[](std::size_t number) const;
    const LogLine& front() const { return kept_.front(); }
    const LogLine& back() const { return kept_.back(); }
    const_iterator begin() const { return kept_.begin(); }
    const_iterator end() const { return kept_.end(); }
    // The kept lines from `mark` (a former size()) on.
    const_iterator since(std::size_t mark) const;

    void push(LogLine line);

private:
    std::deque<LogLine> kept_;
    std::size_t dropped_ = 0;
};

// The engine log: the recent lines are kept in memory (tests and scripts read them back),
// echoed to stderr unless quiet, and appended with their time to a log file when one is
// attached. The file is rotated at kRotateBytes, keeping kKeptFiles older files beside it.
class Log {
public:
    static constexpr std::uintmax_t kRotateBytes = 1 << 20;
    static constexpr int kKeptFiles = 3;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text);
    void error(std::string_view text);

    const LogWindow& lines() const { return lines_; }
    // A mark for linesSince: the number of lines written so far.
    std::size_t mark() const { return lines_.size(); }
    LogWindow::const_iterator linesSince(std::size_t mark) const { return lines_.since(mark); }
    // Whether a kept line contains `fragment`.
    bool contains(std::string_view fragment) const;

    void setQuiet(bool quiet) { quiet_ = quiet; }
    // Appends to the file, after a line naming the launch's date and version; returns false
    // (and logs an error) when it cannot be opened.
    bool attachFile(const std::string& path);

private:
    void write(LogLevel level, std::string_view text);
    void writeToFile(const char* tag, std::string_view text);
    bool openFile();
    void rotate();

    LogWindow lines_;
    bool quiet_ = false;
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    std::uintmax_t fileBytes_ = 0;
};

}  // namespace vexa
