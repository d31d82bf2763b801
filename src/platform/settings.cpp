/*
 * Turns the settings text into a Settings value and rejects text that does not have the expected
 * shape. read() loads the file and hands its text to parse(), which gives readSection() key names
 * paired with pointers to the strings to fill. The two fixed sections share the same strict
 * checks, while other top-level keys are copied unchecked into extra.
 */
#include "platform/settings.hpp"

#include <utility>
#include <vector>

#include "platform/handles.hpp"
#include "platform/json_text.hpp"

namespace vexa {

namespace {

using Field = std::pair<const char*, std::string*>;

void readSection(const nlohmann::json& doc, const std::string& file, const char* section,
                 const std::vector<Field>& fields) {
    if (!doc.contains(section) || !doc[section].is_object())
        throw DataError(file + ": key \"" + section + "\": missing or not an object");
    const nlohmann::json& s = doc[section];
    // Unknown keys are looked for before missing ones, so a misspelt "twiter" is reported as
    // unknown rather than as a missing "twitter".
    for (const auto& [key, value] : s.items()) {
        bool known = false;
        for (const Field& f : fields)
            known = known || key == f.first;
        if (!known) throw DataError(file + ": key \"" + section + "." + key + "\": unknown");
    }
    // Strings are filled one by one, so a later bad key throws with earlier ones already set;
    // parse() never returns that half-filled value.
    for (const auto& [key, out] : fields) {
        const std::string where = file + ": key \"" + section + "." + key + "\": ";
        if (!s.contains(key)) throw DataError(where + "missing");
        if (!s[key].is_string() || s[key].get<std::string>().empty())
            throw DataError(where + "expected a non-empty text");
        *out = s[key].get<std::string>();
    }
}

}  // namespace

Settings Settings::parse(const std::string& text, const std::string& file) {
    const nlohmann::json doc = parseJsonText(text, file);
    if (!doc.is_object()) throw DataError(file + ": expected an object");
    Settings s;
    auto& a = s.addresses;
    readSection(doc, file, "addresses",
                {{"privacyPolicyJapanese", &a.privacyPolicyJapanese},
                 {"privacyPolicyEnglish", &a.privacyPolicyEnglish},
                 {"twitter", &a.twitter},
                 {"facebook", &a.facebook},
                 {"youtube", &a.youtube},
                 {"developerPage", &a.developerPage},
                 {"review", &a.review},
                 {"board", &a.board},
                 {"hintVideo", &a.hintVideo},
                 {"storePage", &a.storePage}});
    auto& u = s.adUnits;
    readSection(doc, file, "adUnits",
                {{"topBanner", &u.topBanner},
                 {"bottomBanner", &u.bottomBanner},
                 {"resumeInterstitial", &u.resumeInterstitial},
                 {"openingInterstitial", &u.openingInterstitial}});
    // The first assignment turns the null extra into an object; with just the two fixed sections
    // it stays null.
    for (const auto& [key, value] : doc.items())
        if (key != "addresses" && key != "adUnits") s.extra[key] = value;
    return s;
}

Settings Settings::read(const std::filesystem::path& file) {
    return parse(readDataFile(file), file.string());
}

}  // namespace vexa
