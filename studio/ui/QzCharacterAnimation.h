#pragma once

// The one way a character plays named body clips: a request (QzAnimationData) names the clip and
// its sound; clips the character's controller lacks are loaded on demand from the request's
// resources path and swapped into the override controller's stance state ("play"). At most one
// play routine runs; when a clip ends, the next queued request plays, else (auto switch on) the
// scene's next animation. Looping requests replay their sound each loop and never finish;
// clamp-forever ones hold and never finish. A character inactive in the scene ignores Play and
// SwitchAnimation. Missing clips are logged and dropped; the character keeps its pose.

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "studio/ui/QzAnimationData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
}

namespace Quorvane {

class QzCharacterAnimation : public Engine::Component {
public:
    using AnimationAction = std::function<void(std::shared_ptr<QzAnimationData>)>;
    using ClipPair = std::pair<std::shared_ptr<Engine::AnimationClip>, std::shared_ptr<Engine::AnimationClip>>;

    // The character's animator: the first on it or below it, inactive ones included, set to
    // animate even off screen. Null when there is none.
    Engine::Animator* animator();

    // Gives the animator its own copy of the controller at `path`; a missing one is logged and
    // the animator keeps its controller.
    void SetAnimatorController(const std::string& path);
    void CleanAnimatorController();

    void Play(const std::string& clipName);
    void Play(std::shared_ptr<QzAnimationData> data);
    void PlayList(std::vector<std::shared_ptr<QzAnimationData>> list);
    // For callers to wait on: ends when the clip's play routine ends.
    Engine::Routine StartPlay(std::string clipName);
    Engine::Routine StartPlay(std::shared_ptr<QzAnimationData> data);
    // Stops the play routine; the animator stays in its state.
    void Stop();
    void SwitchAnimation();

    void SetAutoSwithEnable(bool enable) { m_AutoSwitchEanble = enable; }
    bool GetAutoSwithEnable() const { return m_AutoSwitchEanble; }
    void SetCrossEnable(bool enable) { m_CrossEnable = enable; }
    bool GetCrossEnable() const { return m_CrossEnable; }
    void SetSoundEnable(bool enable) { m_SoundEnable = enable; }
    void SetAnimationData(std::shared_ptr<ISceneAnimationData> data) { m_AniData = std::move(data); }
    const std::shared_ptr<QzAnimationData>& CurrAnimData() const { return m_CurrAnimData; }
    void SetCurrAnimData(std::shared_ptr<QzAnimationData> data) { m_CurrAnimData = std::move(data); }
    const std::shared_ptr<ISceneAnimationData>& SceneAnimData() const { return m_AniData; }
    const std::shared_ptr<Engine::AnimationClip>& CurPlayingClip() const { return _CurPlayingClip; }
    void SetCurPlayingClip(std::shared_ptr<Engine::AnimationClip> clip) { _CurPlayingClip = std::move(clip); }
    bool IsPlaying() const { return !m_Routine.IsDone(); }

    void StopSound();
    std::shared_ptr<Engine::AnimationClip> GetAnimationClip(const std::string& name) const;
    // Clip length x (1 - start time) / animator speed; 0 for a clip not in the table.
    float GetAnimatinClipLength(const QzAnimationData& data);
    float GetCurAnimationClipLength() const;
    // Loads the request's clip from its resources path into the override entry of the base clip;
    // the clip set, or null.
    std::shared_ptr<Engine::AnimationClip> AddOverrideClip(const QzAnimationData& data);
    std::shared_ptr<Engine::AnimationClip> AddOverrideClip(const QzAnimationData& data,
                                                           const std::string& baseClipName);
    // The clip table: clips by name (a later clip of the same name wins) and the override pairs.
    void UpdateClipDict();
    // The base clip this clip overrides, or the clip name itself.
    std::string GetStateName(const std::string& clipName) const;

    const std::vector<std::shared_ptr<QzAnimationData>>& PlayAnimationList() const { return m_PlayAnimationList; }
    const std::map<std::string, std::shared_ptr<Engine::AnimationClip>>& ClipDict() const { return m_ClipDict; }

    std::shared_ptr<ISceneAnimationData> m_AniData;
    std::string TestAnimation;
    bool m_AutoSwitchEanble = true;
    bool m_SoundEnable = true;
    bool m_CrossEnable = false;
    AnimationAction m_OnPlayAnimation = [](std::shared_ptr<QzAnimationData>) {};
    AnimationAction m_OnFinishAnimation = [](std::shared_ptr<QzAnimationData>) {};
    std::string stanceAnimStateName = "play";

private:
    Engine::Routine PlayRoutine(std::shared_ptr<QzAnimationData> data);
    Engine::Routine WaitPlay(std::shared_ptr<QzAnimationData> data);
    void StartPlayRoutine(std::shared_ptr<QzAnimationData> data);
    void FinishClip(const std::shared_ptr<QzAnimationData>& data);
    Engine::AnimatorOverrideController* OverrideController();
    bool IsActive() const;
    void PlayClipSound(const QzAnimationData& data);

    Engine::Ref<Engine::Animator> m_Animator;
    std::shared_ptr<QzAnimationData> m_CurrAnimData;
    Engine::RoutineHandle m_Routine;
    std::vector<std::shared_ptr<QzAnimationData>> m_PlayAnimationList;
    std::shared_ptr<Engine::RuntimeAnimatorController> m_AnimatorControl;
    std::shared_ptr<Engine::AnimationClip> _CurPlayingClip;
    std::vector<ClipPair> m_Overrides;
    std::map<std::string, std::shared_ptr<Engine::AnimationClip>> m_ClipDict;
};

} // namespace Quorvane
