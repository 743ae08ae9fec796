/*
 * Plays a character's body clips one at a time from a single coroutine. A request enters through
 * Play, PlayList or StartPlay, and StartPlayRoutine replaces whatever was running with a new
 * PlayRoutine. That routine finds the clip in the name table or loads it into the override
 * controller, starts the animator state and the sound, waits out the clip and hands over to
 * FinishClip, which picks what follows. The clip table and override pairs mirror the animator's
 * controller, so UpdateClipDict has to run after the controller or its overrides change.
 */
#include "studio/ui/QzCharacterAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<QzCharacterAnimation, Engine::Component>
    s_type("QzCharacterAnimation", [](Engine::TypeBuilder<QzCharacterAnimation>& t) {
        t.Field("TestAnimation", &QzCharacterAnimation::TestAnimation)
            .Field("m_AutoSwitchEanble", &QzCharacterAnimation::m_AutoSwitchEanble)
            .Field("m_SoundEnable", &QzCharacterAnimation::m_SoundEnable)
            .Field("m_CrossEnable", &QzCharacterAnimation::m_CrossEnable)
            .Field("stanceAnimStateName", &QzCharacterAnimation::stanceAnimStateName);
    });

// Every clip at a resources path: the clip file itself and the clips in a folder of that name.
std::vector<std::shared_ptr<Engine::AnimationClip>> ClipsAt(const std::string& path)
{
    std::vector<std::shared_ptr<Engine::AnimationClip>> clips;
    if (auto clip = Engine::Resources::Load<Engine::AnimationClip>(path))
        clips.push_back(std::move(clip));
    for (auto& clip : Engine::Resources::LoadAll<Engine::AnimationClip>(path))
        clips.push_back(std::move(clip));
    return clips;
}

} // namespace

Engine::Animator* QzCharacterAnimation::animator()
{
    // A failed search leaves the reference empty, so the next call searches again; an animator
    // added later is still picked up.
    if (!m_Animator) {
        Engine::Animator* found = GetComponentInChildren<Engine::Animator>(true);
        if (found)
            found->SetCullingMode(Engine::AnimatorCullingMode::AlwaysAnimate);
        m_Animator = found;
    }
    return m_Animator.Get();
}

void QzCharacterAnimation::SetAnimatorController(const std::string& path)
{
    auto controller = WeppLoad::LoadAsset<Engine::RuntimeAnimatorController>(path);
    if (!controller) {
        Engine::Debug::LogError("RuntimeAnimatorController is null : " + path);
        return;
    }
    // Overrides are written into the controller later, so each character works on its own clone
    // and leaves the loaded asset unchanged.
    m_AnimatorControl = controller->Clone();
    if (Engine::Animator* a = animator())
        a->SetRuntimeController(m_AnimatorControl);
    UpdateClipDict();
}

void QzCharacterAnimation::CleanAnimatorController()
{
    if (Engine::Animator* a = animator(); a && a->RuntimeController())
        a->SetRuntimeController(nullptr);
    m_AnimatorControl.reset();
    m_Overrides.clear();
    m_ClipDict.clear();
}

bool QzCharacterAnimation::IsActive() const { return GetSceneObject() && GetSceneObject()->ActiveInHierarchy(); }

void QzCharacterAnimation::Play(const std::string& clipName)
{
    Play(std::make_shared<QzAnimationData>(clipName, std::string(), Engine::WrapMode::Once));
}

void QzCharacterAnimation::StartPlayRoutine(std::shared_ptr<QzAnimationData> data)
{
    // Stopping first is what keeps two play routines from driving the same animator.
    Stop();
    m_Routine = StartRoutine(PlayRoutine(std::move(data)), "QzCharacterAnimation");
}

void QzCharacterAnimation::Play(std::shared_ptr<QzAnimationData> data)
{
    if (!data || !IsActive())
        return;
    StartPlayRoutine(std::move(data));
    // A direct request also drops what PlayList had queued, so the old queue does not resume after
    // this clip.
    m_PlayAnimationList.clear();
}

