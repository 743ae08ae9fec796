/*
 * Leads the cover shoot from the first photo to the end of the scene. Init chooses the shoot type
 * and collects the photo slots, and CheckType then builds the scene for that type. Each
 * "takePhoto" runs PhotoShot, which fills one slot; the third photo opens the choice panel and
 * fades in a background, after which the 3D scene is removed. Buttons and trigger signals then
 * carry the player through ChangePrefab's steps to PlayEnd. CoverShootData is shared with the
 * panels and is emptied there, so that the next shoot starts clean.
 */
#include "game/scenes/covershoot/CoverShootSceneControl.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/roles/RoleUtils.h"
#include "game/scenes/covershoot/CSPosingControls.h"
#include "game/scenes/covershoot/ContestStickerOperateItemView.h"
#include "game/scenes/covershoot/CoverShootCameraControl.h"
#include "game/scenes/covershoot/CoverShootPhotoView.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/characters/WeppRoleShadow.h"
#include "studio/core/SaveImageCommand.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSignals.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<CoverShootSceneControl, Engine::Component, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_type("CoverShootSceneControl", [](Engine::TypeBuilder<CoverShootSceneControl>& t) {
        t.FieldsOf<GameGenericSceneBase>();
        t.Field("_panelBg", &CoverShootSceneControl::_panelBg);
        t.Field("_uiParent", &CoverShootSceneControl::_uiParent);
        t.Field("m_Camera_White", &CoverShootSceneControl::m_Camera_White);
        t.Field("m_CameraEffect", &CoverShootSceneControl::m_CameraEffect);
        t.Field("m_ShotButton", &CoverShootSceneControl::m_ShotButton);
        t.Field("_shotCounter", &CoverShootSceneControl::_shotCounter);
        t.Field("_roleOriginShadowY", &CoverShootSceneControl::_roleOriginShadowY);
        t.Field("_typeJudgesPos", &CoverShootSceneControl::_typeJudgesPos);
        t.Field("_3DSceneObject", &CoverShootSceneControl::_3DSceneObject);
    });

constexpr const char* LogPrefix = "CoverShootSceneControl: ";

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// The flash's colour tween over FlashSeconds, from the colour shown when it is asked for. The
// flash back is asked for as the first flash ends, perhaps before that flash's last step; the
// typed colour tween would read its start when it first steps instead, so this one keeps a setter.
void FlashTo(Engine::Image* flash, Engine::Color to)
{
    if (!flash)
        return;
    // The setter can be called on later frames, so it holds a Ref instead of the bare pointer and
    // skips the step once the image is gone.
    Engine::Ref<Engine::Image> target(flash);
    Platform::Tween::Value(flash, flash->GetColor(), to, CoverShootSceneControl::FlashSeconds,
                           [target](Engine::Color color) {
                               if (target)
                                   target->SetColor(color);
                           });
}

// Destroys the whole object that carries the component, not just the component. The reference is
// reset afterwards, so a second call on the same field finds nothing to destroy.
template <class T> void DestroyObjectOf(Engine::Ref<T>& component)
{
    if (T* target = component.Get())
        Engine::Object::Destroy(target->GetSceneObject());
    component.Reset();
}

} // namespace

void CoverShootSceneControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameGenericSceneBase::DeclareInjections(in);
    in(m_SavePhotoSingalModified)(ButtonTriggerClickSignal);
}

void CoverShootSceneControl::Start()
{
    GameGenericSceneBase::Start();
    // Init has to precede CheckType, which reads the shoot type, the camera control and the role
    // that Init finds.
    Init();
    CheckType();
}

void CoverShootSceneControl::AddListeners()
{
    GameGenericSceneBase::AddListeners();
    // Each connection is kept in a member so that RemoveListeners can cut it. A signal that was
    // not injected is passed over, and its connection stays as it was.
    if (m_SavePhotoSingalModified)
        m_saveConnection = m_SavePhotoSingalModified->AddListener(
            *this, [this](const std::string& path, const std::function<void(bool)>& callback) {
                SetSavePath(path, callback);
            });
    if (ButtonTriggerClickSignal)
        m_triggerConnection = ButtonTriggerClickSignal->AddListener(
            *this, [this](const Quorvane::WeppUIButtonIDProperty& property) { OnButtonTrigger(property); });
    if (const auto& signal = CoverShootData::Instance()->signalAddSticker)
        m_stickerConnection = signal->AddListener(
            *this, [this](int index, Engine::Vector3 position) { AddStickerHandler(index, position); });
}

