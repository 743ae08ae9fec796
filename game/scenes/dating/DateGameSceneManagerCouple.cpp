// The couple of a dating level: built from the mission's roles, given its controllers and placed;
// the cupid set beside the cupid camera; the boy's phone prop.

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/model/dating/DateGameObserverRandomDress.h"
#include "game/model/dressup/GameDressupData.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameAnimDate.h"
#include "game/scenes/dating/DateGameCoupleBehaviours.h"
#include "game/scenes/dating/DateGameKissRoleCtrl.h"
#include "game/scenes/dating/DateGameSceneManagerBase.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCharacterAnimation.h"

namespace Game {
namespace {

// PlaceCupid and SetCupidPosition share this distance, so the depth at which the cupid is placed
// matches the depth at which viewport points are turned into world points.
constexpr float CupidCameraDistance = 0.8f;
constexpr const char* PhoneClip = "player01_date_kiss01_pose02";

// Turns the designated-scene switch on for as long as it lives, then puts it back.
class DesignatedSceneScope {
public:
    // The old switch and scene are copied in the initialiser list, before the body overwrites
    // them, so the destructor has the true earlier values to put back.
    explicit DesignatedSceneScope(WeppSceneID scene)
        : m_open(DateGameMissionData::DebugOpenDesignatedScene), m_scene(DateGameMissionData::DebugDesignatedScene)
    {
        DateGameMissionData::DebugOpenDesignatedScene = true;
        DateGameMissionData::DebugDesignatedScene = scene;
    }
    ~DesignatedSceneScope()
    {
        DateGameMissionData::DebugOpenDesignatedScene = m_open;
        DateGameMissionData::DebugDesignatedScene = m_scene;
    }
    // A copy would restore the saved values a second time, at its own end of life, so copying is
    // ruled out.
    DesignatedSceneScope(const DesignatedSceneScope&) = delete;
    DesignatedSceneScope& operator=(const DesignatedSceneScope&) = delete;

private:
    bool m_open;
    WeppSceneID m_scene;
};

// The result shares ownership of the mission's own record and is no copy of it. A missing mission
// or a missing player gives null, which BuildCouple replaces with a default role.
std::shared_ptr<GameRoleDB> PlayerRecord(const MissionData* mission, int index)
{
    const MissionPlayerData* player = mission ? mission->GetPlayerDataByIndex(index) : nullptr;
    return player ? player->m_playerDB : nullptr;
}

// Hair under a hat, the dress and make-up of the record, and the doubled materials of its body.
void DressRole(Quorvane::WeppRoleEntity* role, const GameRoleDB& record)
{
    if (!role)
        return;
    GameCreateRoleTool* tool = GameCreateRoleTool::Instance();
    if (tool) {
        // The cupid gets no hair morph, but its record is applied below like that of the other
        // roles.
        if (record.roleID != GameRoleID::Cupid)
            tool->SetHairMorph(role);
        tool->SetRoleEntity(role, record);
    }
    // This step does not need the tool, so it runs even when the tool has no instance.
    GameDressupData::ReplaceDoubleMaterials(role, record.roleID);
}

// Null passes through, so callers can hand over an unchecked role and test just the result.
Quorvane::QzCharacterAnimation* AnimationOf(Quorvane::WeppRoleEntity* role)
{
    return role ? role->Animation() : nullptr;
}

} // namespace

// The order matters: the mission comes first, then the level data and the two records read from
// it, then the entities built from the records, and last the placing and the animators, which need
// both the entities and the level data.
void DateGameSceneManagerBase::BuildCouple()
{
    MissionController& missions = MissionController::GetInstance();
    if (!missions.GetCurMissionData()) {
        // The scope ends with this block, so the switch names this scene for the one call below
        // and is back to its old state before the characters are initialised.
        const DesignatedSceneScope designated(m_LocalSceneID);
        missions.GetCurMissionDataWithoutNull();
    }
    GameGenericSceneBase::initCharacter();
    // The mission is asked for again because the result of the call above was dropped. It can
    // still be null, and the couple is then built from the default records below.
    curMissionData = missions.GetCurMissionData();
    if (curMissionData) {
        MissionFactory::ResetDifficult(*curMissionData);
        ReadMissionLevel();
    } else {
        Engine::Debug::LogError("DateGameSceneManagerBase->BuildCouple: no mission; the couple is Wepp and Mark");
    }
    CreateCupidEntity();

    // Index 0 is the main role and index 1 the second one. After these checks neither record is
    // null, which lets DressRole take them by reference.
    MainRoleDB = PlayerRecord(curMissionData, 0);
    if (!MainRoleDB)
        MainRoleDB = std::make_shared<GameRoleDB>();
    LessRoleDB = PlayerRecord(curMissionData, 1);
    if (!LessRoleDB)
        LessRoleDB = std::make_shared<GameRoleDB>(GameRoleID::Mark, "Mark");
    _MainRoleID = ToString(MainRoleDB->roleID);
    _MainRoleName = MainRoleDB->name;

    // Without the role control there are no entities to dress or place, so the rest is skipped,
    // the placing of the cupid included. The records and the main role's id and name are already
    // set by then.
    if (!roleControl) {
        Engine::Debug::LogError("DateGameSceneManagerBase->BuildCouple: role control NOT exists!");
        return;
    }
    MainRoleEntity = roleControl->GetOrCreateMainRole(_MainRoleID, _MainRoleName, true);
    if (MainRoleEntity)
        MainRoleEntity->GetSceneObject()->SetActive(true);
    LessRoleEntity =
        roleControl->CreateTempRole(ToString(LessRoleDB->roleID), LessRoleDB->name, ObserverParent.Get(), false);
    DressRole(MainRoleEntity.Get(), *MainRoleDB);
    DressRole(LessRoleEntity.Get(), *LessRoleDB);

    PlaceCupid();

    SetRolesAnim();
    SetRolePosition();
    // This comes after SetRolePosition, because the main role takes over the final world position
    // of the second one. Both then stand on the same point, and their rotations are left as they
    // were.
    if (MainRoleEntity && LessRoleEntity)
        MainRoleEntity->GetTransform().SetPosition(LessRoleEntity->GetTransform().Position());
    DateGameObserverRandomDress::Instance()->CollectAllDress(MainRoleEntity.Get(), LessRoleEntity.Get());
}

void DateGameSceneManagerBase::ReadMissionLevel()
{
    if (!curMissionData)
        return;
    // The level is read into a local and moved over on success, so a failed read leaves
    // dateGameMissionData as it was and not half filled.
    DateGameMissionData level;
    std::vector<std::string> problems;
    if (!Platform::Json::FromValue(curMissionData->dateGameMissionData, level, &problems)) {
        Engine::Debug::LogError("DateGameSceneManagerBase->ReadMissionLevel: the mission's dating level does not read");
        return;
    }
    dateGameMissionData = std::move(level);
}

void DateGameSceneManagerBase::PlaceCupid()
{
    // SetCupidPosition works on CupidRoleEntity, so it must be set before the call at the end of
    // this method.
    CupidRoleEntity = m_CupidRole;
    Quorvane::WeppRoleEntity* cupid = CupidRoleEntity.Get();
    if (!cupid)
        return;
    // The cupid stays hidden until the first task is complete, and also when there is no record to
    // ask. It is still scaled and placed while hidden.
    cupid->GetSceneObject()->SetActive(recordStateModel && recordStateModel->IsFirstTaskComplete());
    Engine::Transform& transform = cupid->GetTransform();
    transform.SetLocalScale(_CupidStartScale);
    transform.SetLocalEulerAngles(_CupidStartAngle);
    // This fixes the depth: with the camera at z 5 the cupid gets 5 - 0.8 = 4.2. The call below
    // replaces x and y and keeps that z, so it has to come second.
    if (Engine::Camera* camera = m_CupidCamera.Get())
        transform.SetLocalPosition(camera->GetTransform().Position() + Engine::Vector3(0, 0, -CupidCameraDistance));
    SetCupidPosition(_OriginCupidViewPosition.x, _OriginCupidViewPosition.y);
}

// Viewport coordinates run from 0 to 1 across the camera's picture, so 0.5, 0.5 puts the cupid in
// the middle. Without a cupid or a camera nothing moves.
void DateGameSceneManagerBase::SetCupidPosition(float viewportX, float viewportY)
{
    Quorvane::WeppRoleEntity* cupid = CupidRoleEntity.Get();
    Engine::Camera* camera = m_CupidCamera.Get();
    if (!cupid || !camera)
        return;
    const Engine::Vector3 point =
        camera->ViewportToWorldPoint(Engine::Vector3(viewportX, viewportY, CupidCameraDistance));
    Engine::Transform& transform = cupid->GetTransform();
    // The cupid's own z is kept and the point gives x and y, so repeated calls do not shift its
    // depth.
    const Engine::Vector3 position = transform.Position();
    transform.SetPosition(Engine::Vector3(point.x, point.y, position.z));
}

void DateGameSceneManagerBase::SetRolesAnim()
{
    // The seat flag comes from the level data, so ReadMissionLevel must have run. If it could not
    // read the level, the data already held decides.
    m_SceneIsSeat = dateGameMissionData.sceneData.roleState == SceneKissRoleState::Seat;
    const GameRoleID mainId = MainRoleDB ? MainRoleDB->roleID : GameRoleID::Wepp;
    const GameRoleID lessId = LessRoleDB ? LessRoleDB->roleID : GameRoleID::Mark;
    // The paths follow the order of the roles array below, main role first, so the list must hold
    // at least two entries. An empty path leaves that role's controller alone.
    const std::vector<std::string> paths =
        DateGameAnimDate::GetInstance().GetAnimatorsAnimator(mainId, lessId, m_SceneIsSeat);
    Quorvane::WeppRoleEntity* roles[] = {MainRoleEntity.Get(), LessRoleEntity.Get()};
    for (size_t i = 0; i < 2; ++i)
        if (Quorvane::QzCharacterAnimation* animation = AnimationOf(roles[i]); animation && !paths[i].empty())
            animation->SetAnimatorController(paths[i]);

    // The second role is chosen when the main role is a girl and the two ids differ. A boy as main
    // role, or two roles with the same id, gives the main role.
    _MainFlirt = mainId != lessId && RoleUtils::IsGirl(mainId) ? LessRoleEntity : MainRoleEntity;
    if (m_SceneIsSeat)
        return;
    // The main role is tried first, so with two boys the main one gets the phone. With two girls
    // the pointer stays null and the method ends at the missing pose. Seated scenes have already
    // returned above.
    Quorvane::WeppRoleEntity* boy = nullptr;
    if (!RoleUtils::IsGirl(mainId))
        boy = roles[0];
    else if (!RoleUtils::IsGirl(lessId))
        boy = roles[1];
    Quorvane::QzCharacterAnimation* animation = AnimationOf(boy);
    Engine::Animator* animator = animation ? animation->animator() : nullptr;
    BoyPlayPose02* pose = animator ? animator->GetBehaviour<BoyPlayPose02>() : nullptr;
    if (!pose)
        return;
    // The callbacks are kept by the animator's behaviour, so they hold a checked reference and do
    // nothing once the level is gone.
    Engine::Ref<DateGameSceneManagerBase> self(this);
    pose->open = true;
    pose->OnPose02Enter = [self](int id) {
        if (self)
            self->ShowKissRolePhone(id);
    };
    pose->OnPose02Exit = [self](int id) {
        if (self)
            self->HideKissRolePhone(id);
    };
}

// Each animator id has one prop, made on the first entry into the pose and reused later. A kept
// reference whose object has been destroyed reads as null and leads to a new prop.
void DateGameSceneManagerBase::ShowKissRolePhone(int animatorId)
{
    const auto kept = _KissRolePhone.find(animatorId);
    Engine::Animation* phone = kept == _KissRolePhone.end() ? nullptr : kept->second.Get();
    if (!phone) {
        if (animPath.empty())
            return;
        // The index relies on Range leaving out its upper bound: with three paths it yields 0, 1
        // or 2.
        const std::string& path =
            animPath[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(animPath.size())))];
        Engine::SceneObject* prop =
            Quorvane::WeppLoad::Instantiate(path, ObserverParent.Get(), Quorvane::WeppLoad::TransStayOption::Non);
        if (!prop) {
            Engine::Debug::LogWarning("DateGameSceneManagerBase->ShowKissRolePhone: no phone prop " + path);
            return;
        }
        // The second role was created with the same ObserverParent, so its local position can be
        // taken over unchanged.
        if (LessRoleEntity)
            prop->GetTransform().SetLocalPosition(LessRoleEntity->GetTransform().LocalPosition());
        phone = prop->GetComponentInChildren<Engine::Animation>(true);
        if (!phone) {
            Engine::Debug::LogWarning("DateGameSceneManagerBase->ShowKissRolePhone: the phone prop has no animation");
            // Nothing has been stored yet, so after this the next entry into the pose tries again
            // and may draw another path.
            Engine::Object::Destroy(prop);
            return;
        }
        // Both maps are filled together, after every check has passed, so a phone found by its id
        // has a prop entry too.
        _KissRolePhone[animatorId] = phone;
        _KissRolePhoneProp[animatorId] = prop;
    }
    // HideKissRolePhone may have switched the prop off since the last pose, so it is switched on
    // before the clip plays.
    if (Engine::SceneObject* prop = _KissRolePhoneProp[animatorId].Get())
        prop->SetActive(true);
    phone->Play(PhoneClip);
}

