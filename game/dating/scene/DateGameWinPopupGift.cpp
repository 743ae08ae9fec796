/*
 * Turns the seconds left at a win into stars, an animation time and a new value of the saved gift
 * counter. The record is written before the result is returned, so the caller only has to animate
 * from the old value to the new one.
 */
#include "game/dating/scene/DateGameWinPopupGift.h"

#include "game/dressup/cupid/CupidLevelControl.h"
#include "game/shell/data/GameRecordStateModel.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

// The seconds left as a usable count: none for negative or bad input.
float UsableSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }

} // namespace

// 12.5 seconds give 2.5 and round to 2 stars, 17.5 give 3.5 and round to 4, and 40 give 8, cut to
// 6.
int DateGameWinPopupGift::GetStarNUmber(float seconds)
{
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    const float stars = std::nearbyint(UsableSeconds(seconds) / SecondsPerStar);
    // The limit is applied while the value is still a float, so a huge time cannot overflow the
    // conversion to int.
    return static_cast<int>(std::min(stars, static_cast<float>(MaxStarNumber)));
}

std::optional<DateGameTimeGift> DateGameWinPopupGift::PrepareTimeGift(GameRecordStateModel& record, float secondsLeft,
                                                                      const GiftDrawer& drawGifts)
{
    if (!record.IsFirstTaskComplete() || !record.IsSecondTaskComplete())
        return std::nullopt;
    const float seconds = UsableSeconds(secondsLeft);
    DateGameTimeGift gift;
    gift.stars = GetStarNUmber(seconds);
    gift.flyTime = GetFlyTime(gift.stars);
    // The old count must be read before the record is overwritten below, or the animation would
    // have no starting point.
    gift.current = record.CurTimeCount();
    gift.max = record.MaxTimeCount();
    // With 12.3 seconds, a count of 50 and a limit of 60, 13 is added and the target stops at 60.
    // Capping as a double keeps the cast to int in range.
    const double added = std::min(std::ceil(static_cast<double>(seconds)), static_cast<double>(gift.max));
    gift.target = std::min(gift.current + static_cast<int>(added), gift.max);
    record.SetCurTimeCount(gift.target);
    // An empty drawer stores an empty list, which still replaces the earlier ids.
    record.SetTimeBounsGiftIDs(drawGifts ? drawGifts(TimeBonusGiftCount) : std::vector<std::string>());
    return gift;
}

std::optional<DateGameTimeGift> DateGameWinPopupGift::PrepareTimeGift(GameRecordStateModel& record, float secondsLeft)
{
    // The cupid control is fetched inside the lambda, so it is not touched when the tutorial check
    // returns early.
    return PrepareTimeGift(record, secondsLeft,
                           [](int count) { return CupidLevelControl::GetInstance().RandomTimeBonusGift(count); });
}

} // namespace Game
