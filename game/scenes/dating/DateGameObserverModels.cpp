#include "game/scenes/dating/DateGameObserverModels.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/dating/DateGameObserverModel.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"

#include <utility>

namespace Game {

DateGameObserverModelStationary::DateGameObserverModelStationary(ObserverType type, std::string modelPath,
                                                                 bool ownControllerCopy)
    : DateGameObserverStationary(type), m_ModelPath(std::move(modelPath)), m_OwnControllerCopy(ownControllerCopy)
{
}

void DateGameObserverModelStationary::DeclareInjections(Platform::Ioc::Injections& in)
{
    DateGameObserverStationary::DeclareInjections(in);
    in(RoleCtrl);
}

void DateGameObserverModelStationary::CreateRoleEntity()
{
    // RoleCtrl may be empty here, since CreateTempRole then falls back to the character tool's
    // control.
    role = DateGameObserverModel::CreateTempRole(*this, RoleCtrl.Get());
}

void DateGameObserverModelStationary::CreateProp()
{
    DateGameObserverStationary::CreateProp();
    DateGameObserverModel::ShowModel(*this, m_ModelPath, RoleAnimPath(), m_OwnControllerCopy);
}

void DateGameObserverPoliceSleep::CreateProp()
{
    // Neither the base prop step nor ShowModel runs, so m_ModelPath plays no part; the table row
    // supplies npc_police as the prop.
    DateGameObserverModel::HideRole(*this);
    Engine::SceneObject* model =
        Quorvane::WeppLoad::Instantiate(PropPath(), &GetTransform(), Quorvane::WeppLoad::TransStayOption::Non);
    if (Engine::Animator* animator = model ? model->GetComponentInChildren<Engine::Animator>(true) : nullptr) {
        if (auto controller = Quorvane::WeppLoad::LoadAsset<Engine::RuntimeAnimatorController>(PropAnimPath()))
            animator->SetRuntimeController(controller->Clone());
        // Kept even when the controller did not load, as in ShowModel.
        AllAnimators.emplace_back(animator);
    }
    SetRoleHeadBone(model ? &model->GetTransform() : nullptr);
}

void DateGameObserverWomanJuice::DeclareInjections(Platform::Ioc::Injections& in)
{
    DateGameObserverStationary::DeclareInjections(in);
    in(RoleCtrl);
}

} // namespace Game