void CoverShootSceneControl::RemoveListeners()
{
    GameGenericSceneBase::RemoveListeners();
    m_saveConnection.Disconnect();
    m_triggerConnection.Disconnect();
    m_stickerConnection.Disconnect();
}

void CoverShootSceneControl::initCharacter() { GameGenericSceneBase::initCharacter(); }

void CoverShootSceneControl::Init()
{
    FindRoleControl();
    // The role control's current role is preferred; CurRole() is asked only when there is no role
    // control at all, not when the control has no role.
    _curRole = roleControl ? roleControl->CurRole.Get() : CurRole();
    MissionController& missions = MissionController::GetInstance();
    const std::optional<GameRoleDB> main = missions.HasCurMission() ? missions.GetMainEntity() : std::nullopt;
    // Without a current mission or a main role the shoot falls back to Girls; otherwise the main
    // role's id decides between Girls and Boys.
    const CoverShootType type = !main || RoleUtils::IsGirl(main->roleID) ? CoverShootType::Girls : CoverShootType::Boys;
    if (gameGlobalData)
        gameGlobalData->CurShootType = type;
    else
        Engine::Debug::LogError(std::string(LogPrefix) + "no global data to keep the shoot type in");
    if (Engine::Image* background = _panelBg.Get())
        background->GetSceneObject()->SetActive(false);
    if (Engine::Text* counter = _shotCounter.Get())
        counter->SetText("3");
    // The control is looked for below this object first, and in the wider search only if that
    // finds none.
    m_CameraControl = GetSceneObject()->GetComponentInChildren<CoverShootCameraControl>(true);
    if (!m_CameraControl)
        m_CameraControl = Engine::FindObjectOfType<CoverShootCameraControl>();
    m_ShotViewDict.clear();
    // Slots are keyed by their photo id, which ties the order of the shots to the ids and not to
    // the order in the hierarchy. A repeated id would leave one of the three ids without a slot,
    // which the count check below reports as well.
    for (CoverShootPhotoView* view : GetSceneObject()->GetComponentsInChildren<CoverShootPhotoView>(true))
        if (!m_ShotViewDict.emplace(view->PhotoID(), view).second)
            Engine::Debug::LogError(std::string(LogPrefix) + "two photo slots of one id; the second is left out");
    if (m_ShotViewDict.size() != 3)
        Engine::Debug::LogError(std::string(LogPrefix) + "the scene holds " + std::to_string(m_ShotViewDict.size()) +
                                " photo slots, not 3");
    // The mark on the first slot shows where the first photo will land; PhotoShot moves on to the
    // next slot after each shot.
    if (CoverShootPhotoView* first = ShotView(CoverPhotoID::CS_Cover_01))
        first->SetSelectedEnable(true);
}

void CoverShootSceneControl::CheckType()
{
    const CoverShootType type = gameGlobalData ? gameGlobalData->CurShootType : CoverShootType::Girls;
    CoverShootCameraControl* camera = m_CameraControl.Get();
    // The controls are created without a parent, so they do not go away with this object's
    // children; CleanControl destroys them explicitly.
    auto create = [](const char* name) {
        return Quorvane::WeppLoad::Instantiate(name, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
    };
    switch (type) {
    case CoverShootType::Boys:
        _roleAnimatorName = BoyAnimator;
        if (camera) {
            // The camera is put at its starting position before its control is disabled, and from
            // then on the control is left off by this class.
            camera->InitCamarePos();
            camera->SetEnabled(false);
        }
        if (Engine::SceneObject* control = create("CSJudgeControl"))
            _csJudgeControl = control->GetComponent<CSJudgeControl>();
        break;
    // Training leaves both _roleAnimatorName and the camera position untouched, unlike the other
    // two types.
    case CoverShootType::Training:
        if (Engine::SceneObject* control = create("CSReplayControl"))
            _csReplay = control->GetComponent<CSReplayControl>();
        if (camera)
            camera->SetEnabled(false);
        break;
    case CoverShootType::Girls:
        _roleAnimatorName = GirlAnimator;
        if (camera) {
            camera->InitCamarePos();
            camera->SetEnabled(false);
        }
        if (Engine::SceneObject* control = create("CSFansTypeControl"))
            _csFansTypeControl = control->GetComponent<CSFansTypeControl>();
        break;
    }
    // The role is placed last, and SetPos moves it for Boys alone: it takes over the position and
    // rotation of _typeJudgesPos. For the other types it stays where it stands.
    if (Quorvane::WeppRoleEntity* role = _curRole.Get())
        SetPos(&role->GetTransform(), type);
}

void CoverShootSceneControl::SetPos(Engine::Transform* role, CoverShootType type)
{
    if (!role || type != CoverShootType::Boys)
        return;
    if (Engine::Transform* spot = _typeJudgesPos.Get()) {
        role->SetPosition(spot->Position());
        role->SetRotation(spot->Rotation());
    }
}

void CoverShootSceneControl::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName)
{
    // The base class handles the click first, then the shoot's own names are matched. A name that
    // is not listed here gets no further action.
    GameGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
    if (buttonName == "takePhoto")
        StartRoutine(PhotoShot());
    else if (buttonName == "SureSelect")
        ChangePrefab(CoverShootStep::FilterSticker);
    else if (buttonName == "btnStickerNext") {
        // The upload panel does not replace the sticker prefab, so the stickers still exist when
        // SaveStickerInfos reads them right after.
        ChangePrefab(CoverShootStep::Uploaing);
        SaveStickerInfos();
    } else if (buttonName == "btnDownload")
        HideMissionPopup();
}

