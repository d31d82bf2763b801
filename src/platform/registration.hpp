#pragma once

namespace vexa {

class Registry;

// Selects one class's registration among the overloads of registerComponent.
template <class T>
struct ComponentType {};

}  // namespace vexa

// After a component class in its header, inside namespace vexa: declares the registration
// that its VEXA_COMPONENT defines, so that the subsystem's list can call
// registry.add<T>().
#define VEXA_DECLARE_COMPONENT(T) void registerComponent(Registry& registry, ComponentType<T>)
