/*
 * Chooses the cupid's next idle clip and starts the matching cloud state along with it.
 * GetNextAnimData picks a type from the last one, the panel flag and random draws, reports the
 * telescope through the callback, and lets PlayAnim answer the clip. m_animType carries the choice
 * from one call to the next.
 */
#include "game/scenes/map/GameMapCupidAnimControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/model/dressup/AnimationConfig.h"
#include "studio/ui/QzCharacterAnimation.h"

namespace Game {
namespace {

// Below this draw the cupid stays in stand-by.
constexpr float PoseChance = 0.3f;

// Hands out a clone, so a player changing its clip does not alter the shared configuration entry.
std::shared_ptr<Quorvane::QzAnimationData> Copy(const AnimationConfig::Entry& entry)
{
    return entry ? entry->Clone() : nullptr;
}

} // namespace

GameMapCupidAnimControl::GameMapCupidAnimControl(std::function<void(bool)> action)
    : m_random([] { return Engine::Random::Value(); }), m_action(std::move(action))
{
    m_cupidMapAnimDic[ECupidMapAnimType::StandBy] = {AnimationConfig::SIT_STANDBY_CUPID, "defeated_cloud"};
    m_cupidMapAnimDic[ECupidMapAnimType::Pose01] = {AnimationConfig::POSE01_CUPID, "pose01_cloud"};
    m_cupidMapAnimDic[ECupidMapAnimType::Pose02] = {AnimationConfig::POSE02_CUPID, "pose02_cloud"};
    m_cupidMapAnimDic[ECupidMapAnimType::Pose03] = {AnimationConfig::POSE03_CUPID, "pose03_cloud"};
}

void GameMapCupidAnimControl::SetAnimator(Quorvane::QzCharacterAnimation* animator) { m_cupidAnimator = animator; }

void GameMapCupidAnimControl::SetPropAnimator(Engine::Animator* animator) { m_cupidPropAnimator = animator; }

std::shared_ptr<Quorvane::QzAnimationData> GameMapCupidAnimControl::PlayAnim(ECupidMapAnimType type)
{
    const auto found = m_cupidMapAnimDic.find(type);
    if (found == m_cupidMapAnimDic.end())
        return nullptr;
    // The cloud starts before the cupid is checked, so it changes state even when the answer is
    // null.
    if (Engine::Animator* cloud = m_cupidPropAnimator.Get())
        cloud->Play(found->second.m_cupidWeaponAnimName);
    if (!m_cupidAnimator)
        return nullptr;
    if (type != ECupidMapAnimType::StandBy)
        return Copy(found->second.m_cupidAnim);
    // Stand-by picks its clip here by the panel flag; its table row serves for the cloud state.
    return Copy(m_isDUPanel ? AnimationConfig::FLY_STANDBY_CUPID : AnimationConfig::SIT_STANDBY_CUPID);
}

std::shared_ptr<Quorvane::QzAnimationData> GameMapCupidAnimControl::PlayIdle()
{
    m_animType = ECupidMapAnimType::StandBy;
    return PlayAnim(m_animType);
}

std::shared_ptr<Quorvane::QzAnimationData> GameMapCupidAnimControl::GetNextAnimData()
{
    ECupidMapAnimType type = ECupidMapAnimType::StandBy;
    bool telescope = false;
    // A draw of 0.2 keeps stand-by; draws of 0.5 and then 0.4 give Pose02. m_animType starts as
    // Pose01, so without a PlayIdle first the opening answer is stand-by.
    if (!m_isDUPanel && m_animType == ECupidMapAnimType::StandBy && m_random() >= PoseChance) {
        const float r = m_random();
        if (r < 1.0f / 3.0f) {
            type = ECupidMapAnimType::Pose01;
            telescope = true;
        } else if (r < 2.0f / 3.0f) {
            type = ECupidMapAnimType::Pose02;
        } else {
            type = ECupidMapAnimType::Pose03;
        }
    }
    m_animType = type;
    if (m_action)
        m_action(telescope);
    return PlayAnim(type);
}

GameMapAnimationData::GameMapAnimationData()
    : m_StandbyData(Copy(AnimationConfig::FLY_STANDBY_CUPID)), m_PoseData{m_StandbyData}
{
}

} // namespace Game
