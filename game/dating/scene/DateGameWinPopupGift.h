#pragma once

// The time-bonus gift of the dating win popup: the seconds left at a win become stars and progress
// of the saved gift counter, applied to the record at once so that leaving during the animation
// loses nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class GameRecordStateModel;

// What one win adds: the stars to fly, the counter before and after, its limit, and how long the
// counting (and the time bar's draining) takes.
struct DateGameTimeGift {
    int stars = 0;
    int current = 0;
    int target = 0;
    int max = 0;
    float flyTime = 0;
};

class DateGameWinPopupGift {
public:
    static constexpr int MaxStarNumber = 6;
    static constexpr float SecondsPerStar = 5.0f;
    static constexpr int TimeBonusGiftCount = 2;
    static constexpr float StarFlyTime = 0.7f;
    static constexpr float StarFlyInterval = 0.2f;

    using GiftDrawer = std::function<std::vector<std::string>(int count)>;

    // Seconds / 5 rounded to the nearest whole number, halves to the even one, at most 6; none for
    // no time or bad input.
    static int GetStarNUmber(float seconds);
    static float GetFlyTime(int stars) { return StarFlyTime + StarFlyInterval * static_cast<float>(stars); }
    // Adds the seconds left, rounded up, to the record's counter (at most its limit) and replaces
    // its gift ids with two fresh ones from drawGifts, saving both. Nothing happens, and nothing is
    // returned, until the first two dating tutorials are won.
    static std::optional<DateGameTimeGift> PrepareTimeGift(GameRecordStateModel& record, float secondsLeft,
                                                           const GiftDrawer& drawGifts);
    // The same with the cupid's time-bonus gifts.
    static std::optional<DateGameTimeGift> PrepareTimeGift(GameRecordStateModel& record, float secondsLeft);
};

} // namespace Game
