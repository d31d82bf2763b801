#pragma once

#include "platform/component.hpp"
#include "platform/refs.hpp"
#include "platform/registration.hpp"

namespace vexa {

// The boot scene moves on to the splash by itself after 3 seconds.
class IniMove final : public Component {
public:
    void onStart() override;
    void Go2();
};
VEXA_DECLARE_COMPONENT(IniMove);

// The splash reads the GdManager table from the store and moves on to the title after 4 s.
class splashMove final : public Component {
public:
    void onStart() override;
    void Go1();
};
VEXA_DECLARE_COMPONENT(splashMove);

// A spinning loading icon: 80 degrees per second about the axis facing the viewer.
class load_icon final : public Component {
public:
    void onStart() override;
    void onFrame() override;
    double nextChangeDue() const override;

private:
    float rotateAngle = 0;
    int rotateSpeed = 0;
};
VEXA_DECLARE_COMPONENT(load_icon);

// Hides the "NowLoading" object once Del_time seconds have passed.
class nowload final : public Component {
public:
    float Del_time = 0;

    void onStart() override;
    void onFrame() override;
    double nextChangeDue() const override;

private:
    ObjectRef loadingImg;
    float time = 0;
};
VEXA_DECLARE_COMPONENT(nowload);

// Blinks the image of "on1" every `interval` seconds while flag 0 is set.
class NowNetwork final : public Component {
public:
    float interval = 1;

    void onStart() override;
    void onFrame() override;
    double nextChangeDue() const override;

private:
    float nextTime = 0;
};
VEXA_DECLARE_COMPONENT(NowNetwork);

}  // namespace vexa
