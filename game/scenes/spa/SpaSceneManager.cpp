/*
 * Start saves the input setting and hands over to the step shelf, initCharacter puts the spa's
 * heroine in place of the mission's character, and PlayEnd undoes both swaps before the base ends
 * the scene. Shared spa state goes through the SpaData singleton, where the drag permission and
 * the current character control are set. A missing shelf or character control is logged and the
 * scene carries on without it.
 */
#include "game/scenes/spa/SpaSceneManager.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaCategoryControl.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/shell/GameCenterRecordModel.h"
#include "studio/characters/WeppRoleEntity.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<SpaSceneManager, Engine::Component, GameGenericSceneBase, Quorvane::WeppGenericSceneBase>
    s_type("SpaSceneManager", [](Engine::TypeBuilder<SpaSceneManager>& t) {
        t.FieldsOf<GameGenericSceneBase>();
        t.Field("characterController", &SpaSceneManager::characterController);
        t.Field("bg_Category", &SpaSceneManager::bg_Category);
    });
} // namespace

void SpaSceneManager::Start()
{
    GameGenericSceneBase::Start();
    // The setting is read before it is changed; PlayEnd relies on Start having stored it here.
    m_multiTouch = Engine::Input::MultiTouchEnabled();
    Engine::Input::SetMultiTouchEnabled(false);
    InitSpa();
}

void SpaSceneManager::InitSpa()
{
    SpaData::Instance().canDrag = true;
    m_UIControl = GetSceneObject()->GetComponentInChildren<SpaCategoryControl>(true);
    if (SpaCategoryControl* control = m_UIControl.Get())
        control->InitCategory();
    else
        Engine::Debug::LogError("SpaSceneManager: the scene carries no SpaCategoryControl");
}

void SpaSceneManager::initCharacter()
{
    GameGenericSceneBase::initCharacter();
    SpaCharacterControl* character = characterController.Get();
    if (!character) {
        Engine::Debug::LogError("SpaSceneManager: no characterController set with the scene");
        return;
    }
    // Without global data or a stored id, the character is initialised with an empty id.
    const std::optional<std::string> id =
        gameGlobalData ? gameGlobalData->GetRoleConfigID(GameRoleID::Wepp) : std::nullopt;
    character->Init(id.value_or(""), GameRoleID::Wepp);
    // Published only after Init, so readers of SpaData get a control that has already been set up.
    SpaData::Instance().m_CharacterControl = character;
    // The spa's own heroine stands in for the mission's character while the scene is open.
    if (character->Character())
        if (Quorvane::WeppRoleEntity* role = CurRole())
            role->GetSceneObject()->SetActive(false);
}

void SpaSceneManager::PlayEnd()
{
    Engine::Input::SetMultiTouchEnabled(m_multiTouch);
    // The reference is dropped and the mission's character shown again while CurRole() can still
    // be asked, before the base's own ending runs.
    characterController = nullptr;
    if (Quorvane::WeppRoleEntity* role = CurRole())
        role->GetSceneObject()->SetActive(true);
    GameGenericSceneBase::PlayEnd();
}

void SpaSceneManager::SceneComplete()
{
    GameGenericSceneBase::SceneComplete();
    // Read, add one, write back: a stored 2 becomes 3. Without a record model this count is
    // skipped, but the achievement step below still happens.
    if (recordStateModel)
        recordStateModel->SetData(VisitCounter, recordStateModel->GetInt(VisitCounter) + 1);
    GameCenterData::Instance().CalmCupid();
}

} // namespace Game
