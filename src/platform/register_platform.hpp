#pragma once

namespace vexa {

class Registry;

// The engine layer's own component classes; registerGameComponents calls it first.
void registerPlatformComponents(Registry& registry);

}  // namespace vexa
