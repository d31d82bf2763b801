#pragma once

#include <string>

#include "platform/engine.hpp"
#include "platform/refs.hpp"
#include "platform/single_instance.hpp"

namespace vexa {

// Base of the managers that exist once for the whole run: a static reference to the live
// instance and the lookup that finds it.
template <class T>
class SingletonComponent : public Component {
public:
    static ComponentRef<T> Instance() {
        const ClassInfo& cls = Registry::global().of<T>();
        ComponentRef<T> ref(lookUpSingleInstance(instance, cls));
        static const std::string label = cls.name + ".Instance";
        ref.setLabel(label.c_str());
        return ref;
    }

private:
    static inline ComponentId instance;
};

}  // namespace vexa
