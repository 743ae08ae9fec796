#pragma once

// One pending cupid level-up: the level and experience before and after a finished mission and the
// gifts it brought. The cupid levels write it into the game record when a mission completes; the
// map consumes it.

#include <string>
#include <vector>

namespace Game {

struct CupidLevelUpData {
    int m_preLevel = 0;
    int m_curLevel = 0;
    float m_preExp = 0;
    float m_curExp = 0;
    int m_giftCount = 0;
    std::vector<std::string> m_gifts;

    template <class V> void Fields(V& v)
    {
        v("m_preLevel", m_preLevel)("m_curLevel", m_curLevel)("m_preExp", m_preExp)("m_curExp", m_curExp)(
            "m_giftCount", m_giftCount)("m_gifts", m_gifts);
    }
};

} // namespace Game
