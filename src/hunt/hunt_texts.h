// The keys in the "hunt" texts that rules choose between. Fixed captions are in the layouts.
#pragma once

namespace marl::hunt_text {

inline constexpr int kHunt = 49, kGrass = 50, kMountain = 51, kPractice = 52, kEvent = 53, kWorld = 54;
inline constexpr int kAboutGrass = 6, kAboutMountain = 7, kAboutPractice = 8, kAboutWorld = 9, kAboutEvent = 46;
inline constexpr int kStartPractice = 11, kWhichTicket = 59, kWhenTicketIsUsed = 78;
inline constexpr int kKeepIt = 20, kGoOn = 21, kStreak = 29;
inline constexpr int kLessonRefill = 24, kLessonRefillButton = 25, kLetGo = 60, kTurn = 61, kHold = 62;
inline constexpr int kNoMushroom = 80, kUselessMushroom = 81;
inline constexpr int kBestStreak = 57, kPigCount = 58, kOwnRank = 68, kUnranked = 72, kOwnRankInWords = 73;

}  // namespace marl::hunt_text
