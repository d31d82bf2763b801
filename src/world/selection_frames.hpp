#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "platform/refs.hpp"
#include "platform/registry.hpp"

namespace vexa {

// MovesVexa and ItemWakuVexa both reference the bar's ten selection frames, Waku1 … Waku10,
// the same scene objects; these keep the two declarations and lookups alike.
template <class T>
constexpr auto kSelectionFrames = std::to_array<ObjectRef T::*>({&T::Waku1, &T::Waku2, &T::Waku3,
                                                                 &T::Waku4, &T::Waku5, &T::Waku6,
                                                                 &T::Waku7, &T::Waku8, &T::Waku9,
                                                                 &T::Waku10});

// Frame N (1..10) of a component that has them.
template <class T>
const ObjectRef& selectionFrame(const T& self, int n) {
    static_assert(kSelectionFrames<T>.size() == 10, "one frame for each bar slot");
    if (n < 1 || n > 10) throw std::out_of_range("no selection frame " + std::to_string(n));
    return self.*kSelectionFrames<T>[std::size_t(n - 1)];
}

template <class T>
void describeSelectionFrames(ClassBuilder<T>& c) {
    for (int n = 1; n <= 10; ++n)
        c.field("Waku" + std::to_string(n), kSelectionFrames<T>[std::size_t(n - 1)]);
}

}  // namespace vexa
