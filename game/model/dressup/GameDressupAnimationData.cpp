/*
 * Builds a character's standby clip and pose list from the shared catalogue, and draws pose
 * indices that avoid the previous draw.
 */
#include "game/model/dressup/GameDressupAnimationData.h"

#include "engine/core/Random.h"
#include "game/model/dressup/AnimationConfig.h"

namespace Game {

namespace {
// The catalogue's entries are shared and read-only; the player takes them as plain requests.
std::shared_ptr<Quorvane::QzAnimationData> Use(const AnimationConfig::Entry& entry)
{
    // Only the const is dropped: the pointer still refers to the catalogue's own object, so a
    // write through it would show up for every user of that entry.
    return std::const_pointer_cast<Quorvane::QzAnimationData>(entry);
}
} // namespace

GameDressupAnimationData::GameDressupAnimationData(bool isGirl)
{
    if (isGirl) {
        m_StandbyData = Use(AnimationConfig::DU_STANDBY_PLAYER);
        for (const auto* pose :
             {&AnimationConfig::DU_POSE01_PLAYER, &AnimationConfig::DU_POSE02_PLAYER,
              &AnimationConfig::DU_POSE03_PLAYER, &AnimationConfig::DU_TOP_PLAYER, &AnimationConfig::DU_BOTTOM_PLAYER})
            m_PoseData.push_back(Use(*pose));
    } else {
        m_StandbyData = Use(AnimationConfig::DU_STANDBY_PLAYER01);
        for (const auto* pose :
             {&AnimationConfig::DU_OK_PLAYER01, &AnimationConfig::DU_SHOES_PLAYER01, &AnimationConfig::DU_TOP_PLAYER01})
            m_PoseData.push_back(Use(*pose));
    }
}

int RandomPoseIndex(int count, int& last)
{
    if (count <= 0)
        return -1;
    int index = Engine::Random::Range(0, count);
    // With one pose a repeat is unavoidable, so the count test keeps this from looping forever.
    // With count 3 and last 1, a draw of 1 is thrown away and 0 or 2 is kept.
    while (count > 1 && index == last)
        index = Engine::Random::Range(0, count);
    last = index;
    return index;
}

int GameDressupAnimationData::getRandomIndex()
{
    return RandomPoseIndex(static_cast<int>(m_PoseData.size()), m_LastIndex);
}

} // namespace Game
