#pragma once

#include "platform/ads/advertising_sdk.hpp"

namespace vexa {

// How this run's consent step ended. A real SDK starts itself on its first request and
// sends the device's data with it, so no ad is requested before the player has answered:
// the ad components wait for the step to end, and ask for non-personalised ads when consent
// was refused or could not be gathered.
class ConsentGate {
public:
    // Allowed: consent given, or not required where the player is (the consent SDK tells
    // the two apart only by whether ads may be requested). Failed: the update or the form
    // answered with an error.
    enum class Outcome { Pending, Allowed, Refused, Failed };

    bool ended() const { return outcome_ != Outcome::Pending; }
    Outcome outcome() const { return outcome_; }
    // A later consent step of the same run (its scene started again) replaces the outcome.
    void end(Outcome outcome) { outcome_ = outcome; }
    // The request the ad components make once the step has ended.
    ads::AdRequest request() const;

    // A new run, for tests.
    void reset() { outcome_ = Outcome::Pending; }

private:
    Outcome outcome_ = Outcome::Pending;
};

// One for the process: a run is one launch of the app.
ConsentGate& consentGate();

}  // namespace vexa
