/*
 * Records log lines in memory and passes them on to stderr and an optional file. info() and
 * error() both go through write(), which pushes to the LogWindow first, then echoes, then calls
 * writeToFile() if a file is open. The file handle, its path and the running byte count are shared
 * by attachFile(), openFile(), rotate() and writeToFile(); a null file_ means there is no file,
 * and logging goes on without it.
 */
#include "platform/log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/regular_file.hpp"
#include "platform/version.hpp"

namespace vexa {

namespace fs = std::filesystem;

namespace {

// "2026-12-24T07:30:12.345Z"
std::string utcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", int(millis));
    return text;
}

fs::path numbered(const fs::path& path, int n) {
    return fs::path(path.string() + "." + std::to_string(n));
}

}  // namespace

const LogLine& LogWindow::operator[](std::size_t number) const {
    static const LogLine dropped{LogLevel::Info, "(an older line, no longer kept)"};
    // With 5000 lines written, dropped_ is 904: number 903 gives the placeholder and 904 is
    // kept_[0]. The number must be below size().
    if (number < dropped_) return dropped;
    return kept_[number - dropped_];
}

LogWindow::const_iterator LogWindow::since(std::size_t mark) const {
    if (mark <= dropped_) return kept_.begin();
    if (mark >= size()) return kept_.end();
    return kept_.begin() + std::ptrdiff_t(mark - dropped_);
}

void LogWindow::push(LogLine line) {
    if (kept_.size() == kCapacity) {
        kept_.pop_front();
        ++dropped_;
    }
    kept_.push_back(std::move(line));
}

Log::Log() = default;

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::attachFile(const std::string& path) {
    if (file_) std::fclose(file_);
    // Cleared at once because openFile() judges success by file_, and its error() would otherwise
    // write to the closed file.
    file_ = nullptr;
    path_ = path;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path_, ec);
    if (!ec && size >= kRotateBytes) rotate();
    if (!openFile()) return false;
    writeToFile("start", std::string("vexa ") + kVersion + " launched");
    return true;
}

// The file is ours alone (0600), is not handed to the programs the game starts (links, the
// share sheet), and is never a link planted in its place.
bool Log::openFile() {
    std::string cause;
    const int fd = openRegularFile(path_, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, cause);
    if (fd >= 0) file_ = fdopen(fd, "a");
    if (!file_) {
        if (fd >= 0) {
            // Read before close(), which may change errno.
            cause = std::strerror(errno);
            ::close(fd);
        }
        error("cannot open log file " + path_.string() + " (" + cause +
              "); logging to stderr only");
        return false;
    }
    std::error_code ec;
    // The file is opened for appending, so bytes from earlier runs count towards kRotateBytes.
    fileBytes_ = fs::file_size(path_, ec);
    if (ec) fileBytes_ = 0;
    return true;
}

// vexa.log becomes vexa.log.1, which becomes vexa.log.2, ...; the oldest is dropped.
void Log::rotate() {
    std::error_code ec;
    fs::remove(numbered(path_, kKeptFiles), ec);
    // Highest number first, so that a name is free when its turn comes: .2 becomes .3, then .1
    // becomes .2. A file that does not exist yet only sets ec, which is ignored.
    for (int n = kKeptFiles - 1; n >= 1; --n)
        fs::rename(numbered(path_, n), numbered(path_, n + 1), ec);
    fs::rename(path_, numbered(path_, 1), ec);
}

void Log::write(LogLevel level, std::string_view text) {
    lines_.push({level, std::string(text)});
    const char* tag = level == LogLevel::Error ? "error" : "info";
    if (!quiet_) std::fprintf(stderr, "[%s] %.*s\n", tag, int(text.size()), text.data());
    if (file_) writeToFile(tag, text);
}

void Log::writeToFile(const char* tag, std::string_view text) {
    // Checked before the line is written, so a file can end up to a line's length past
    // kRotateBytes.
    if (fileBytes_ >= kRotateBytes) {
        std::fclose(file_);
        file_ = nullptr;
        rotate();
        // On failure openFile() has already logged an error through write(); file_ is null by
        // then, so that call does not come back here.
        if (!openFile()) return;
    }
    const int n =
        std::fprintf(file_, "%s [%s] %.*s\n", utcNow().c_str(), tag, int(text.size()), text.data());
    std::fflush(file_);
    if (n > 0) fileBytes_ += std::uintmax_t(n);
}

}  // namespace vexa
