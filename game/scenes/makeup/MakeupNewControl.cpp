#include "game/scenes/makeup/MakeupNewControl.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/GameRoleDB.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/model/salons/MakeupRoleData.h"
#include "game/scenes/makeup/GameMakeupSceneManage.h"
#include "game/scenes/makeup/GameMakeupUIControl.h"
#include "game/scenes/makeup/MakeupEffectControl.h"
#include "game/scenes/makeup/MakeupGuideControl.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/shell/ProgressModule.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSkinnedMeshEffect.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace Game {
namespace {

using C = Quorvane::WeppMakeupCategory;

const Engine::TypeRegistrar<MakeupNewControl, Engine::Component, Quorvane::WeppMakeupControl>
    s_type("MakeupNewControl", [](Engine::TypeBuilder<MakeupNewControl>& t) {
        t.Field("m_UIControl", &MakeupNewControl::m_UIControl);
        t.Field("m_GuideControl", &MakeupNewControl::m_GuideControl);
        t.Field("clearEffects", &MakeupNewControl::clearEffects);
        t.Field("m_EffectControl", &MakeupNewControl::m_EffectControl);
    });

bool OneOf(C category, std::initializer_list<C> list)
{
    return std::find(list.begin(), list.end(), category) != list.end();
}

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Numbered(const char* pattern, int number)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

Engine::Material* BodyMaterial(Quorvane::WeppRoleEntity* role, WeppRoleRendererID id)
{
    Quorvane::WeppRoleBody* body = role ? role->Body() : nullptr;
    Engine::SkinnedMeshRenderer* renderer = body ? body->GetRenderer(id) : nullptr;
    return renderer ? renderer->GetMaterial().get() : nullptr;
}

// The current mission's main character wears what the role wears now; the missions are saved.
void RecordWornItems(Quorvane::WeppRoleEntity* role)
{
    MissionController& missions = MissionController::GetInstance();
    MissionData* mission = missions.GetCurMissionData();
    GameRoleDB* main = mission ? mission->GetMainEntity() : nullptr;
    if (!main || !role || !role->Dress())
        return;
    main->dressupData = role->Dress()->GetAllDressIds();
    missions.SaveMission();
}

} // namespace

void MakeupNewControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppMakeupControl::DeclareInjections(in);
    in(makeupItemClickSignal)(recordStateModel)(generateStarSingal)(cleanItemSignal)(gameGlobalData);
}

void MakeupNewControl::Start()
{
    WeppMakeupControl::Start();
    ParticleClearTags.clear();
    if (Engine::Transform* effects = clearEffects.Get())
        for (MakeUpParticleClearTag* tag :
             effects->GetSceneObject().GetComponentsInChildren<MakeUpParticleClearTag>(true))
            ParticleClearTags.emplace_back(tag);
    if (auto* scene = GetSceneObject()->GetComponent<GameMakeupSceneManage>())
        SceneManage = scene;
    if (!SceneManage)
        Engine::Debug::LogWarning("[" + GetSceneObject()->Name() + "<MakeupNewControl>]->Start: NO scene manager");
    if (!m_UIControl)
        m_UIControl = Engine::FindObjectOfType<GameMakeupUIControl>();
    if (!m_GuideControl)
        m_GuideControl = Engine::FindObjectOfType<MakeupGuideControl>();
}

void MakeupNewControl::AddListeners()
{
    WeppMakeupControl::AddListeners();
    if (makeupItemClickSignal)
        m_itemClickConnection = makeupItemClickSignal->AddListener(
            *this, [this](MakeupItemButton* button) { OnMakeupItemClick(button, true); });
    if (cleanItemSignal)
        m_cleanItemConnection = cleanItemSignal->AddListener(*this, [this](MakeupClearTag tag) { ClearTag(tag); });
}

void MakeupNewControl::RemoveListeners()
{
    m_itemClickConnection.Disconnect();
    m_cleanItemConnection.Disconnect();
    WeppMakeupControl::RemoveListeners();
}

std::string MakeupNewControl::HistoryKey(const Quorvane::WeppMakeupItemData& item)
{
    return Quorvane::ToString(item.Category) + "_" + std::to_string(item.m_Index);
}

