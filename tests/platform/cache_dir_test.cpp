/*
 * Checks how the cache folder is chosen from XDG_CACHE_HOME and HOME, by setting or unsetting both
 * for each case and comparing the path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/cache_dir.hpp"

namespace vexa {
namespace {

void setOrUnset(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// Copies the value, because the pointer from getenv may not survive a later setenv.
std::optional<std::string> get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(CacheDir, IsTheUsersOwnCacheFolderNeverTheSharedTemp) {
    using Opt = std::optional<std::string>;
    const struct {
        Opt xdg, home;
        const char* expected;
    } cases[] = {
        {"/xdg", "/home/u", "/xdg/vexa"},
        {"relative", "/home/u", "/home/u/.cache/vexa"},
        {"", "/home/u", "/home/u/.cache/vexa"},
        {std::nullopt, "/home/u", "/home/u/.cache/vexa"},
        {std::nullopt, std::nullopt, "./vexa-cache"},
    };
    // The environment belongs to the whole process, so the old values are put back at the end;
    // EXPECT, unlike ASSERT, does not leave the test before that.
    const Opt xdg = get("XDG_CACHE_HOME"), home = get("HOME");
    for (const auto& c : cases) {
        setOrUnset("XDG_CACHE_HOME", c.xdg);
        setOrUnset("HOME", c.home);
        EXPECT_EQ(userCacheDir(), std::filesystem::path(c.expected));
    }
    setOrUnset("XDG_CACHE_HOME", xdg);
    setOrUnset("HOME", home);
}

}  // namespace
}  // namespace vexa
