#pragma once

// The stream of hearts the dating win popup flies into the experience bar while it fills.

#include <algorithm>

namespace Game {

class DateGameWinPopupHeartControl {
public:
    static constexpr int HeartCount = 7;
    static constexpr float HeartInterval = 0.2f;

    // Points taken off the score per heart, fixed at the stream's start: a seventh of the score,
    // but at least 1 so that a score below 7 still runs out.
    static int GetHeartStep(int score) { return std::max(score / HeartCount, 1); }
    // How many hearts a score shows: each takes a step until the score is used up.
    static int GetHeartNumber(int score)
    {
        if (score <= 0)
            return 0;
        const int step = GetHeartStep(score);
        return (score + step - 1) / step;
    }
};

} // namespace Game
