#include "game/scenes/makeup/MakeupItemButton.h"

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/cupid/CupidTypes.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/shell/GameButtonStateControl.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSprite.h"
#include "studio/resources/WeppDressState.h"
#include "studio/ui/WeppLockableStateControl.h"

#include <algorithm>
#include <initializer_list>

namespace Game {
namespace {

using Quorvane::WeppMakeupCategory;

const Engine::TypeRegistrar<MakeupItemButton, Engine::Component, Quorvane::WeppUINormalButton>
    s_type("MakeupItemButton", [](Engine::TypeBuilder<MakeupItemButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_Icons", &MakeupItemButton::m_Icons)
            .Field("m_Selected", &MakeupItemButton::m_Selected)
            .Field("m_newFlag", &MakeupItemButton::m_newFlag)
            .Field("lockStateControl", &MakeupItemButton::lockStateControl)
            .Field("m_TargetScale", &MakeupItemButton::m_TargetScale)
            .Field("m_DragBrush", &MakeupItemButton::m_DragBrush);
    });

bool OneOf(WeppMakeupCategory category, std::initializer_list<WeppMakeupCategory> set)
{
    return std::find(set.begin(), set.end(), category) != set.end();
}

} // namespace

CupidLevelControl& MakeupItemButton::CupidControl()
{
    return s_cupidControl ? *s_cupidControl : CupidLevelControl::GetInstance();
}

std::string MakeupItemButton::LockId(const Quorvane::WeppMakeupItemData& item)
{
    return Quorvane::ToString(item.Category) + "_" + FormatD3(item.m_Index);
}

MakeupItemButton* MakeupItemButton::Create(const std::string& templatePath, Engine::Transform* parent)
{
    Engine::SceneObject* go =
        Quorvane::WeppLoad::Instantiate(templatePath, parent, Quorvane::WeppLoad::TransStayOption::Non);
    if (!go) {
        Engine::Debug::LogError("MakeupItemButton->Create: no template [" + templatePath + "]");
        return nullptr;
    }
    auto* button = go->GetComponent<MakeupItemButton>();
    if (!button) {
        Engine::Debug::LogError("MakeupItemButton->Create: [" + go->Name() + "] has no MakeupItemButton");
        Engine::Object::Destroy(go);
    }
    return button;
}

void MakeupItemButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(ItemClickSignal)(makeupItemClickSignal)(gameGlobalData)(globalData)(dressStateModel);
}

void MakeupItemButton::AddListeners()
{
    WeppUINormalButton::AddListeners();
    if (makeupItemClickSignal)
        m_itemConnection =
            makeupItemClickSignal->AddListener(*this, [this](MakeupItemButton* button) { MakeupItemClick(button); });
}

void MakeupItemButton::RemoveListeners()
{
    m_itemConnection.Disconnect();
    ReleaseLabel();
    WeppUINormalButton::RemoveListeners();
}

std::shared_ptr<Quorvane::WeppDressStateModel> MakeupItemButton::DressStateModel() const
{
    return dressStateModel ? dressStateModel : Quorvane::WeppDressStateModel::Instance();
}

void MakeupItemButton::InitInfo(std::shared_ptr<Quorvane::WeppMakeupItemData> data)
{
    if (!data) {
        Engine::Debug::LogError("MakeupItemButton->InitInfo: no item data");
        return;
    }
    m_ItemData = std::move(data);
    if (Engine::SceneObject* mark = m_Selected.Get())
        m_SelectBGRT = mark->GetComponent<Engine::RectTransform>();
    Init();
}

void MakeupItemButton::Init()
{
    if (!m_ItemData)
        return;
    SetSprite();
    InitLockStatus();
    const MakeupItemBGInfo info = GameMakeupData::GetSelectBGinfo(m_ItemData->Category, m_ItemData->m_Index);
    if (info.init) {
        if (Engine::RectTransform* rect = m_SelectBGRT.Get()) {
            rect->SetSizeDelta(info.size);
            rect->GetTransform().SetLocalPosition({info.position.x, info.position.y, 0});
        }
        if (Quorvane::WeppLockableStateControl* label = lockStateControl.Get())
            label->GetTransform().SetLocalPosition({info.lockstatePostion.x, info.lockstatePostion.y, 0});
        if (Engine::SceneObject* mark = m_Selected.Get())
            if (auto* image = mark->GetComponent<Engine::Image>(); image && image->GetSprite())
                image->SetNativeSize();
    }
    FreshNewFlag();
}

void MakeupItemButton::SetSprite()
{
    Engine::Image* icon = m_Icons.empty() ? nullptr : m_Icons.front().Get();
    if (!icon || !m_ItemData)
        return;
    icon->SetSprite(nullptr);
    if (!m_ItemData->m_IconPaths.empty())
        Quorvane::WeppSprite::SetSprite(*icon, m_ItemData->m_IconPaths.front(), true);
    if (m_ItemData->m_IconPaths.size() > 1) {
        const std::string& path = m_ItemData->m_IconPaths[1];
        if (auto material = Quorvane::WeppLoad::LoadAsset<Engine::Material>(path))
            icon->SetMaterial(std::move(material));
        else
            Engine::Debug::LogError("MakeupItemButton->SetSprite: no material [" + path + "]");
    }
    icon->GetTransform().SetLocalScale({1, 1, 1});
    icon->GetTransform().SetLocalPosition({0, 0, 0});
    OnIconSetFinished.Fire(icon, m_ItemData);
}

