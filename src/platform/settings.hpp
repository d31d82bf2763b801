#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace vexa {

// The app's settings, read from assets/settings.json at start: the outside addresses that
// links open, the store-page address shared with a screenshot, and the ad unit identifiers.
struct Settings {
    struct Addresses {
        std::string privacyPolicyJapanese, privacyPolicyEnglish;
        std::string twitter, facebook, youtube;
        std::string developerPage, review, board, hintVideo;
        std::string storePage;
    } addresses;
    struct AdUnits {
        std::string topBanner, bottomBanner, resumeInterstitial, openingInterstitial;
    } adUnits;
    // Optional sections read by other parts of the app (for example the simulated SDKs);
    // null when absent.
    nlohmann::json extra;

    // Throws DataError naming the file and the key.
    static Settings read(const std::filesystem::path& file);
    static Settings parse(const std::string& text, const std::string& file);
};

}  // namespace vexa
