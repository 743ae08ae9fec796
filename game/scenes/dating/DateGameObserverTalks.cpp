/*
 * Builds a talking pair: the stationary base makes the first character, then a second is made with
 * its own random dress and its animator joins AllAnimators, so the pair is driven together. If the
 * second cannot be made, role stays as the base left it.
 */
#include "game/scenes/dating/DateGameObserverTalks.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "game/model/dating/DateGameObserverRandomDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"

namespace Game {

void DateGameObserverTalk::CreateRoleEntity()
{
    DateGameObserverStationary::CreateRoleEntity();
    const GameRoleID secondId = SecondRoleId();
    Quorvane::WeppRoleEntity* second =
        CreateCharacter(secondId, RoleName() + "_prop",
                        DateGameObserverRandomDress::Instance()->RandomDress(RoleUtils::Gender(secondId), GymDress));
    if (!second)
        return;
    Engine::SceneObject* body = second->GetSceneObject();
    // The second character's animator counts even without its controller; triggers skip it then.
    if (Engine::Animator* animator = body ? body->GetComponentInChildren<Engine::Animator>(true) : nullptr) {
        // The clone keeps this animator's controller apart from the loaded asset.
        if (auto controller = Quorvane::WeppLoad::LoadAsset<Engine::RuntimeAnimatorController>(SecondRoleAnimPath()))
            animator->SetRuntimeController(controller->Clone());
        AllAnimators.emplace_back(animator);
    }
    if (SecondIsRole())
        role = second;
}

} // namespace Game