Quorvane::WeppLockableItemData MakeupItemButton::GetButtonStateData()
{
    Quorvane::WeppLockableItemData data;
    if (!m_ItemData)
        return data;
    data.itemId = LockId(*m_ItemData);
    data.price = 0;
    data.lockType = CupidControl().GetItemLockType(m_ItemData->m_id);
    const GameGlobalData* global = gameGlobalData ? gameGlobalData.get() : globalData.get();
    const WeppSceneID scene = global ? global->CurSceneID() : WeppSceneID::None;
    data.flurryKey = ToString(scene) + "_" + data.itemId;
    m_LockType = data.lockType;
    return data;
}

void MakeupItemButton::InitLockStatus()
{
    if (!lockStateControl)
        lockStateControl = GetSceneObject()->GetComponentInChildren<Quorvane::WeppLockableStateControl>(true);
    Quorvane::WeppLockableStateControl* label = lockStateControl.Get();
    if (!label)
        return;
    ReleaseLabel();
    lockData = GetButtonStateData();
    label->InitState(lockData, DressStateModel());
    // Chained after what the label itself runs on a video unlock (its released effect).
    m_labelTempUnlocked = label->onTempUnlocked;
    m_chainedLabel = lockStateControl;
    label->onTempUnlocked = [this] {
        if (m_labelTempUnlocked)
            m_labelTempUnlocked();
        OnTempUnlocked();
    };
    auto* bonus = dynamic_cast<GameBounsButtonStateControl*>(label);
    if (bonus && bonus->BounsObj() &&
        OneOf(m_ItemData->Category, {WeppMakeupCategory::Lipgloss, WeppMakeupCategory::Lipstick}))
        bonus->BounsObj()->GetTransform().SetLocalPosition({50, -35, 0});
}

void MakeupItemButton::ReleaseLabel()
{
    if (Quorvane::WeppLockableStateControl* label = m_chainedLabel.Get())
        label->onTempUnlocked = std::move(m_labelTempUnlocked);
    m_labelTempUnlocked = nullptr;
    m_chainedLabel = {};
}

void MakeupItemButton::OnClick()
{
    WeppUINormalButton::OnClick();
    if (ItemIsLocked() || !m_ItemData)
        return;
    CupidControl().RemoveNewItemList(m_ItemData->m_id);
    FreshNewFlag();
    if (ItemClickSignal)
        ItemClickSignal->Dispatch(m_ItemData->m_id);
    onWork();
}

bool MakeupItemButton::ItemIsLocked()
{
    Quorvane::WeppLockableStateControl* label = lockStateControl.Get();
    if (!label) {
        Engine::Debug::LogError(NoLockLabelError);
        return false;
    }
    if (!label->IsLocked())
        return false;
    label->TryUnlock();
    return true;
}

void MakeupItemButton::OnTempUnlocked() { onWork(); }

void MakeupItemButton::onWork()
{
    if (auto* bonus = dynamic_cast<GameBounsButtonStateControl*>(lockStateControl.Get()))
        bonus->OnBounsWork();
    if (m_ItemData)
        m_itemId = LockId(*m_ItemData);
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_03);
    if (makeupItemClickSignal)
        makeupItemClickSignal->Dispatch(this);
    if (OnItemCLick)
        OnItemCLick();
}

void MakeupItemButton::MakeupItemClick(MakeupItemButton* button)
{
    if (!button || button == this || !button->m_ItemData || !m_ItemData)
        return;
    const WeppMakeupCategory category = button->m_ItemData->Category;
    if (OneOf(category, {WeppMakeupCategory::Accessories, WeppMakeupCategory::GirlHat, WeppMakeupCategory::GirlNecklace,
                         WeppMakeupCategory::GirlEarring}) &&
        button->m_ItemData->m_id != m_ItemData->m_id && category == m_ItemData->Category)
        SetUnselected();
}

void MakeupItemButton::SetMark(bool shown)
{
    if (Engine::SceneObject* mark = m_Selected.Get())
        mark->SetActive(shown);
}

bool MakeupItemButton::GetSelectState() const
{
    const Engine::SceneObject* mark = m_Selected.Get();
    return mark && mark->ActiveSelf();
}

bool MakeupItemButton::IsNewItem() const
{
    const Engine::SceneObject* flag = m_newFlag.Get();
    return flag && flag->ActiveSelf();
}

void MakeupItemButton::FreshNewFlag()
{
    if (Engine::SceneObject* flag = m_newFlag.Get())
        flag->SetActive(m_ItemData && CupidControl().CheckIsNewItem(m_ItemData->m_id));
}

} // namespace Game