void CoverShootSceneControl::OnButtonClickWithButtonId(Quorvane::IWeppUIButton* button, WeppUIButtonID buttonId)
{
    GameGenericSceneBase::OnButtonClickWithButtonId(button, buttonId);
    if (buttonId == WeppUIButtonID::Common_Back)
        PlayEnd();
}

// Receives the presses that arrive through ButtonTriggerClickSignal instead of the click methods
// above. The trigger string is the property's second part: "uploadingNext" leads to the preview
// and "PreviewNext" ends the scene.
void CoverShootSceneControl::OnButtonTrigger(const Quorvane::WeppUIButtonIDProperty& property)
{
    const std::string trigger = property.Second();
    if (trigger == "uploadingNext")
        ChangePrefab(CoverShootStep::Preview);
    else if (trigger == "PreviewNext")
        PlayEnd();
}

std::string CoverShootSceneControl::GetPrefabName(CoverShootStep step)
{
    switch (step) {
    case CoverShootStep::SelectPhoto:
        return "UIPrefabs/SelectPhoto";
    case CoverShootStep::FilterSticker:
        return "UIPrefabs/Prefab_FilterSticker";
    case CoverShootStep::Uploaing:
        return "UIPrefabs/UpLoadingPanel";
    case CoverShootStep::Preview:
        return "UIPrefabs/PreviewPanel";
    }
    return {};
}

void CoverShootSceneControl::ChangePrefab(CoverShootStep step)
{
    const std::string name = GetPrefabName(step);
    // The upload panel is laid over the current prefab and not recorded in _curUIPrefab. That
    // field keeps naming the prefab beneath, which is therefore the one destroyed when the Preview
    // step comes.
    if (step == CoverShootStep::Uploaing) {
        Quorvane::WeppLoad::Instantiate(name, _uiParent.Get(), Quorvane::WeppLoad::TransStayOption::Non);
        return;
    }
    if (Engine::SceneObject* before = _curUIPrefab.Get())
        Engine::Object::Destroy(before);
    _curUIPrefab =
        name.empty() ? nullptr
                     : Quorvane::WeppLoad::Instantiate(name, _uiParent.Get(), Quorvane::WeppLoad::TransStayOption::Non);
}

