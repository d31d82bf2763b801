#include "platform/log.hpp"

namespace vexa {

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
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) {
        error("cannot open log file " + path);
        return false;
    }
    return true;
}

void Log::write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    const char* tag = level == LogLevel::Error ? "error" : "info";
    if (!quiet_) std::fprintf(stderr, "[%s] %.*s\n", tag, int(text.size()), text.data());
    if (file_) {
        std::fprintf(file_, "[%s] %.*s\n", tag, int(text.size()), text.data());
        std::fflush(file_);
    }
}

}  // namespace vexa