void QzCharacterAnimation::PlayList(std::vector<std::shared_ptr<QzAnimationData>> list)
{
    if (list.empty())
        return;
    // The list arrives by value, which lets FinishClip pass the queue itself. With A, B, C the
    // queue becomes B, C and A starts; when A finishes, the same call is made with B, C. A null at
    // the front discards the rest.
    m_PlayAnimationList = std::move(list);
    std::shared_ptr<QzAnimationData> first = m_PlayAnimationList.front();
    if (!first) {
        m_PlayAnimationList.clear();
        return;
    }
    m_PlayAnimationList.erase(m_PlayAnimationList.begin());
    StartPlayRoutine(std::move(first));
}

Engine::Routine QzCharacterAnimation::StartPlay(std::string clipName)
{
    return StartPlay(std::make_shared<QzAnimationData>(std::move(clipName), std::string(), Engine::WrapMode::Once));
}

Engine::Routine QzCharacterAnimation::StartPlay(std::shared_ptr<QzAnimationData> data) { return WaitPlay(data); }

Engine::Routine QzCharacterAnimation::WaitPlay(std::shared_ptr<QzAnimationData> data)
{
    if (!data)
        co_return;
    m_PlayAnimationList.clear();
    StartPlayRoutine(std::move(data));
    // The handle is copied because m_Routine moves on to the next clip's routine when one starts;
    // the caller waits for this clip alone.
    Engine::RoutineHandle running = m_Routine;
    co_yield running;
}

void QzCharacterAnimation::Stop()
{
    if (m_Routine.IsValid())
        StopRoutine(m_Routine);
    m_Routine = {};
}

void QzCharacterAnimation::SwitchAnimation()
{
    if (!IsActive() || !m_AniData)
        return;
    // Going through Play means the scene's choice replaces the running clip and empties the queue.
    if (auto next = m_AniData->GetNextAnimData())
        Play(std::move(next));
}

void QzCharacterAnimation::StopSound() { WeppAudio::StopOnTarget(GetSceneObject()); }

std::shared_ptr<Engine::AnimationClip> QzCharacterAnimation::GetAnimationClip(const std::string& name) const
{
    auto found = m_ClipDict.find(name);
    return found != m_ClipDict.end() ? found->second : nullptr;
}

float QzCharacterAnimation::GetAnimatinClipLength(const QzAnimationData& data)
{
    auto clip = GetAnimationClip(data.AnimName);
    Engine::Animator* a = animator();
    // A speed of zero would divide by zero below. Otherwise a 2 second clip started at 0.25 with
    // speed 1.5 gives 2 x 0.75 / 1.5 = 1 second.
    if (!clip || !a || a->Speed() == 0)
        return 0;
    return clip->Length() * (1 - data.normalizedTime) / a->Speed();
}

float QzCharacterAnimation::GetCurAnimationClipLength() const
{
    return _CurPlayingClip ? _CurPlayingClip->Length() : 0.0f;
}

Engine::AnimatorOverrideController* QzCharacterAnimation::OverrideController()
{
    Engine::Animator* a = animator();
    // The cast gives null for a plain controller, which callers treat like a missing animator: no
    // clip can be swapped in.
    return a ? dynamic_cast<Engine::AnimatorOverrideController*>(a->RuntimeController().get()) : nullptr;
}

std::shared_ptr<Engine::AnimationClip> QzCharacterAnimation::AddOverrideClip(const QzAnimationData& data)
{
    return AddOverrideClip(data, stanceAnimStateName);
}

std::shared_ptr<Engine::AnimationClip> QzCharacterAnimation::AddOverrideClip(const QzAnimationData& data,
                                                                             const std::string& baseClipName)
{
    if (data.AssetsPath.empty() || data.AnimName.empty())
        return nullptr;
    Engine::AnimatorOverrideController* overrides = OverrideController();
    if (!overrides)
        return nullptr;
    std::shared_ptr<Engine::AnimationClip> result;
    // A path can yield several clips, and the same one may come from both loads; the last one with
    // the requested name stays in the override entry.
    for (const auto& clip : ClipsAt(data.AssetsPath))
        if (clip->Name() == data.AnimName) {
            overrides->SetOverride(baseClipName, clip);
            result = clip;
        }
    if (result) {
        // GetStateName and GetAnimationClip read the cached tables, so they must be refreshed
        // before the new clip can be played. The unload comes after the loop, when the list of
        // loaded candidates has been released.
        UpdateClipDict();
        Engine::Resources::UnloadUnusedAssets();
    }
    return result;
}

