/*
 * Opens files without letting a FIFO stall the game, and names what stands at a path when it is
 * not a regular file. The kind is looked up by path after a failed open, and by descriptor after a
 * successful one.
 */
#include "platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vexa {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "is not a regular file (a FIFO)";
    if (S_ISDIR(mode)) return "is not a regular file (a folder)";
    if (S_ISSOCK(mode)) return "is not a regular file (a socket)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is not a regular file (a device)";
    return "is not a regular file";
}

}  // namespace

bool regularOrAbsent(const std::filesystem::path& path, std::string& why) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(path.c_str(), &st) != 0) return true;
    if (S_ISREG(st.st_mode)) return true;
    why = kindOf(st.st_mode);
    return false;
}

int openRegularFile(const std::filesystem::path& path, int flags, std::string& why, int mode) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        // Kept now, because the stat in regularOrAbsent may overwrite errno.
        const int error = errno;
        // A FIFO opened for writing with no reader fails (ENXIO) rather than blocking: say
        // what stands there, not the system's puzzling reason.
        if (!regularOrAbsent(path, why)) return -1;
        why = std::strerror(error);
        return -1;
    }
    struct stat st {};
    // Tests the opened descriptor, not the path, which may name another file by now.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = ::fstat(fd, &st) == 0 ? kindOf(st.st_mode) : std::strerror(errno);
        ::close(fd);
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

}  // namespace vexa
