/*
 * Picks the next face clip from one standby and four poses, chosen by gender in the constructor.
 * GetNextAnimData checks the shut eyes first, then the hold, and only then counts down the standby
 * plays.
 */
#include "game/scenes/makeup/MakeupAnimationData.h"

#include "engine/core/Random.h"
#include "game/model/dressup/AnimationConfig.h"
#include "game/model/dressup/GameDressupAnimationData.h"

namespace Game {
namespace {

constexpr int StandbyPlaysPerPose = 2;

// The catalogue's entries are shared and read-only; the player takes them as plain requests.
std::shared_ptr<Quorvane::QzAnimationData> Use(const AnimationConfig::Entry& entry)
{
    // The cast shares ownership and copies nothing, so a write through the result would change the
    // catalogue's entry for everyone using it.
    return std::const_pointer_cast<Quorvane::QzAnimationData>(entry);
}

} // namespace

MakeupAnimationData::MakeupAnimationData(bool pIsGirl)
    : CA_Makeup_CloseEyes(std::make_shared<Quorvane::QzAnimationData>("face_close_eye", "", Engine::WrapMode::Once)),
      CA_Makeup_OpenEyes(std::make_shared<Quorvane::QzAnimationData>("face_open_eye", "", Engine::WrapMode::Once)),
      PlaysNum(StandbyPlaysPerPose)
{
    if (pIsGirl)
        SetGirlAnim();
    else
        SetBoyAnim();
}

void MakeupAnimationData::SetGirlAnim()
{
    m_StandbyData = Use(AnimationConfig::FACE_STANDBY_PLAYER);
    m_PoseData = {Use(AnimationConfig::FACE_SEE_PLAYER), Use(AnimationConfig::FACE_LOOK_PLAYER),
                  Use(AnimationConfig::FACE_HI_PLAYER), Use(AnimationConfig::FACE_SING_PLAYER)};
}

void MakeupAnimationData::SetBoyAnim()
{
    m_StandbyData = Use(AnimationConfig::FACE_STANDBY_PLAYER01);
    m_PoseData = {Use(AnimationConfig::FACE_SEE_PLAYER01), Use(AnimationConfig::FACE_LOOK_PLAYER01),
                  Use(AnimationConfig::FACE_HI_PLAYER01), Use(AnimationConfig::FACE_SING_PLAYER01)};
}

std::shared_ptr<Quorvane::QzAnimationData> MakeupAnimationData::GetNextAnimData()
{
    if (m_isClosingEye)
        return nullptr;
    if (back)
        return m_StandbyData;
    // Starting from 2, two calls return the standby and bring the count to 0; the third sets it
    // back to 2 and draws a pose.
    if (PlaysNum > 0) {
        --PlaysNum;
        return m_StandbyData;
    }
    PlaysNum = StandbyPlaysPerPose;
    const int index = getRandomIndex();
    // The sign test must come before the cast: -1 as size_t would index far past the end. With no
    // poses the standby plays instead.
    return index >= 0 ? m_PoseData[static_cast<size_t>(index)] : m_StandbyData;
}

int MakeupAnimationData::getRandomIndex() { return RandomPoseIndex(static_cast<int>(m_PoseData.size()), oldIndex); }

} // namespace Game
