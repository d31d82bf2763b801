/*
 * Reads and writes whole files as byte vectors, with failures thrown as std::runtime_error. Both
 * writers pass their descriptor to writeAndClose(), which closes it on success and failure alike,
 * and they remove the file they created if it reports an error. writeFileWhole() works on a
 * temporary file and renames it over the target, while writeNewFile() creates the target itself
 * and refuses an existing one.
 */
#include "platform/png_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/cache_dir.hpp"
#include "platform/regular_file.hpp"

namespace vexa {

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::runtime_error("cannot " + what + " " + path.string() + ": " + std::strerror(error));
}

// Writes everything to `fd` and closes it; on failure the errno, with `fd` closed.
int writeAndClose(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno; calling it EIO ends the loop, which could
            // otherwise spin. errno is saved before close() can change it.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            return error;
        }
        done += std::size_t(n);
    }
    // Some file systems report a failed write only at close, so its result counts too.
    return ::close(fd) == 0 ? 0 : errno;
}

}  // namespace

void writeFileWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    makePrivateDir(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
    std::string part = path.string() + ".part-XXXXXX";
    // mkostemp replaces the X's inside part, so later uses name the real file. Its place beside
    // the target keeps the rename within one folder.
    const int fd = ::mkostemp(part.data(), O_CLOEXEC);
    if (fd < 0) fail("write", part, errno);
    if (const int error = writeAndClose(fd, bytes); error != 0) {
        ::unlink(part.c_str());
        fail("write", part, error);
    }
    if (::rename(part.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(part.c_str());
        fail("replace", path, error);
    }
}

bool writeNewFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // O_EXCL makes an existing name fail here, so the unlink below is reached only for a file
        // this call created.
        if (errno == EEXIST) return false;
        fail("write", path, errno);
    }
    if (const int error = writeAndClose(fd, bytes); error != 0) {
        ::unlink(path.c_str());
        fail("write", path, error);
    }
    return true;
}

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
    std::string why;
    const int fd = openRegularFile(path, O_RDONLY, why);
    if (fd < 0) throw std::runtime_error("cannot read " + path.string() + ": " + why);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            fail("read", path, error);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

}  // namespace vexa
