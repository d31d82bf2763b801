#pragma once

#include <typeindex>

#include "platform/registry.hpp"

namespace vexa::test {

// Registers a test's own component class (described by VEXA_COMPONENT in the test file)
// into the engines' registry the first time a test needs it.
template <class T>
void registerTestComponent() {
    Registry& registry = Registry::global();
    if (!registry.find(std::type_index(typeid(T)))) registry.add<T>();
}

}  // namespace vexa::test
