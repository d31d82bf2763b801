#pragma once

#include <optional>
#include <string>

#include "platform/ads/sdk_callback.hpp"

namespace vexa::ads {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
    int code = 0;
    std::string message;
    std::string toString() const;
};

// The user-consent SDK as the game uses it. It keeps the consent state itself. Called on
// the main thread; every callback is called once, later than the call, through Engine::post.
class ConsentSdk {
public:
    virtual ~ConsentSdk() = default;

    // Answers with an error, or with none when the consent information is up to date.
    virtual void requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          Callback<std::optional<ConsentError>> done) = 0;
    // Shows the consent form only when the SDK requires it; answers when the form was
    // dismissed or was not needed, with the form's error or with none.
    virtual void loadAndShowConsentFormIfRequired(Callback<std::optional<ConsentError>> done) = 0;
    // True when the stored consent state allows ad requests.
    virtual bool canRequestAds() const = 0;
};

}  // namespace vexa::ads
