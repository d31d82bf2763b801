/*
 * Turns the recorded consent outcome into an ad request and holds the process's single gate.
 */
#include "ads/consent_gate.hpp"

namespace vexa {

ads::AdRequest ConsentGate::request() const {
    ads::AdRequest request;
    request.nonPersonalised = outcome_ == Outcome::Refused || outcome_ == Outcome::Failed;
    return request;
}

ConsentGate& consentGate() {
    static ConsentGate gate;
    return gate;
}

}  // namespace vexa