void QzCharacterAnimation::UpdateClipDict()
{
    m_Overrides.clear();
    m_ClipDict.clear();
    Engine::Animator* a = animator();
    // The animator's controller is the source whenever there is an animator, even if it has none
    // set, in which case both tables stay empty. The kept clone serves only while no animator is
    // found.
    const auto& controller = a ? a->RuntimeController() : m_AnimatorControl;
    if (!controller)
        return;
    if (auto* overrides = dynamic_cast<const Engine::AnimatorOverrideController*>(controller.get()))
        m_Overrides = overrides->GetOverrides();
    for (const auto& clip : controller->AnimationClips())
        if (clip)
            m_ClipDict[clip->Name()] = clip;
}

std::string QzCharacterAnimation::GetStateName(const std::string& clipName) const
{
    // Swapping a clip does not rename the animator's state. If "walk" overrides the base clip
    // "play", asking for "walk" returns "play", the state to start.
    for (const auto& [base, over] : m_Overrides)
        if (over && base && over->Name() == clipName)
            return base->Name();
    return clipName;
}

void QzCharacterAnimation::PlayClipSound(const QzAnimationData& data)
{
    if (!data.Audio.empty())
        WeppAudio::PlayOnTarget(GetSceneObject(), data.Audio, false);
}

Engine::Routine QzCharacterAnimation::PlayRoutine(std::shared_ptr<QzAnimationData> data)
{
    m_CurrAnimData = data;
    std::shared_ptr<Engine::AnimationClip> clip = GetAnimationClip(data->AnimName);
    if (!clip) {
        if (!OverrideController()) {
            Engine::Debug::LogError("Animation lost : " + data->AnimName);
            co_return;
        }
        clip = AddOverrideClip(*data, stanceAnimStateName);
        if (!clip) {
            Engine::Debug::LogError("AddOverrideClip null : " + data->AssetsPath);
            co_return;
        }
    }
    Engine::Animator* a = animator();
    if (!a) {
        Engine::Debug::LogError("Animation lost : " + data->AnimName);
        co_return;
    }
    // Resolved after the on-demand load, since that load adds the override pair which maps the
    // clip to its state.
    const std::string stateName = GetStateName(data->AnimName);
    _CurPlayingClip = clip;
    // Listeners run before the animator and sound start, so a change they make to the cross-fade
    // or sound switch already applies to this clip.
    if (m_OnPlayAnimation)
        m_OnPlayAnimation(data);
    if (m_CrossEnable)
        a->CrossFade(stateName, 0.1f, 0, data->normalizedTime);
    else
        a->Play(stateName, 0, data->normalizedTime);
    if (m_SoundEnable) {
        // Silences the previous clip's sound, which would otherwise overlap this one.
        StopSound();
        PlayClipSound(*data);
    }
    // Speed is read once, so changing it during the clip does not alter the wait. A 3 second clip
    // started at 0.5 with speed 1 waits 1.5 seconds.
    const float speed = a->Speed();
    const float length = speed != 0 ? clip->Length() * (1 - data->normalizedTime) / speed : 0.0f;

    if (data->mWrapMode == Engine::WrapMode::Loop) {
        // There is no way out from inside; Stop, or a new request that calls it, ends the loop.
        for (;;) {
            co_yield Engine::WaitForSeconds{length};
            if (m_SoundEnable)
                PlayClipSound(*data);
        }
    }
    co_yield Engine::WaitForSeconds{length};
    if (data->mWrapMode == Engine::WrapMode::ClampForever) {
        // Yielding every frame keeps the routine alive, so FinishClip is not reached and nothing
        // queued takes over the held pose.
        for (;;)
            co_yield nullptr;
    }
    FinishClip(data);
}

// May start the next clip's routine, which stops this one once its step returns.
void QzCharacterAnimation::FinishClip(const std::shared_ptr<QzAnimationData>& data)
{
    // Cleared before the next clip is started, because that clip's routine stores its own request
    // here and a later reset could wipe it.
    m_CurrAnimData = nullptr;
    // Queued requests come before the scene's next animation, which is asked for once the queue
    // has run out.
    if (!m_PlayAnimationList.empty())
        PlayList(m_PlayAnimationList);
    else if (m_AutoSwitchEanble)
        SwitchAnimation();
    // Called after the successor has been started, with the request that ended; a Play made from
    // this callback therefore replaces that successor.
    if (m_OnFinishAnimation)
        m_OnFinishAnimation(data);
}

} // namespace Quorvane
