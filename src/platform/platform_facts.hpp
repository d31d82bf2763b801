#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

enum class SystemLanguage {
    English,
    Japanese,
    Korean,
    ChineseTraditional,
    ChineseSimplified,
    Other
};
enum class RuntimePlatform { Desktop, Android, IPhone, Web };

std::optional<SystemLanguage> parseLanguage(std::string_view name);
// The language of a system's or browser's language tag ("en-GB", "zh-Hant-TW", "zh_TW.UTF-8"):
// Chinese is Traditional by its script, or else by Taiwan, Hong Kong or Macau.
SystemLanguage languageFromTag(std::string_view tag);
std::optional<RuntimePlatform> parsePlatform(std::string_view name);
const char* languageName(SystemLanguage language);
const char* platformName(RuntimePlatform platform);

// What the device tells the game. Front ends fill it; tests and scripts set it by hand.
struct PlatformFacts {
    SystemLanguage language = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Desktop;
    bool backKeyDown = false;  // went down in this frame
    bool paused = false;
    bool quitRequested = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::filesystem::path cacheDir;            // the app's temporary cache; empty: userCacheDir()
    std::vector<std::string> openedAddresses;  // the front end opens them (EngineServices)
    bool savingOffTold = false;  // the player has been told this run that nothing is saved
};

}  // namespace vexa
