#pragma once

// One request to play a character clip (QzAnimationData), and what a scene supplies when a clip
// ends and nothing else is queued (ISceneAnimationData; QzSceneAnimationData answers one standby).

#include "engine/animation/AnimationClip.h"
#include "studio/core/WeppIds.h"

#include <memory>
#include <string>

namespace Quorvane {

class QzAnimationData {
public:
    QzAnimationData() = default;
    QzAnimationData(std::string animName, std::string audio, Engine::WrapMode wrapMode);
    // The sound's name comes from the bound audio table; "" when none is bound.
    QzAnimationData(std::string animName, Game::WeppAudioID audioId, Engine::WrapMode wrapMode);
    QzAnimationData(std::string animName, std::string audio, Engine::WrapMode wrapMode, float startTime,
                    std::string assetsPath);

    // Name, sound, wrap mode, start time, resources path and key (not `isProp`).
    std::shared_ptr<QzAnimationData> Clone() const;

    // Clip name, and the key into the player's clip table.
    std::string AnimName;
    // Sound played with the clip; "" for none.
    std::string Audio;
    Engine::WrapMode mWrapMode = Engine::WrapMode::Default;
    // Where in the clip play starts, 0..1.
    float normalizedTime = 0;
    // Built-in resources path the clip is loaded from on demand ("player@du_standby").
    std::string AssetsPath;
    // Carried for callers.
    std::string Key;
    bool isProp = false;
};

class ISceneAnimationData {
public:
    virtual ~ISceneAnimationData() = default;
    // What to play when a clip has ended and nothing is queued; null for nothing.
    virtual std::shared_ptr<QzAnimationData> GetNextAnimData() = 0;
};

class QzSceneAnimationData : public ISceneAnimationData {
public:
    std::shared_ptr<QzAnimationData> GetNextAnimData() override { return Basic_StandBy; }
    void SetStanbyData(std::shared_ptr<QzAnimationData> data) { Basic_StandBy = std::move(data); }

    std::shared_ptr<QzAnimationData> Basic_StandBy;
};

} // namespace Quorvane
