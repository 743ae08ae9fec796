/*
 * Builds play requests and copies them; a sound given by id is turned into its name once, at
 * construction, so a table bound afterwards does not change an existing request.
 */
#include "studio/ui/QzAnimationData.h"

#include "studio/core/WeppAudio.h"
#include "studio/core/WeppRoot.h"

namespace Quorvane {

QzAnimationData::QzAnimationData(std::string animName, std::string audio, Engine::WrapMode wrapMode)
    : AnimName(std::move(animName)), Audio(std::move(audio)), mWrapMode(wrapMode)
{
}

QzAnimationData::QzAnimationData(std::string animName, Game::WeppAudioID audioId, Engine::WrapMode wrapMode)
    : AnimName(std::move(animName)), mWrapMode(wrapMode)
{
    if (auto table = WeppRoot::GetInstance<IWeppAudioData>())
        Audio = table->GetAudioName(audioId);
}

QzAnimationData::QzAnimationData(std::string animName, std::string audio, Engine::WrapMode wrapMode, float startTime,
                                 std::string assetsPath)
    : AnimName(std::move(animName)), Audio(std::move(audio)), mWrapMode(wrapMode), normalizedTime(startTime),
      AssetsPath(std::move(assetsPath))
{
}

std::shared_ptr<QzAnimationData> QzAnimationData::Clone() const
{
    auto copy = std::make_shared<QzAnimationData>(AnimName, Audio, mWrapMode, normalizedTime, AssetsPath);
    // No constructor takes Key, so it is copied by hand; a field added to the class needs the same
    // care here, or clones silently lose it.
    copy->Key = Key;
    return copy;
}

} // namespace Quorvane
