/*
 * Equips phone onlookers with a randomly picked phone and ties a sound to the girls' second pose.
 * Constructors fill the lists, InitInfos picks from one of them, and the prop path it sets is
 * there for the later prop step. The pose hook is added once the character exists, because it sits
 * on a behaviour of that character's animator.
 */
#include "game/scenes/dating/DateGameObserverPhones.h"

#include "engine/animation/Animator.h"
#include "framework/core/CollectionExtensions.h"
#include "game/scenes/dating/AnimatorAutoSwitchRolePose.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/ui/QzCharacterAnimation.h"

#include <utility>

namespace Game {
namespace {

std::vector<std::string> BoyPhones() { return {"npc_boy_phone_001", "npc_boy_phone_002"}; }
std::vector<std::string> GirlPhones() { return {"npc_girl_phone_001", "npc_girl_phone_002"}; }
std::vector<std::string> SelfiePhones() { return {"park@brittany_phone_001", "park@brittany_phone_002"}; }

} // namespace

void DateGameObserverPhone::InitInfos()
{
    DateGameObserverStationary::InitInfos();
    // The flag alone selects the list: the calling man passes false, so he gets npc_boy_phone_001
    // or npc_boy_phone_002 although his girl list is filled too.
    const std::vector<std::string>& phones = m_GirlPhone ? _GirlPhone : _BoyPhone;
    // An empty list leaves the path as the base step left it. The pick comes after that step so
    // that it has the last word.
    if (!phones.empty())
        SetPropPath(Vostrel::IListExtensions::GetRandomItem(phones));
}

DateGameObserverCallingMan::DateGameObserverCallingMan()
    : DateGameObserverPhone(ObserverType::Boy_Stand_PlayPhone, false)
{
    _BoyPhone = BoyPhones();
    _GirlPhone = GirlPhones();
}

DateGameObserverBoySeatPlayPhone::DateGameObserverBoySeatPlayPhone()
    : DateGameObserverPhone(ObserverType::Boy_Seat_PlayPhone, false)
{
    _BoyPhone = BoyPhones();
    _GirlPhone = GirlPhones();
}

void DateGameObserverGirlPhone::CreateRoleEntity()
{
    DateGameObserverPhone::CreateRoleEntity();
    Quorvane::QzCharacterAnimation* animation = role ? role->Animation() : nullptr;
    Engine::Animator* animator = animation ? animation->animator() : nullptr;
    auto* pose = animator ? animator->GetBehaviour<AnimatorAutoSwitchRolePose>() : nullptr;
    if (!pose)
        return;
    Engine::Ref<DateGameObserverGirlPhone> self(this);
    // The old handler is moved into the lambda before the assignment replaces it, so it still
    // runs, and runs first. Hooking the same behaviour twice would therefore play the sound twice.
    // The self reference is tested at call time because the callback belongs to the animator's
    // behaviour and may fire after the onlooker is gone.
    pose->OnPlayPose02 = [self, previous = std::move(pose->OnPlayPose02)] {
        if (previous)
            previous();
        if (self)
            self->PlayPoseSound();
    };
}

DateGameObserverGirlSeatPlayPhone::DateGameObserverGirlSeatPlayPhone()
    : DateGameObserverGirlPhone(ObserverType::Girl_Seat_PlayPhone, true)
{
    _BoyPhone = BoyPhones();
    _GirlPhone = SelfiePhones();
}

void DateGameObserverGirlSeatPlayPhone::PlayPoseSound() { Quorvane::WeppAudio::PlaySound(PoseSound, false); }

DateGameObserverGirlStandPlayPhone::DateGameObserverGirlStandPlayPhone()
    : DateGameObserverGirlPhone(ObserverType::Girl_Stand_PlayPhone, true)
{
    // The girl flag is true, so the boy list can stay empty. PlayPoseSound is not overridden in
    // this class, so her second pose is silent.
    _GirlPhone = SelfiePhones();
}

} // namespace Game
