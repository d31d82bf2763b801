#pragma once

#include <array>

namespace vexa {

// The dial locks' answers: one value per dial, dial 1 first. They are level data and must
// agree with the clues in the room's pictures and with each lock's value pictures.
// The keypad's code is a field of its scene (Vexabox1Answer.answer).
inline constexpr auto kBox2Answer = std::to_array({4, 11, 7, 2});             // 12 values per dial
inline constexpr auto kBox3Answer = std::to_array({2, 0, 1, 1, 0, 2, 2, 1});  // 3 values per dial
inline constexpr auto kBox4Answer = std::to_array({5, 3, 6, 1});              // 8 values per dial
static_assert(kBox2Answer.size() == 4 && kBox3Answer.size() == 8 && kBox4Answer.size() == 4,
              "the locks have 4, 8 and 4 dials");

}  // namespace vexa
