/*
 * Gives an onlooker a body made from a fixed model while a hidden character stays behind as its
 * role. CreateTempRole makes that character first; ShowModel later adds the model, hides the
 * character and moves the head lookup to the model. State lives in the onlooker passed in, so
 * these functions keep nothing between calls.
 */
#include "game/scenes/dating/DateGameObserverModel.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"

namespace Game {

Quorvane::WeppRoleEntity* DateGameObserverModel::CreateTempRole(DateGameObserverBase& observer,
                                                                Quorvane::WeppRoleControl* control)
{
    // Without a role control of its own the onlooker borrows the one that builds every character.
    if (!control)
        control = GameCreateRoleTool::Instance()->_roleControl.Get();
    // Null goes back to the caller as the role, which is why HideRole tests the role before using
    // it.
    if (!control) {
        Engine::Debug::LogWarning("onlooker without a role control: " + observer.RoleName());
        return nullptr;
    }
    return control->CreateTempRole(StandInRoleId, observer.RoleName(), &observer.GetTransform(), false);
}

void DateGameObserverModel::HideRole(DateGameObserverBase& observer)
{
    if (observer.role)
        if (Engine::SceneObject* object = observer.role->GetSceneObject())
            object->SetActive(false);
}

Engine::SceneObject* DateGameObserverModel::ShowModel(DateGameObserverBase& observer, const std::string& modelPath,
                                                      const std::string& controllerPath, bool ownCopy)
{
    auto* animator = Quorvane::WeppLoad::InstantiateOrCreate<Engine::Animator>(
        modelPath, &observer.GetTransform(), Quorvane::WeppLoad::TransStayOption::Non);
    // The shared controller serves everyone who loaded it; a clone keeps changes to this onlooker.
    // A missing controller is only logged, and the model is still shown.
    if (auto controller = Quorvane::WeppLoad::LoadAsset<Engine::RuntimeAnimatorController>(controllerPath))
        animator->SetRuntimeController(ownCopy ? controller->Clone() : controller);
    else
        Engine::Debug::LogWarning("onlooker controller missing: " + controllerPath);
    // Joining the list lets SetAnimatorTrigger reach the model in later state changes.
    observer.AllAnimators.emplace_back(animator);
    HideRole(observer);
    Engine::SceneObject* model = animator->GetSceneObject();
    observer.SetRoleHeadBone(&model->GetTransform());
    return model;
}

} // namespace Game
