#pragma once

namespace vexa::flag {

// Indices into the flag store. They are the saved format: never renumber one.
inline constexpr int kCount = 256;

inline constexpr int NetworkIndicator = 0;

// Item N (1..10) owns three flags.
constexpr int obtained(int item) {
    return item;
}
constexpr int selected(int item) {
    return 10 + item;
}
constexpr int usedUp(int item) {
    return 20 + item;
}

// Pickup flags, named after the pickup handler that sets them.
inline constexpr int Item1Get1 = 78;
inline constexpr int Item1Get2 = 79;
inline constexpr int Item2Get1 = 80;
inline constexpr int Item2Get2 = 81;
inline constexpr int Item3Get1 = 82;
inline constexpr int Item3Get2 = 83;
inline constexpr int Item4Get1 = 84;
inline constexpr int Item4Get2 = 85;
inline constexpr int Item5Get1 = 86;
inline constexpr int Item5Get2 = 87;  // also set when item 7's second pickup takes it
inline constexpr int Item6Get = 88;
inline constexpr int Item7Get = 89;
inline constexpr int Item8Get1 = 90;
inline constexpr int Item8Get2 = 91;
inline constexpr int Item9Get = 92;
inline constexpr int Item10Get = 93;

// Progress flags, named after the use that sets them.
inline constexpr int Item8Use1 = 104;
inline constexpr int Item9SecondState = 105;
inline constexpr int SequencePlayed = 106;
inline constexpr int SpotHasItem4 = 107;
inline constexpr int SpotHasItem3 = 108;
inline constexpr int SpotHasItem2 = 109;
inline constexpr int Item3Use1 = 110;
inline constexpr int Item5Use1 = 111;
inline constexpr int Item7Use1 = 112;   // also set by Item10use2tulm
inline constexpr int ColdTapOff = 113;  // the player turned the cold tap off; its water is silent
inline constexpr int Item9Use1 = 114;
inline constexpr int Item1Use2 = 115;
inline constexpr int Item2Use5 = 116;
inline constexpr int Item1Use3 = 117;
inline constexpr int Item9Use3 = 118;
inline constexpr int Item4Use5 = 119;
inline constexpr int FirstEnding = Item4Use5;
inline constexpr int Item5Use2 = 120;  // also set by Item7use2quor and Item7use3quor
inline constexpr int Item8Use2 = 121;

// Menu and music.
inline constexpr int StorySeen = 147;
inline constexpr int HowToPlaySeen = 148;
inline constexpr int MusicOff = 149;

}  // namespace vexa::flag
