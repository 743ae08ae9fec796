/*
 * Runs the nail salon scene around the current character. initCharacter hides the outfit, creates
 * the NailRoleEntity and adds a separate hand model; initUI then passes the resulting nail control
 * to the UI, so it has to come second. cleanCharacter undoes that work before the base class
 * cleans up. Two injected signals are turned into mission item clicks, and the photo button starts
 * a sequence that keeps touch off until the popup has been asked for.
 */
#include "game/scenes/nails/NailSceneManager.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/roles/RoleUtils.h"
#include "game/scenes/nails/NailGuideControl.h"
#include "game/scenes/nails/NailRoleEntity.h"
#include "game/scenes/nails/NailUIControl.h"
#include "game/scenes/nails/TakePhotoPopup.h"
#include "studio/characters/WeppMakeupSceneModule.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "studio/ui/QzTool.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

const Engine::TypeRegistrar<NailSceneManager, Engine::Component, GameGenericSceneBase, Quorvane::WeppGenericSceneBase>
    s_type("NailSceneManager", [](Engine::TypeBuilder<NailSceneManager>& t) {
        t.FieldsOf<GameGenericSceneBase>();
        t.Field("braceletsColliderRoot", &NailSceneManager::braceletsColliderRoot);
        t.Field("takeEffect", &NailSceneManager::takeEffect);
        t.Field("takePhotoPopup", &NailSceneManager::takePhotoPopup);
    });

// The outfit categories the salon hides, in hiding order.
const std::array<const char*, 3> HiddenCategories{"basic", "jacket", "accessories"};
constexpr const char* BodyCategory = "girl_body";
constexpr const char* HandItem = "hand";

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

} // namespace

NailSceneManager::NailSceneManager() = default;
NailSceneManager::~NailSceneManager() = default;

void NailSceneManager::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameGenericSceneBase::DeclareInjections(in);
    in(SetSignal)(cleanSignal);
}

void NailSceneManager::OnRegister()
{
    GameGenericSceneBase::OnRegister();
    // Multi-touch is a setting of the whole input system, so the value found here is kept and
    // OnUnRegister writes it back. Registering twice without unregistering would overwrite the
    // saved value with false.
    recordTap = Engine::Input::MultiTouchEnabled();
    Engine::Input::SetMultiTouchEnabled(false);
}

void NailSceneManager::OnUnRegister()
{
    GameGenericSceneBase::OnUnRegister();
    Engine::Input::SetMultiTouchEnabled(recordTap);
}

void NailSceneManager::AddListeners()
{
    GameGenericSceneBase::AddListeners();
    if (SetSignal)
        m_setConnection = SetSignal->AddListener(*this, [this](const std::string& id) { OnNailSetSignal(id); });
    if (cleanSignal)
        m_cleanConnection = cleanSignal->AddListener(*this, [this]() { OnNailCleanSignal(); });
}

void NailSceneManager::RemoveListeners()
{
    m_setConnection.Disconnect();
    m_cleanConnection.Disconnect();
    GameGenericSceneBase::RemoveListeners();
}

void NailSceneManager::OnNailSetSignal(const std::string& itemId) { OnClickMissionItem(itemId, false); }

void NailSceneManager::OnNailCleanSignal() { OnClickMissionItem("", false); }

void NailSceneManager::initScene()
{
    GameGenericSceneBase::initScene();
    mainCamera = Engine::Camera::Main();
    if (Engine::Camera* camera = mainCamera.Get())
        camera->GetTransform().SetLocalPosition(CameraLocalPosition);
}

void NailSceneManager::initCharacter()
{
    if (gameGlobalData)
        gameGlobalData->nailReleaseCategory = 0;
    GameGenericSceneBase::initCharacter();
    Quorvane::WeppRoleEntity* role = CurRole();
    // roleEntity is still null after this return, which is why initUI, cleanCharacter and
    // EquippedTaskItemIds test it before use.
    if (!role) {
        Engine::Debug::LogError("NailSceneManager: no character for the nail salon");
        return;
    }
    role->GetSceneObject()->SetActive(true);
    if (Quorvane::QzCharacterAnimation* animation = role->Animation()) {
        animation->SetAutoSwithEnable(false);
        animation->SetAnimatorController(AnimatorPath);
    }
    roleEntity = std::make_unique<NailRoleEntity>();
    // Has to run before HideDress: Init records only items that are still active, and HideDress
    // switches whole categories off. It also creates the nail control whose colliders the guide
    // receives below.
    roleEntity->Init(role, braceletsColliderRoot.Get());
    HideDress();
    if (NailGuideControl* guide = GetSceneObject()->GetComponentInChildren<NailGuideControl>(true))
        if (QzNailControl* nails = roleEntity->NailControl())
            guide->InitGuide(nails->ColliderControl());
    AddHand();
}

