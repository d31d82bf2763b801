/*
 * Small float value types for positions and sizes, zero by default.
 */
#pragma once

namespace vexa {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Size2 {
    float width = 0, height = 0;
};

}  // namespace vexa
