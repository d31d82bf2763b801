#pragma once

#include <string_view>

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

class Engine;

// Shows, among the children of `lines`, only the one that names this cause's kind of
// problem (saveProblemName), and `lines` itself.
void showSaveProblem(Engine& engine, const ObjectRef& lines, std::string_view cause);

// On the title, once in a run whose store takes no saves at all: the player is told before
// playing, not at the first save, that the progress will not be kept. Goes after a while.
class SavingOffVexa final : public Component {
public:
    ObjectRef Notice;   // shown over the title
    ObjectRef Reasons;  // one child per kind of problem
    float seconds = 8;

    void onStart() override;
    void onFrame() override;
    double nextChangeDue() const override;

private:
    double until_ = -1;
};
VEXA_DECLARE_COMPONENT(SavingOffVexa);

}  // namespace vexa
