/*
 * Turns script lines about ads and consent into actions that change the settings of the simulated
 * SDKs. Each parser checks its words at once and throws for a bad one, then returns a closure that
 * holds the parsed value. Nothing reaches the SDK object until that closure runs.
 * addSimulatedSdkVerbs ties the parsers to their verb names and usage texts.
 */
#include "platform/ads/simulated_sdks.hpp"
#include "platform/script/platform_verb_groups.hpp"

// How the simulated ad network and consent service answer from now on, as the
// "simulatedAds" settings would have it; each takes effect at the SDK's next call.
namespace vexa::script {

namespace {

// 216000 frames, the most that either latency verb accepts. The least is 1, so a latency of 0 is
// refused.
constexpr int kLatencyLimit = 60 * 3600;

using ads::ConsentStatus;

// Wraps one settings change as a script action. `apply` is copied into the closure because the
// action outlives the parser's call, and simulatedSdks() is asked for when the action runs, not
// when the line is parsed.
template <class Apply>
ScriptAction onSdks(Apply apply) {
    return [apply](ScriptContext&) { apply(ads::simulatedSdks()); };
}

ScriptAction adsFill(const ScriptArgs& a) {
    a.expectCount(1);
    return onSdks(
        [fill = a.boolean(0)](ads::SimulatedSdks& s) { s.network.settings().fill = fill; });
}

ScriptAction adsError(const ScriptArgs& a) {
    a.expectCount(1);
    // text() returns a reference into the script's words; the capture makes a string of its own,
    // so the action does not depend on those words.
    return onSdks(
        [error = a.text(0)](ads::SimulatedSdks& s) { s.network.settings().loadError = error; });
}

ScriptAction adsLatency(const ScriptArgs& a) {
    a.expectCount(1);
    return onSdks([frames = a.integerIn(0, "the latency", 1, kLatencyLimit)](
                      ads::SimulatedSdks& s) { s.network.settings().latencyFrames = frames; });
}

ScriptAction consentAnswer(const ScriptArgs& a) {
    a.expectCount(1);
    const std::string& word = a.text(0);
    // Left unset here: each branch below either sets it or throws, so the closure never captures
    // an unset value.
    ConsentStatus answer;
    if (word == "given")
        answer = ConsentStatus::Given;
    else if (word == "refused")
        answer = ConsentStatus::Refused;
    else if (word == "unknown")
        answer = ConsentStatus::Unknown;
    else
        throw DataError("expected given, refused or unknown, found " + quoteWord(word));
    return onSdks([answer](ads::SimulatedSdks& s) { s.consent.settings().formAnswer = answer; });
}

ScriptAction consentRequired(const ScriptArgs& a) {
    a.expectCount(1);
    return onSdks([required = a.boolean(0)](ads::SimulatedSdks& s) {
        s.consent.settings().required = required;
    });
}

ScriptAction consentLatency(const ScriptArgs& a) {
    a.expectCount(1);
    return onSdks([frames = a.integerIn(0, "the latency", 1, kLatencyLimit)](
                      ads::SimulatedSdks& s) { s.consent.settings().latencyFrames = frames; });
}

ScriptAction consentError(const ScriptArgs& a) {
    a.expectCount(2);
    // Once the next check has passed, false can only mean "form".
    const bool update = a.text(0) == "update";
    if (!update && a.text(0) != "form")
        throw DataError("expected update or form, found " + quoteWord(a.text(0)));
    return onSdks([update, error = a.text(1)](ads::SimulatedSdks& s) {
        (update ? s.consent.settings().updateError : s.consent.settings().formError) = error;
    });
}

}  // namespace

void addSimulatedSdkVerbs(ScriptVerbs& v) {
    v.add("ads fill", "ads fill true|false", adsFill);
    v.add("ads error", "ads error \"MESSAGE\"", adsError);
    v.add("ads latency", "ads latency FRAMES", adsLatency);
    v.add("consent answer", "consent answer given|refused|unknown", consentAnswer);
    v.add("consent required", "consent required true|false", consentRequired);
    v.add("consent latency", "consent latency FRAMES", consentLatency);
    v.add("consent error", "consent error update|form \"MESSAGE\"", consentError);
}

}  // namespace vexa::script
