#pragma once

#include <string>

#include "platform/engine.hpp"
#include "platform/refs.hpp"
#include "platform/single_instance.hpp"

namespace vexa {

// Base of the managers that exist once for the whole run: a static reference to the live
// instance and the lookup that finds it.
template <class T>
class SingletonComponent : public Component, public SingleInstance {
public:
    static ComponentRef<T> Instance() {
        // Every handler goes through here, so the class description is looked up once.
        static const ClassInfo& cls = Registry::global().of<T>();
        static const std::string label = cls.name + ".Instance";
        ComponentRef<T> ref(lookUpSingleInstance(instance, cls));
        ref.setLabel(label.c_str());
        return ref;
    }

private:
    static inline ComponentId instance;
};

}  // namespace vexa
