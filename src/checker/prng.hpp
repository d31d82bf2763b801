#pragma once

#include <cstdint>

namespace vexa::checker {

// splitmix64: the same seed gives the same numbers with every compiler and library.
class Prng {
public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0 .. bound-1; the slight bias of the modulo is of no concern here.
    std::uint32_t below(std::uint32_t bound) { return bound ? std::uint32_t(next() % bound) : 0; }
    // [0, 1)
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

}  // namespace vexa::checker