bool MakeupNewControl::AddMakeupHistory(const Quorvane::WeppMakeupItemData& item)
{
    std::string key = HistoryKey(item);
    if (std::find(MakeupHistory.begin(), MakeupHistory.end(), key) != MakeupHistory.end())
        return false;
    MakeupHistory.push_back(std::move(key));
    return true;
}

void MakeupNewControl::OnMakeupItemClick(MakeupItemButton* button, bool showEffect)
{
    if (!button || !button->m_ItemData)
        return;
    const std::shared_ptr<Quorvane::WeppMakeupItemData> item = button->m_ItemData;
    if (button->Seleted()) {
        AddMakeupHistory(*item);
        RemoveMakeupItem(button);
        return;
    }
    SetItemData(item);
    Paint(item);
    if (gameGlobalData)
        gameGlobalData->AddMakeupItem(*item, item->Category);
    PlayPaintEndEffect();
    OnItemButtonWork(button, showEffect);
    SetZoom(button);
}

void MakeupNewControl::Paint(const std::shared_ptr<Quorvane::WeppMakeupItemData>& item)
{
    if (!item || !GameMakeupData::IsPaintingType(item->Category) || !m_CurrControlExecutor)
        return;
    // The executor serves the current category's layer; another category's item would land on it.
    if (!m_CurrCategoryData || m_CurrCategoryData->Category != item->Category) {
        Engine::Debug::LogWarning("[" + GetSceneObject()->Name() + "<MakeupNewControl>]->Paint: " +
                                  Quorvane::ToString(item->Category) + " is NOT the current category");
        return;
    }
    m_CurrControlExecutor->OnCategoryItemChanged(item);
    m_CurrControlExecutor->PaintDirectly();
}

void MakeupNewControl::Paint(const GameCharacterMakeupData& entry)
{
    const C category = entry.m_CurMakeupCategory;
    if (!GameMakeupData::IsPaintingType(category) || !MakeupData)
        return;
    const Quorvane::WeppMakeupItemList* items = MakeupData->GetItemList(category);
    std::shared_ptr<Quorvane::WeppMakeupItemData> item;
    if (items)
        for (const auto& candidate : *items)
            if (candidate && candidate->m_Index == entry.m_Index) {
                item = candidate;
                break;
            }
    if (!item) {
        Engine::Debug::LogWarning("[" + GetSceneObject()->Name() + "<MakeupNewControl>]->Paint: NO item " +
                                  std::to_string(entry.m_Index) + " of " + Quorvane::ToString(category));
        return;
    }
    SetCategoryData(MakeupData->GetCategoryData(category));
    Paint(item);
}

void MakeupNewControl::PlayPaintEndEffect()
{
    WeppMakeupControl::PlayPaintEndEffect();
    if (!m_CurrItemData || !AddMakeupHistory(*m_CurrItemData) || !generateStarSingal)
        return;
    const int level = recordStateModel ? recordStateModel->CupidLevel() : 0;
    generateStarSingal->Dispatch(CupidLevelConfig::GetItemTaskCount(level),
                                 static_cast<int>(CupidLevelConfig::GetItemTaskRate(level)), Engine::Vector3());
}

void MakeupNewControl::OnItemButtonWork(MakeupItemButton* button, bool /*showEffect*/)
{
    if (!button || !button->m_ItemData)
        return;
    const Quorvane::WeppMakeupItemData& item = *button->m_ItemData;
    MakeupRoleData& record = MakeupRoleData::Instance();
    record.SetData(item, item.Category);
    if (item.Category == C::BoyHairColor) {
        record.SetData(item, C::BoyMoustacheColor);
        record.SetData(item, C::BoyBeardColor);
    }
    SetSelectButton(button);
    AddDress(item);
}

bool MakeupNewControl::IsColorCategory(C category)
{
    return OneOf(category, {C::GirlHairColor, C::BoyHairColor, C::BoyBeardColor, C::BoyMoustacheColor});
}

bool MakeupNewControl::KeepsEarlierMarks(C category) const
{
    return OneOf(category, {C::Accessories, C::Accessories_Boy});
}

