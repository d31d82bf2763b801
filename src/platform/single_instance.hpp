#pragma once

#include <string>

#include "platform/engine.hpp"

namespace vexa {

// The lookup shared by the single-instance components: keep the cached instance while it
// lives, otherwise take the first active component of the class in any loaded scene, and
// log "<Class>is nothing" when there is none.
inline ComponentId lookUpSingleInstance(ComponentId& cached, const ClassInfo& cls) {
    Engine& engine = Engine::current();
    if (engine.find(cached)) return cached;
    Component* found = engine.findFirstActive(cls);
    cached = found ? found->id() : ComponentId{};
    if (!found) engine.log().error(cls.name + "is nothing");
    return cached;
}

}  // namespace vexa