// Hides what NailRoleEntity leaves alone, such as "basic", and records the items for ShowDress. An
// engaged needHideDress means that a hide is waiting to be undone, even if no list was stored.
void NailSceneManager::HideDress()
{
    Quorvane::WeppRoleDress* dress = CurRole() ? CurRole()->Dress() : nullptr;
    if (!dress)
        return;
    needHideDress.emplace();
    for (const char* category : HiddenCategories) {
        // Categories with no items leave no entry: with nothing in "jacket", needHideDress ends up
        // with two lists, those of "basic" and "accessories".
        auto items = dress->GetDressItemsByCategory(category);
        if (items.empty())
            continue;
        for (const auto& item : items)
            item->SetIsActive(false);
        needHideDress->push_back(std::move(items));
    }
    // The body goes off as a whole category and the "hand" item by itself, so neither is in
    // needHideDress and ShowDress restores each separately.
    dress->SetDressItemsActiveByCategory(BodyCategory, false);
    Hand = dress->GetDressItem(HandItem);
    if (Hand)
        Hand->SetIsActive(false);
}

// Does nothing unless HideDress ran on a character with a dress, and resetting needHideDress makes
// a second call do nothing too.
void NailSceneManager::ShowDress()
{
    if (!needHideDress)
        return;
    for (const auto& items : *needHideDress)
        for (const auto& item : items)
            if (item)
                item->SetIsActive(true);
    needHideDress.reset();
    if (Quorvane::WeppRoleDress* dress = CurRole() ? CurRole()->Dress() : nullptr)
        dress->SetDressItemsActiveByCategory(BodyCategory, true);
    if (Hand)
        Hand->SetIsActive(true);
    Hand = nullptr;
}

HomeCategory NailSceneManager::SkinCategory(GameRoleID role)
{
    return RoleUtils::IsGirl(role) ? HomeCategory::Girl_SkinColor : HomeCategory::Boy_SkinColor;
}

// Returns the first entry of the skin category that fits the role. For a girl, a Boy_SkinColor
// entry is passed over and a Girl_SkinColor entry with index 3 gives 3.
std::optional<int> NailSceneManager::SkinColorIndex(const GameRoleDB& look)
{
    const HomeCategory category = SkinCategory(look.roleID);
    for (const GameCharacterHomeData& entry : look.homeData)
        if (entry.category == category)
            return entry.index;
    return std::nullopt;
}

// Needs a current character, which initCharacter has checked; the pointer is used here without
// another test.
void NailSceneManager::AddHand()
{
    Quorvane::WeppRoleEntity* role = CurRole();
    nailHand = Quorvane::WeppLoad::Instantiate(HandTemplatePath, &role->GetTransform(),
                                               Quorvane::WeppLoad::TransStayOption::Non);
    Engine::SceneObject* hand = nailHand.Get();
    if (!hand) {
        Engine::Debug::LogError(std::string("NailSceneManager: no hand template \"") + HandTemplatePath + "\"");
        return;
    }
    // Ties the hand model to the character's bones through the dress, the same call that
    // NailRoleEntity makes for nail models.
    if (Quorvane::WeppRoleDress* dress = role->Dress())
        dress->RebindModelBone(hand);
    auto* renderer = hand->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    MissionController& missions = MissionController::GetInstance();
    // The skin colour comes from the mission's main entity, so outside a mission the hand keeps
    // the colour of its template.
    const std::optional<GameRoleDB> look = missions.HasCurMission() ? missions.GetMainEntity() : std::nullopt;
    if (!renderer || !look)
        return;
    // Tests whether an index was found, not its value, so index 0 is applied like any other.
    if (const std::optional<int> index = SkinColorIndex(*look))
        HomeCategoryExtend::SetRenderColor(SkinCategory(look->roleID), renderer, *index);
}

