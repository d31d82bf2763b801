/*
 * Puts SceneFader and Accessible into the given registry; registering either twice there is an
 * error.
 */
#include "platform/register_platform.hpp"

#include "platform/access/accessible.hpp"
#include "platform/registry.hpp"
#include "platform/scene_fader.hpp"

namespace vexa {

void registerPlatformComponents(Registry& registry) {
    registry.add<SceneFader>();
    registry.add<Accessible>();
}

}  // namespace vexa
