/*
 * Fills one mission folder on the map from the mission data and passes on its clicks. Both Fresh
 * overloads end in the one that takes the mission, which sets the closed state, name and folder
 * sprites and then starts FreshHeadRoutine for the portrait. The portrait can arrive at once or
 * later through a callback, and both ways end in FreshHead. OnClick depends on that result,
 * because it calls OnClickAction only when the head has a sprite.
 */
#include "game/scenes/map/GameMapMissionButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppSprite.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameMapMissionButton, Engine::Component, Quorvane::WeppUINormalButton>
    s_type("GameMapMissionButton", [](Engine::TypeBuilder<GameMapMissionButton>& t) {
        // The base button's fields are described first so that the scene can set them on this type
        // as well.
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_head", &GameMapMissionButton::m_head)
            .Field("m_open", &GameMapMissionButton::m_open)
            .Field("m_close", &GameMapMissionButton::m_close)
            .Field("m_name", &GameMapMissionButton::m_name)
            .Field("m_hand", &GameMapMissionButton::m_hand)
            .Field("m_missionId", &GameMapMissionButton::m_missionId);
    });

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

void SetFolderSprite(const Engine::Ref<Engine::SceneObject>& folder, const std::string& sprite)
{
    if (!folder)
        return;
    // Sprite names are relative to "UI/Map/"; a folder object without an Image component is left
    // unchanged.
    if (auto* image = folder->GetComponent<Engine::Image>())
        Quorvane::WeppSprite::SetSprite(*image, "UI/Map/" + sprite, false);
}

} // namespace

void GameMapMissionButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(StateModel);
}

void GameMapMissionButton::OnClick()
{
    // The injected record is preferred and the mission controller's is the fallback. While
    // level-up data is waiting in it, the tap is dropped entirely, base class reaction included.
    std::shared_ptr<GameRecordStateModel> record = StateModel ? StateModel : MissionController::GetInstance().Record();
    if (record && !record->CupidLevelUpDatas().empty())
        return;
    WeppUINormalButton::OnClick();
    // Without its avatar the folder has nothing to show in the popup yet.
    if (OnClickAction && m_head && m_head->GetSprite())
        OnClickAction(this);
}

void GameMapMissionButton::Fresh(int missionId)
{
    SetActive(m_close, true);
    // Stored before the lookup, so the slot keeps the id even when no mission is found and the
    // call below hides it.
    m_missionId = missionId;
    if (m_head)
        m_head->GetSceneObject()->SetActive(false);
    Fresh(MissionController::GetInstance().GetMissionDataByID(missionId));
}

void GameMapMissionButton::Fresh(MissionData* mission)
{
    SetActive(m_close, true);
    SetActive(m_open, false);
    // A null mission hides the whole slot; a later call with a mission shows it again.
    GetSceneObject()->SetActive(mission != nullptr);
    if (!mission)
        return;
    m_missionId = mission->m_id;
    if (m_head)
        m_head->GetSceneObject()->SetActive(false);
    if (m_name) {
        // The name is that of the first player's role, and empty when the mission has no players
        // or the role has no data.
        const GameRoleDB* first = mission->m_players.empty() ? nullptr : mission->m_players.front().RoleDB();
        m_name->SetText(first ? first->name : std::string());
    }
    const bool gold = mission->IsGoldMission();
    // Both states get their sprite now, so Switch only has to toggle the two objects.
    SetFolderSprite(m_open, gold ? "folder open_yellow" : "folder_open");
    SetFolderSprite(m_close, gold ? "folder_yellow" : "mission_folder");
    // Checked after the slot was activated, since a parent may still be inactive. The portrait
    // then stays hidden until the next Fresh.
    if (GetSceneObject()->ActiveInHierarchy())
        StartRoutine(FreshHeadRoutine(m_missionId), "FreshHead");
}

Engine::Routine GameMapMissionButton::FreshHeadRoutine(int missionId)
{
    MissionData* mission = MissionController::GetInstance().GetMissionDataByID(missionId);
    if (!mission)
        co_return;
    // Waits as many frames as the id, so slots refreshed together load their portraits apart:
    // mission 3 after three frames, mission 7 after seven.
    co_yield Engine::WaitForFrames{missionId};
    // The slot may have changed hands while waiting.
    mission = MissionController::GetInstance().GetMissionDataByID(missionId);
    if (!mission || !m_head)
        co_return;
    m_head->GetSceneObject()->SetActive(true);
    // The portrait callback may come after the button is destroyed, hence the Ref.
    Engine::Ref<GameMapMissionButton> self(this);
    MissionServices::Portrait sprite = mission->MainEntitySprite([self](MissionServices::Portrait portrait) {
        if (self)
            self->FreshHead(std::move(portrait));
    });
    if (sprite)
        FreshHead(std::move(sprite));
}

void GameMapMissionButton::FreshHead(std::shared_ptr<Engine::Sprite> sprite)
{
    // A missing portrait keeps the sprite already there.
    if (m_head && sprite)
        m_head->SetSprite(std::move(sprite));
}

void GameMapMissionButton::TweenShow(int missionId)
{
    // Grows from the current scale to full size, so it is visible only if the slot was made
    // smaller before.
    Platform::Tween::Scale(GetSceneObject(), Engine::Vector3{1, 1, 1}, 0.5f).SetEase(Platform::Tween::Ease::InOutSine);
    Fresh(missionId);
}

void GameMapMissionButton::SetHandActive(bool active) { SetActive(m_hand, active); }

void GameMapMissionButton::CancelLearnTween()
{
    // Tweens are cancelled before the scale is set, as a running one would overwrite it; a
    // cancelled one may stop halfway, so full size is restored by hand.
    Platform::Tween::CancelAll(GetSceneObject());
    GetTransform().SetLocalScale(Engine::Vector3{1, 1, 1});
    SetHandActive(false);
}

void GameMapMissionButton::Switch(bool select)
{
    // Exactly one of the two folder pictures is shown after this, provided both exist.
    SetActive(m_open, select);
    SetActive(m_close, !select);
}

Engine::Vector3 GameMapMissionButton::GetMissionButton() const { return GetTransform().Position(); }

} // namespace Game