// ShowDress and Clear both work on the character's own items, so they come before the base
// clean-up. Clear must also come before the reset, because deleting the NailRoleEntity does not by
// itself show the outfit again.
void NailSceneManager::cleanCharacter()
{
    ShowDress();
    if (Engine::SceneObject* hand = nailHand.Get())
        Engine::Object::Destroy(hand);
    nailHand = nullptr;
    if (roleEntity) {
        roleEntity->Clear();
        roleEntity.reset();
    }
    GameGenericSceneBase::cleanCharacter();
}

// Prefers a control on the manager's own object and otherwise searches the scene. The search is
// repeated on each call and can give null.
NailUIControl* NailSceneManager::UIControl() const
{
    if (auto* ui = GetSceneObject()->GetComponent<NailUIControl>())
        return ui;
    return Engine::FindObjectOfType<NailUIControl>();
}

void NailSceneManager::initUI()
{
    GameGenericSceneBase::initUI();
    NailUIControl* ui = UIControl();
    if (!ui) {
        Engine::Debug::LogError("NailSceneManager: the scene carries no NailUIControl");
        return;
    }
    ui->Init(CurRole(), roleEntity ? roleEntity->NailControl() : nullptr);
}

void NailSceneManager::cleanUI()
{
    GameGenericSceneBase::cleanUI();
    const GameRoleID role = gameGlobalData ? gameGlobalData->CurGameRoleId() : GameRoleID::Wepp;
    CupidLevelControl::GetInstance().ResetCategoryBySceneType(m_SceneID, role);
}

void NailSceneManager::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName)
{
    if (buttonName == TakePhotoButton) {
        SetTouch(false);
        // The callback may run after the manager is destroyed, so it holds a handle and tests it
        // instead of capturing this.
        Engine::Ref<NailSceneManager> self(this);
        auto arrived = [self]() {
            if (self)
                self->StartRoutine(self->TakePhoto(), "TakePhoto");
        };
        // Without a UI there is no move to wait for, so the photo starts directly. The base class
        // still receives the click in either case.
        if (NailUIControl* ui = UIControl())
            ui->MoveToTakePhotoPos(arrived);
        else
            arrived();
    }
    GameGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
}

Engine::Routine NailSceneManager::TakePhoto()
{
    Engine::Ref<NailSceneManager> self(this);
    if (Engine::ParticleSystem* flash = takeEffect.Get())
        flash->Play();
    co_yield Engine::WaitForSeconds{PhotoPopupDelay};
    // The scene may have closed during the delay, so members are reached only through the handle
    // from here on.
    if (!self)
        co_return;
    if (TakePhotoPopup* popup = self->takePhotoPopup.Get())
        popup->ShowPopup();
    SetTouch(true);
}

// The effect is placed at the UI position matching the scene point, under the UI canvas if there
// is one. The sound plays even when the template cannot be loaded.
void NailSceneManager::PlayParticle(Engine::Vector3 scenePosition, const std::string& templatePath, WeppAudioID soundId)
{
    Engine::SceneObject* canvas = Quorvane::WeppMainController::Canvas_UI();
    Engine::SceneObject* particle = Quorvane::WeppLoad::Instantiate(
        templatePath, canvas ? &canvas->GetTransform() : nullptr, Quorvane::WeppLoad::TransStayOption::Non);
    if (particle)
        particle->GetTransform().SetPosition(Quorvane::QzTool::GetSceneToUIWorldPos(scenePosition));
    Quorvane::WeppAudio::PlaySound(soundId);
}

// Lists each worn item's id once, in category order. Five nails in the same polish share one id
// and add one entry; ids A, A, B give A, B.
std::vector<std::string> NailSceneManager::EquippedTaskItemIds() const
{
    std::vector<std::string> ids;
    QzNailControl* nails = roleEntity ? roleEntity->NailControl() : nullptr;
    if (!nails)
        return ids;
    // Walks the enum by number with both ends included, so the result depends on the order in
    // which NailCategory declares its values.
    for (int value = static_cast<int>(NailCategory::Shape); value <= static_cast<int>(NailCategory::Rhinestone);
         ++value) {
        const auto category = static_cast<NailCategory>(value);
        if (const auto tags = nails->GetItems(category))
            for (NailItemTag* tag : *tags) {
                std::string id = NailCategoryExtensions::GetNailId(tag->category, tag->texture_index);
                if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
                    ids.push_back(std::move(id));
            }
    }
    return ids;
}

} // namespace Game
