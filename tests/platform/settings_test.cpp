/*
 * Checks the settings parser from both sides: the bundled file must parse with its addresses and
 * ad unit in place, and damaged texts must raise a DataError that names the fault. Most damaged
 * texts are edits of the bundled file, so they depend on its wording.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/handles.hpp"
#include "platform/settings.hpp"

namespace vexa {
namespace {

std::string bundled() {
    std::ifstream in(std::string(VEXA_ASSETS_DIR) + "/settings.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Settings, TheBundledFileHasEveryAddressAndAdUnit) {
    const Settings s = Settings::parse(bundled(), "settings.json");
    // The ending is 17 characters long; a shorter address makes the start wrap round and substr
    // throw, which fails the test too.
    EXPECT_EQ(
        s.addresses.privacyPolicyJapanese.substr(s.addresses.privacyPolicyJapanese.size() - 17),
        "/privacypolicy-jp");
    EXPECT_EQ(s.addresses.privacyPolicyEnglish.substr(s.addresses.privacyPolicyEnglish.size() - 17),
              "/privacypolicy-en");
    EXPECT_FALSE(s.adUnits.openingInterstitial.empty());
}

TEST(Settings, AFaultNamesTheFileAndTheKey) {
    // If a searched text is absent, replace throws. The topBanner edit moves the old string to a
    // key x, so the JSON stays well formed and just the type is wrong.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"{", "settings.json: bad JSON"},
        {R"({"adUnits": {}})", "settings.json: key \"addresses\": missing"},
        {bundled().replace(bundled().find("\"review\""), 8, "\"reveiw\""),
         "settings.json: key \"addresses.reveiw\": unknown"},
        {bundled().replace(bundled().find("\"topBanner\": \""), 14, "\"topBanner\": 7, \"x\": \""),
         "settings.json: key \"adUnits"},
        {bundled().replace(bundled().find('{'), 1, "{\"x\": 1e999,"),
         "settings.json: bad JSON: at line 1, column 7: the number 1e999 is out of range"},
        {bundled().replace(
             bundled().find('{'), 1,
             "{\"x\": " + std::string(5000, '[') + "1" + std::string(5000, ']') + ","),
         "nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        try {
            Settings::parse(c.text, "settings.json");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace vexa
