#pragma once

#include "platform/handles.hpp"
#include "platform/scene_object.hpp"

namespace vexa {

class Component;

namespace detail {
SceneObject& resolveObject(ObjectId id, const char* label);
Component& resolveComponent(ComponentId id, const char* label);
[[noreturn]] void missingPart(const char* label, const char* part);
}  // namespace detail

// A component's reference to a scene object. Empty or destroyed throws MissingReference
// on use; `label` (the field's name) makes the log line say which reference it was.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(ObjectId id) : id_(id) {}

    SceneObject& get() const { return detail::resolveObject(id_, label_); }
    SceneObject* operator->() const { return &get(); }
    bool valid() const;

    ObjectId id() const { return id_; }
    void reset(ObjectId id) { id_ = id; }
    void setLabel(const char* label) { label_ = label; }

private:
    ObjectId id_;
    const char* label_ = nullptr;
};

// A reference to one part of an object (its image, text, slider or sound source).
template <class Part, std::optional<Part> SceneObject::*Slot, const char* PartName>
class PartRef {
public:
    PartRef() = default;
    explicit PartRef(ObjectId id) : object_(id) {}

    Part& get() const {
        auto& part = object_.get().*Slot;
        if (!part) detail::missingPart(label_, PartName);
        return *part;
    }
    Part* operator->() const { return &get(); }
    SceneObject& object() const { return object_.get(); }
    bool valid() const { return object_.valid() && (object_.get().*Slot).has_value(); }

    ObjectId id() const { return object_.id(); }
    void reset(ObjectId id) { object_.reset(id); }
    void setLabel(const char* label) {
        label_ = label;
        object_.setLabel(label);
    }

private:
    ObjectRef object_;
    const char* label_ = nullptr;
};

inline constexpr char kImagePart[] = "image";
inline constexpr char kTextPart[] = "text";
inline constexpr char kSliderPart[] = "slider";
inline constexpr char kSoundPart[] = "sound source";
inline constexpr char kButtonPart[] = "button";

using ImageRef = PartRef<Image, &SceneObject::image, kImagePart>;
using TextRef = PartRef<Text, &SceneObject::text, kTextPart>;
using SliderRef = PartRef<Slider, &SceneObject::slider, kSliderPart>;
using SoundRef = PartRef<SoundSource, &SceneObject::sound, kSoundPart>;

// A reference to a component of class T.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    explicit ComponentRef(ComponentId id) : id_(id) {}

    T& get() const { return static_cast<T&>(detail::resolveComponent(id_, label_)); }
    T* operator->() const { return &get(); }
    bool valid() const;

    ComponentId id() const { return id_; }
    void reset(ComponentId id) { id_ = id; }
    void setLabel(const char* label) { label_ = label; }

private:
    ComponentId id_;
    const char* label_ = nullptr;
};

}  // namespace vexa