bool MakeupNewControl::WearsNextDressId(C category) const
{
    return OneOf(category,
                 {C::Beards, C::Accessories, C::Accessories_Boy, C::Moustache, C::Hair_Boy, C::GirlHat, C::BoyHat});
}

bool MakeupNewControl::TakesOffWithHairMorph(C category) const { return OneOf(category, {C::GirlHat, C::BoyHat}); }

void MakeupNewControl::Mark(MakeupItemButton* button)
{
    if (!button || !button->m_ItemData)
        return;
    const C category = button->m_ItemData->Category;
    if (KeepsEarlierMarks(category)) {
        m_SelectedButton = button;
    } else if (IsColorCategory(category)) {
        if (MakeupItemButton* previous = m_SelectHairButton.Get(); previous && previous != button)
            previous->SetUnselected();
        m_SelectHairButton = button;
    } else {
        if (MakeupItemButton* previous = m_SelectedButton.Get(); previous && previous != button)
            previous->SetUnselected();
        m_SelectedButton = button;
    }
    button->SetSelected();
}

void MakeupNewControl::SetSelectButton(MakeupItemButton* button)
{
    if (!button || !button->m_ItemData)
        return;
    Mark(button);
    AddMakeupHistory(*button->m_ItemData);
}

void MakeupNewControl::SetCurDragButton(MakeupItemButton* button)
{
    m_CurDragButton = button;
    SetItemData(button ? button->m_ItemData : nullptr);
}

void MakeupNewControl::SetZoom(MakeupItemButton* button)
{
    GameMakeupSceneManage* scene = SceneManage.Get();
    if (!button || !button->m_ItemData || !scene)
        return;
    const C category = button->m_ItemData->Category;
    const int index = button->m_ItemData->m_Index;
    bool far = false;
    if (category == C::Accessories_Boy) {
        far = Contains(BoyFarAccessary, index);
    } else if (category == C::Accessories) {
        far = Contains(GirlFarAccessary, index);
    } else {
        const std::vector<C>& farCategories = scene->FarCameraCategory();
        far = std::find(farCategories.begin(), farCategories.end(), category) != farCategories.end();
    }
    scene->CameraCharacter(!far, category);
}

Quorvane::WeppRoleEntity* MakeupNewControl::Role() const { return SceneManage ? SceneManage->CurRole() : nullptr; }

// | category                                                   | action                          |
// | Beards, Accessories(_Boy), Moustache, Hair_Boy, hats, (twin) | wear GetDressId(index + 1)      |
// | Hair                                                       | wear GetDressId(index)          |
// | GirlHairColor, BoyHairColor                                | hair colour in make-up          |
// | BoySkinColor / GirlSkinColor                               | skin colour (home 12 / 11)      |
// | BoyBeardColor / BoyMoustacheColor                          | beard / moustache colour        |
void MakeupNewControl::AddDress(const Quorvane::WeppMakeupItemData& item)
{
    const C category = item.Category;
    const int index = item.m_Index;
    const bool wears = WearsNextDressId(category) || category == C::Hair;
    const bool colours = IsColorCategory(category) || category == C::BoySkinColor || category == C::GirlSkinColor;
    if (!wears && !colours)
        return;
    Quorvane::WeppRoleEntity* role = Role();
    if (!role || !role->Dress()) {
        Engine::Debug::LogWarning("[" + GetSceneObject()->Name() + "<MakeupNewControl>]->AddDress: NO character for " +
                                  HistoryKey(item));
        return;
    }
    GameCreateRoleTool* tool = GameCreateRoleTool::Instance();
    if (wears) {
        const std::string id = GameMakeupData::GetDressId(category, category == C::Hair ? index : index + 1);
        Engine::Ref<MakeupNewControl> self(this);
        role->Dress()->AddDressItem(id, [self, category](const Quorvane::WeppRoleDress::ModelSet& models) {
            if (self)
                self->OnDressWorn(category, models);
        });
        return;
    }
    switch (category) {
    case C::GirlHairColor:
    case C::BoyHairColor:
        tool->ChangeHairColorInMakeUp(role, index);
        break;
    case C::BoySkinColor:
        tool->SetHomeData(role, HomeCategory::Boy_SkinColor, index);
        break;
    case C::GirlSkinColor:
        tool->SetHomeData(role, HomeCategory::Girl_SkinColor, index);
        break;
    case C::BoyBeardColor:
        tool->ChangeBeardColor(role, index);
        break;
    case C::BoyMoustacheColor:
        tool->ChangeMoustache(role, index);
        break;
    default:
        break;
    }
}

