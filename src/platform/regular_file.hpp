#pragma once

#include <filesystem>
#include <string>

namespace vexa {

// Opens a file that must be a regular file. A FIFO, device or socket put where the game
// expects a file would block the open or the read forever, or never end: the open does not
// wait (O_NONBLOCK, cleared again once the file is known to be regular) and anything but a
// regular file is refused. Returns the descriptor, or -1 with `why` set ("is not a regular
// file", or the system's reason). `flags` are open(2)'s; O_CLOEXEC is always added.
int openRegularFile(const std::filesystem::path& path, int flags, std::string& why,
                    int mode = 0600);

// Whether nothing or a regular file stands at `path`; else `why` says what is there.
bool regularOrAbsent(const std::filesystem::path& path, std::string& why);

}  // namespace vexa