// The prop is switched off and kept, so the next entry with this id needs no new instance. An
// unknown id is ignored.
void DateGameSceneManagerBase::HideKissRolePhone(int animatorId)
{
    const auto kept = _KissRolePhoneProp.find(animatorId);
    if (kept != _KissRolePhoneProp.end())
        if (Engine::SceneObject* prop = kept->second.Get())
            prop->SetActive(false);
}

void DateGameSceneManagerBase::cleanCharacter()
{
    for (Quorvane::WeppRoleEntity* role : {MainRoleEntity.Get(), LessRoleEntity.Get()})
        if (Quorvane::QzCharacterAnimation* animation = AnimationOf(role))
            animation->CleanAnimatorController();
    // OnWin switches this object off when the shot leaves. It belongs to the cupid's own weapon,
    // so it is switched back on before the reference is dropped.
    if (Engine::SceneObject* bullet = _CupidBullet.Get(); bullet && !bullet->ActiveSelf())
        bullet->SetActive(true);
    _CupidBullet.Reset();
    // The scale and rotation tweens of CupidFly run on this object and are stopped before the base
    // class cleans up the characters.
    if (Quorvane::WeppRoleEntity* cupid = m_CupidRole.Get())
        Platform::Tween::CancelAll(cupid->GetSceneObject());
    GameGenericSceneBase::cleanCharacter();
}

} // namespace Game