void MakeupNewControl::OnDressWorn(C category, const std::shared_ptr<Quorvane::WeppDressItemModelSet>& models)
{
    Quorvane::WeppRoleEntity* role = Role();
    if (!role)
        return;
    GameCreateRoleTool* tool = GameCreateRoleTool::Instance();
    const MakeupRoleData& record = MakeupRoleData::Instance();
    switch (category) {
    case C::Beards:
        tool->ChangeBeardColor(role, record.GetTextureIndex(C::BoyBeardColor));
        break;
    case C::Accessories:
    case C::Accessories_Boy: {
        if (m_UIControl)
            m_UIControl->SetAccessaryEnable(category);
        bool necklace = false;
        if (models)
            for (const Engine::Ref<Engine::Renderer>& renderer : models->ItemRenderers) {
                auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer.Get());
                if (!skinned)
                    continue;
                if (Quorvane::WeppSkinnedMeshEffect* sparkle = Quorvane::WeppSkinnedMeshEffect::Create(skinned)) {
                    sparkle->particleSizeMin = 0.01f;
                    sparkle->particleSizeMax = 0.015f;
                }
                necklace = necklace || skinned->GetSceneObject()->Name().find("necklace") != std::string::npos;
            }
        if (necklace)
            tool->SetNecklaceMorph(role);
        break;
    }
    case C::Hair:
    case C::Hair_Boy:
        tool->SetHairMorph(role);
        tool->ChangeHairColorInMakeUp(role,
                                      record.GetTextureIndex(category == C::Hair ? C::GirlHairColor : C::BoyHairColor));
        break;
    case C::Moustache:
        tool->ChangeMoustache(role, record.GetTextureIndex(C::BoyMoustacheColor));
        break;
    case C::GirlHat:
    case C::BoyHat:
        tool->SetHairMorph(role);
        break;
    default:
        break;
    }
    RecordWornItems(role);
}

void MakeupNewControl::TakeOff(C category, int number, std::function<void()> done)
{
    Quorvane::WeppRoleEntity* role = Role();
    if (!role || !role->Dress()) {
        Engine::Debug::LogWarning("[" + GetSceneObject()->Name() +
                                  "<MakeupNewControl>]->RemoveMakeupItem: NO character for " +
                                  Quorvane::ToString(category));
        return;
    }
    Engine::Ref<MakeupNewControl> self(this);
    role->Dress()->RemoveDressItem(GameMakeupData::GetDressId(category, number), [self, done = std::move(done)] {
        if (!self)
            return;
        if (done)
            done();
        // What was taken off stays off in the mission's outfit too.
        RecordWornItems(self->Role());
    });
}

void MakeupNewControl::ClickDefaultItem(C category)
{
    if (GameMakeupUIControl* ui = m_UIControl.Get())
        if (MakeupItemButton* first = ui->GetItemButton(category, 0))
            OnMakeupItemClick(first, false);
}

void MakeupNewControl::RemoveMakeupItem(MakeupItemButton* button)
{
    if (!button || !button->m_ItemData)
        return;
    const C category = button->m_ItemData->Category;
    const int index = button->m_ItemData->m_Index;
    if (!IsColorCategory(category))
        button->SetUnselected();
    MakeupRoleData& record = MakeupRoleData::Instance();
    Engine::Ref<MakeupNewControl> self(this);
    if (OneOf(category, {C::Eyebrow, C::Eyecolor, C::Eyecolor_Boy, C::boy_eyebrow})) {
        record.SetData(category, 0);
        ClickDefaultItem(category);
    } else if (category == C::Beards || category == C::Moustache) {
        TakeOff(category, index + 1, {});
        record.Remove(category);
        const int hairColor = record.GetTextureIndex(C::BoyHairColor);
        if (hairColor >= 0)
            record.SetData(category == C::Beards ? C::BoyBeardColor : C::BoyMoustacheColor, hairColor);
    } else if (category == C::Accessories || category == C::Accessories_Boy) {
        TakeOff(category, index + 1, [self, category] {
            if (self->m_UIControl)
                self->m_UIControl->SetAccessaryEnable(category);
            GameCreateRoleTool::Instance()->SetNecklaceMorph(self->Role());
        });
    } else if (OneOf(category, {C::Hair, C::Hair_Boy, C::BoySkinColor, C::GirlSkinColor})) {
        ClickDefaultItem(category);
    } else if (IsColorCategory(category)) {
        // A colour stays chosen: another colour replaces it.
    } else if (TakesOffWithHairMorph(category)) {
        TakeOff(category, index + 1, [self] { GameCreateRoleTool::Instance()->SetHairMorph(self->Role()); });
    } else {
        record.Remove(category);
        if (gameGlobalData)
            gameGlobalData->RemoveMakeupItem(category);
        // The layer alone: the clear signal's reset to item 0 is not wanted when an item is taken off.
        WeppMakeupControl::OnClear(category);
    }
}