Engine::Routine CoverShootSceneControl::PhotoShot()
{
    // The routine is a member and runs on across several waits, so it keeps a Ref to its own
    // object and tests it after each one before touching a member again.
    Engine::Ref<CoverShootSceneControl> self(this);
    // The camera effect is hidden before the flash and comes back only after the photo has reached
    // its slot, so it is off during the capture.
    SetActive(m_CameraEffect.Get(), false);
    SetTouch(false);
    FlashTo(m_Camera_White.Get(), Engine::Color(1, 1, 1, 1));
    co_yield Engine::WaitForSeconds{FlashSeconds};
    if (!self)
        co_return;
    // The white is faded out and waited for in full before the shot, so the picture is taken after
    // the flash and not through it.
    FlashTo(m_Camera_White.Get(), Engine::Color(1, 1, 1, 0));
    co_yield Engine::WaitForSeconds{FlashSeconds};
    if (!self)
        co_return;
    // GetNextShootView reads m_CurShootView as the previous slot, so it is called once per shot,
    // and its result becomes the previous slot for the next one.
    m_CurShootView = GetNextShootView();
    Engine::Ref<CoverShootPhotoView> view = m_CurShootView;
    // Waits for the capture and the flight into the slot. When the slot is missing no photo is
    // taken, and the steps that depend on it are skipped.
    if (view)
        co_yield CoverShootPhotoView::TakeShoot(view);
    if (!self)
        co_return;
    SetActive(m_CameraEffect.Get(), true);
    if (view) {
        switch (view->PhotoID()) {
        case CoverPhotoID::CS_Cover_03:
            // The third photo completes the set: the shot button goes, so no fourth shot can be
            // started with it, and the choice panel opens while the background fades in.
            SetActive(m_ShotButton.Get(), false);
            ChangePrefab(CoverShootStep::SelectPhoto);
            FideIn(_panelBg.Get());
            break;
        case CoverPhotoID::CS_Cover_01:
        case CoverPhotoID::CS_Cover_02: {
            const CoverPhotoID next =
                view->PhotoID() == CoverPhotoID::CS_Cover_01 ? CoverPhotoID::CS_Cover_02 : CoverPhotoID::CS_Cover_03;
            if (CoverShootPhotoView* slot = ShotView(next))
                slot->SetSelectedEnable(true);
            break;
        }
        }
    }
    // Touch was switched off at the start so that a second press could not begin another shot
    // during this one; it returns after the next step has been set up.
    SetTouch(true);
}

// Chooses the slot after the one used last and updates the counter of shots left. The counter
// begins at 3 in Init, shows 2 when the first slot is chosen and 1 for the second, and is hidden
// for the third. It changes before the photo is taken, not after.
CoverShootPhotoView* CoverShootSceneControl::GetNextShootView()
{
    Engine::Text* counter = _shotCounter.Get();
    CoverShootPhotoView* last = m_CurShootView.Get();
    if (!last) {
        if (counter)
            counter->SetText("2");
        return ShotView(CoverPhotoID::CS_Cover_01);
    }
    switch (last->PhotoID()) {
    case CoverPhotoID::CS_Cover_01:
        if (counter)
            counter->SetText("1");
        return ShotView(CoverPhotoID::CS_Cover_02);
    case CoverPhotoID::CS_Cover_02:
        if (counter) {
            // With nothing left to count, the counter's parent is hidden along with everything
            // below it; a counter without a parent is hidden by itself.
            Engine::Transform* parent = counter->GetTransform().Parent();
            SetActive(parent ? &parent->GetSceneObject() : counter->GetSceneObject(), false);
        }
        return ShotView(CoverPhotoID::CS_Cover_03);
    case CoverPhotoID::CS_Cover_03:
        break;
    }
    return ShotView(CoverPhotoID::CS_Cover_01);
}

// Returns null both for an id without a slot, which is logged, and for a slot whose object has
// gone, which is not. Callers have to test the result.
CoverShootPhotoView* CoverShootSceneControl::ShotView(CoverPhotoID id) const
{
    const auto found = m_ShotViewDict.find(id);
    if (found == m_ShotViewDict.end()) {
        Engine::Debug::LogError(std::string(LogPrefix) + "no photo slot " + std::to_string(static_cast<int>(id)));
        return nullptr;
    }
    return found->second.Get();
}

void CoverShootSceneControl::FideIn(Engine::Image* image)
{
    // Without a background there is no fade to wait for, so the scene is cleaned at once.
    if (!image) {
        SceneObjectClean();
        return;
    }
    image->GetSceneObject()->SetActive(true);
    // Starts from transparent black, so the image brightens to its own colours as it becomes
    // opaque. The 3D scene is removed on completion, when the background already covers it;
    // removing it earlier would show the gap.
    image->SetColor(Engine::Color(0, 0, 0, 0));
    Engine::Ref<CoverShootSceneControl> self(this);
    Platform::Tween::ColorTo(image, Engine::Color(1, 1, 1, 1), FadeInSeconds)
        .SetEase(Platform::Tween::Ease::OutQuad)
        .OnComplete([self]() {
            if (self)
                self->SceneObjectClean();
        });
}

