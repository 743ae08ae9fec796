/*
 * Picks a speaker's next clip at random from the basic or the pose list, with a countdown deciding
 * which.
 */
#include "game/shell/StoryAnimationData.h"

#include "engine/core/Random.h"

namespace Game {
namespace {

std::shared_ptr<Quorvane::QzAnimationData> Pick(const std::vector<std::shared_ptr<Quorvane::QzAnimationData>>& list)
{
    // An empty list yields null, so nothing is indexed.
    if (list.empty())
        return nullptr;
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

} // namespace

StoryAnimationData::StoryAnimationData()
{
    m_basicData.push_back(
        std::make_shared<Quorvane::QzAnimationData>("intro_talk_standby", "", Engine::WrapMode::Once));
    m_PoseData.push_back(std::make_shared<Quorvane::QzAnimationData>("intro_talk_speak", "", Engine::WrapMode::Once));
}

std::shared_ptr<Quorvane::QzAnimationData> StoryAnimationData::GetNextAnimData()
{
    if (!m_PoseEnable)
        return Pick(m_basicData);
    // From 2, successive calls give basic, basic, then pose at 0, which resets the count.
    if (random_count <= 0) {
        random_count = 2;
        return Pick(m_PoseData);
    }
    --random_count;
    return Pick(m_basicData);
}

} // namespace Game
