#pragma once

#include <functional>
#include <string>

#include "platform/handles.hpp"

namespace vexa::ads {

// A completion callback of an SDK and the component it belongs to. An SDK answers on a
// thread of its own, so it never calls `run` itself: it hands the call to Engine::post for
// `owner`, which runs it on the main thread, guarded (an error is logged under `what`), and
// drops it once the owner has ended with its scene. An empty owner is the run: a step that
// must go on after its scene has gone (the consent step) is not dropped.
template <class... Args>
struct Callback {
    ComponentId owner;
    std::string what;
    std::function<void(Args...)> run;
};

}  // namespace vexa::ads