void CoverShootSceneControl::SceneObjectClean()
{
    // The type's control is destroyed in either case. A scene that lists no 3D objects stops there
    // and keeps its role visible; otherwise the role is hidden, not destroyed, because
    // cleanCharacter still works on it.
    CleanControl();
    if (_3DSceneObject.empty())
        return;
    for (Engine::Ref<Engine::SceneObject>& object : _3DSceneObject)
        if (Engine::SceneObject* target = object.Get())
            Engine::Object::Destroy(target);
    if (Quorvane::WeppRoleEntity* role = _curRole.Get())
        role->GetSceneObject()->SetActive(false);
}

void CoverShootSceneControl::CleanControl()
{
    DestroyObjectOf(_csFansTypeControl);
    DestroyObjectOf(_csJudgeControl);
    // At most one of the three is set by a single CheckType, and the empty references are passed
    // over.
    DestroyObjectOf(_csReplay);
}

void CoverShootSceneControl::SaveStickerInfos()
{
    CoverShootData& data = *CoverShootData::Instance();
    // Takes a snapshot of each sticker that still exists, so the infos outlast the sticker objects
    // when the prefab is replaced. Entries are appended to the list, which PlayEnd empties.
    for (const Engine::Ref<ContestStickerOperateItemView>& sticker : data.Stickers)
        if (sticker)
            data.PlayerStickerSaveInfos.push_back(sticker->CreateStickerSaveInfo());
}

void CoverShootSceneControl::AddStickerHandler(int /*index*/, Engine::Vector3 /*worldPosition*/)
{
    // The visible next button serves as the sign that a sticker has already been added. The first
    // sticker completes the mission and shows the button; later ones return here, so the mission
    // is not completed again.
    Engine::SceneObject* next = nextButton.Get();
    if (next && next->ActiveSelf())
        return;
    MissionComplete();
    SetNextButtonStatus(true);
}

void CoverShootSceneControl::PlayEnd()
{
    GameGenericSceneBase::PlayEnd();
    CoverShootData& data = *CoverShootData::Instance();
    // The shared data outlives this scene, so stickers, infos and photos left in it would turn up
    // in the next shoot.
    data.Stickers.clear();
    data.PlayerStickerSaveInfos.clear();
    data.PlayerPhotoDict.clear();
    // A later shoot starts unfiltered: only a filter picked in that shoot is uploaded.
    data.PlayerFilterType = -1;
    // Drops the reference without destroying the prefab.
    _curUIPrefab = nullptr;
    DeleteTempFile();
}

void CoverShootSceneControl::DeleteTempFile()
{
    for (const auto& [id, slot] : m_ShotViewDict) {
        CoverShootPhotoView* view = slot.Get();
        // An empty path means that the slot has taken no photo or that SetSavePath released its
        // file. A file that is already gone is not an error; only a failed deletion is logged.
        if (!view || view->SavePath().empty())
            continue;
        if (Engine::Files::Exists(view->SavePath()) && !Engine::Files::Delete(view->SavePath()))
            Engine::Debug::LogError(std::string(LogPrefix) + "could not delete " + view->SavePath());
    }
}

// Called when a photo is saved under the given path. The slot that owns the path forgets it, so
// DeleteTempFile leaves that file in place and removes the files of the other slots. A path that
// matches no slot changes nothing.
void CoverShootSceneControl::SetSavePath(const std::string& path, const std::function<void(bool)>& /*callback*/)
{
    for (const auto& [id, slot] : m_ShotViewDict)
        if (CoverShootPhotoView* view = slot.Get(); view && view->SavePath() == path) {
            view->SetSavePath("");
            return;
        }
}

void CoverShootSceneControl::cleanCharacter()
{
    // The role's height and its shadow's fixed height are put back before the base class cleans up
    // the character, so the role does not carry the shoot's placement with it. Only y is reset; x
    // and z stay as they are.
    if (Quorvane::WeppRoleEntity* role = _curRole.Get()) {
        Engine::Vector3 at = role->GetTransform().LocalPosition();
        at.y = 0;
        role->GetTransform().SetLocalPosition(at);
        if (Quorvane::WeppRoleShadow* shadow = role->Shadow())
            shadow->EnableFollowFreezeY(_roleOriginShadowY);
    }
    GameGenericSceneBase::cleanCharacter();
}

} // namespace Game
