#pragma once

#include <vector>

#include "platform/registration.hpp"
#include "state/flag_index.hpp"
#include "state/singleton_component.hpp"

namespace vexa {

// The whole progress of a game: 256 flags, all false at launch.
class vexaFlagManager final : public SingletonComponent<vexaFlagManager> {
public:
    std::vector<bool> flags = std::vector<bool>(flag::kCount, false);

    void ResetFlags();
    void onCreate() override;
};
VEXA_DECLARE_COMPONENT(vexaFlagManager);

// A second boolean table, filled from the store at the splash; only entry 2 is used.
class GdManager final : public SingletonComponent<GdManager> {
public:
    // Three entries without a scene value, since entry 2 is read and written by the ads.
    std::vector<bool> flags = std::vector<bool>(3, false);

    void ResetFlags();
    void onCreate() override;
};
VEXA_DECLARE_COMPONENT(GdManager);

// The live flag store, as every handler reaches it: vexaFlagManager.Instance.flags.
inline std::vector<bool>& flagStore() {
    return vexaFlagManager::Instance()->flags;
}

}  // namespace vexa
