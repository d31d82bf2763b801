#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// The title screen: new game, continue, and the links out of the app.
class MovesTitleVexa final : public Component {
public:
    ObjectRef KAKUSHI;

    void onStart() override;
    void NewScene();
    void LoadScene();
    void KESHI();
    void PrivacyPolicyPUSH();
    void FollowTwitter();
    void FollowFacebook();
    void FollowYouTube();

private:
    void Load();
};
VEXA_DECLARE_COMPONENT(MovesTitleVexa);

}  // namespace vexa
