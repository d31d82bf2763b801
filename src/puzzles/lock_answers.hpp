#pragma once

#include <array>

namespace vexa {

// The dial locks' answers: one value per dial, dial 1 first. They are level data and must
// agree with the clues in the room's pictures and with each lock's value pictures.
// The keypad's code is a field of its scene (Vexabox1Answer.answer).
inline constexpr std::array<int, 4> kBox2Answer{4, 11, 7, 2};             // 12 values per dial
inline constexpr std::array<int, 8> kBox3Answer{2, 0, 1, 1, 0, 2, 2, 1};  // 3 values per dial
inline constexpr std::array<int, 4> kBox4Answer{5, 3, 6, 1};              // 8 values per dial

}  // namespace vexa