void MakeupNewControl::OnClear(C category)
{
    GameMakeupUIControl* ui = m_UIControl.Get();
    if (!ui)
        return;
    WeppMakeupControl::OnClear(category);
    MakeupRoleData::Instance().SetData(category, 0);
    if (MakeupItemButton* first = ui->GetItemButton(category, 0))
        Mark(first);
}

void MakeupNewControl::PlayPaintEffect()
{
    WeppMakeupControl::PlayPaintEffect();
    if (StopsGuideOnPaint())
        if (MakeupGuideControl* guide = m_GuideControl.Get())
            guide->StopFinger();
    const Quorvane::WeppMakeupCategoryPaintData* paint =
        m_CurrCategoryData ? m_CurrCategoryData->PaintData.get() : nullptr;
    if (paint && paint->paintType == Quorvane::WeppMakeupPaintType::ChangeTexture)
        OnItemButtonWork(m_CurDragButton.Get());
}

// Each clear effect of the stored area plays unless one already plays, which ends the walk; the
// first of a walk sounds the click while the sound is allowed, and the sound is allowed again only
// after a walk that went through.
void MakeupNewControl::PlayFaceEffect()
{
    for (const Engine::Ref<MakeUpParticleClearTag>& ref : ParticleClearTags) {
        MakeUpParticleClearTag* tag = ref.Get();
        if (!tag || tag->m_tag != clearTag)
            continue;
        if (one) {
            one = false;
            PlaySound(WeppAudioID::Button_Click_03);
        }
        Engine::Debug::LogError(ToString(tag->m_tag) + "vvvvvvv" + ToString(clearTag));
        auto* particles = tag->GetSceneObject()->GetComponent<Engine::ParticleSystem>();
        if (!particles)
            continue;
        if (particles->IsPlaying())
            return;
        particles->Play();
    }
    one = true;
}

void MakeupNewControl::PlaySound(WeppAudioID id) const
{
    if (playSound)
        playSound(id);
    else
        Quorvane::WeppAudio::PlaySound(id);
}

void MakeupNewControl::SetRandomEye(Quorvane::WeppRoleEntity* role)
{
    Engine::Material* material = BodyMaterial(role, WeppRoleRendererID::EyeBall);
    if (!material)
        return;
    const std::string path = Numbered("texture/eye/eyecolor_%03d", Engine::Random::Range(1, 11));
    material->SetMainTexture(Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(path));
}

void MakeupNewControl::ChangeMakeupTexture(Quorvane::WeppRoleEntity* role, C category, int index)
{
    const bool brow = category == C::Eyebrow;
    Engine::Material* material = BodyMaterial(role, brow ? WeppRoleRendererID::EyeBrow : WeppRoleRendererID::EyeBall);
    if (!material)
        return;
    const std::string path = Numbered(brow ? "texture/eyebrow/eyebrow_%03d" : "texture/eye/eye_%03d", index + 1);
    if (std::shared_ptr<Engine::Texture2D> texture = Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(path))
        material->SetMainTexture(texture->Clone());
    else
        Engine::Debug::LogWarning("MakeupNewControl->ChangeMakeupTexture: texture [" + path + "] NOT exists!");
}

} // namespace Game
