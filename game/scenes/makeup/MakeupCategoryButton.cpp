/*
 * Runs one button of the category bar: its picture, its lock label and its new mark. A tap reaches
 * OnClick, which hands it to the label while locked, or else announces the choice through a
 * callback and a signal carrying the button itself. Every listening button compares its category
 * with the sender's, so choosing one releases the others without a shared list. The item click
 * signal makes a button look through its category's items and refresh its mark.
 */
#include "game/scenes/makeup/MakeupCategoryButton.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameButtonStateControl.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSprite.h"

namespace Game {
namespace {

using Quorvane::WeppMakeupCategoryData;

const Engine::TypeRegistrar<MakeupCategoryButton, Engine::Component, Quorvane::WeppUINormalButton>
    s_type("MakeupCategoryButton", [](Engine::TypeBuilder<MakeupCategoryButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_CategoryIcon", &MakeupCategoryButton::m_CategoryIcon)
            .Field("m_CategoryBG", &MakeupCategoryButton::m_CategoryBG)
            .Field("m_newFlag", &MakeupCategoryButton::m_newFlag)
            .Field("m_ButtonState", &MakeupCategoryButton::m_ButtonState)
            .Field("DefaultMakeupCategoryPath", &MakeupCategoryButton::DefaultMakeupCategoryPath);
    });

} // namespace

MakeupCategoryButton* MakeupCategoryButton::Create(std::shared_ptr<WeppMakeupCategoryData> data,
                                                   Engine::Transform* parent)
{
    Engine::SceneObject* go =
        Quorvane::WeppLoad::Instantiate(TemplatePath, parent, Quorvane::WeppLoad::TransStayOption::Non);
    if (!go) {
        Engine::Debug::LogError(std::string("MakeupCategoryButton->Create: no template [") + TemplatePath + "]");
        return nullptr;
    }
    auto* button = go->GetComponent<MakeupCategoryButton>();
    if (!button) {
        Engine::Debug::LogError("MakeupCategoryButton->Create: [" + go->Name() + "] has no MakeupCategoryButton");
        // The copy is already in the scene under the parent, so it is destroyed here rather than
        // left behind without a button.
        Engine::Object::Destroy(go);
        return nullptr;
    }
    // Null data still gives back a button; InitInfo logs the error and leaves it without a
    // category.
    button->InitInfo(std::move(data));
    return button;
}

void MakeupCategoryButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(makeupCategoryBtnClick)(ItemClickSignal)(MakeupData)(RvStateModel)(GlobalData);
}

void MakeupCategoryButton::AddListeners()
{
    WeppUINormalButton::AddListeners();
    if (makeupCategoryBtnClick)
        m_categoryConnection = makeupCategoryBtnClick->AddListener(
            *this, [this](MakeupCategoryButton* button) { OnMakeupCategoryBtnClick(button); });
    if (ItemClickSignal)
        m_itemConnection = ItemClickSignal->AddListener(*this, [this](const std::string&) { OnItemClick(); });
}

void MakeupCategoryButton::RemoveListeners()
{
    m_categoryConnection.Disconnect();
    m_itemConnection.Disconnect();
    WeppUINormalButton::RemoveListeners();
}

// A chosen button takes no touches until another category is chosen and the signal clears
// m_IsSelect.
bool MakeupCategoryButton::IsTouchEnabled() const { return !m_IsSelect && WeppUINormalButton::IsTouchEnabled(); }

void MakeupCategoryButton::InitInfo(std::shared_ptr<WeppMakeupCategoryData> data)
{
    if (!data) {
        Engine::Debug::LogError("MakeupCategoryButton->InitInfo: no category data");
        return;
    }
    m_CategoryData = std::move(data);
    GetSceneObject()->SetName(Quorvane::ToString(m_CategoryData->Category));
    if (Engine::Image* icon = m_CategoryIcon.Get())
        Quorvane::WeppSprite::SetSprite(*icon, m_CategoryData->m_IconNormalPath, true);
    // The background depends on m_IsSelect and the mark on m_CategoryData, so both are refreshed
    // after the data is stored.
    ChangeStatus();
    FreshNewFlag();
}

void MakeupCategoryButton::ChangeStatus()
{
    if (Engine::Image* background = m_CategoryBG.Get())
        Quorvane::WeppSprite::SetSprite(*background, m_IsSelect ? FocusSprite : NormalSprite, true);
}

void MakeupCategoryButton::FreshNewFlag()
{
    if (Engine::SceneObject* flag = m_newFlag.Get())
        flag->SetActive(m_CategoryData &&
                        MakeupItemButton::CupidControl().CheckIsNewCategoryMakeUp(m_CategoryData->Category));
}

void MakeupCategoryButton::InitLockState(bool needLock)
{
    // A label assigned in the scene is kept; the children are searched only when the field is
    // empty.
    if (!m_ButtonState)
        m_ButtonState = GetSceneObject()->GetComponentInChildren<GameButtonStateControl>(true);
    GameButtonStateControl* label = m_ButtonState.Get();
    if (!label)
        return;
    if (!needLock || !m_CategoryData) {
        label->GetSceneObject()->SetActive(false);
        // With the reference dropped, IsLocked answers false, OnClick goes straight to the choice
        // and onWork finds nothing to do.
        m_ButtonState = {};
        return;
    }
    Quorvane::WeppLockableItemData data;
    data.itemId = Quorvane::ToString(m_CategoryData->Category);
    data.lockType = Quorvane::WeppLockType::RV;
    data.price = 0;
    label->InitState(data, RvStateModel);
    // Runs the click again on release: once the label no longer reports a lock, the category is
    // chosen without a second tap.
    label->OnReleased = [this] { OnClick(); };
}

bool MakeupCategoryButton::IsLocked() const
{
    const GameButtonStateControl* label = m_ButtonState.Get();
    return label && label->IsLocked();
}

void MakeupCategoryButton::OnClick()
{
    // The lock is tested before the choice, so a locked category sends neither the callback nor
    // the signal.
    if (GameButtonStateControl* label = m_ButtonState.Get(); label && label->IsLocked()) {
        label->Work();
        return;
    }
    // Tested here as well as in IsTouchEnabled, because the label's release calls OnClick
    // directly.
    if (m_IsSelect || !m_CategoryData)
        return;
    if (ClickCategory)
        ClickCategory(m_CategoryData->Category);
    // m_IsSelect is not set here; this button learns of its own choice as a listener of the
    // signal, like the others.
    if (makeupCategoryBtnClick)
        makeupCategoryBtnClick->Dispatch(this);
    onWork();
}

void MakeupCategoryButton::onWork()
{
    // The cast gives null for a missing label or one of another kind, and then nothing happens.
    if (auto* bonus = dynamic_cast<GameBounsButtonStateControl*>(m_ButtonState.Get()))
        bonus->OnBounsWork();
}

void MakeupCategoryButton::OnMakeupCategoryBtnClick(MakeupCategoryButton* button)
{
    // Categories are compared, not pointers. A null sender, or missing data on either side, leaves
    // this button unchosen.
    m_IsSelect = button && button->CategoryData() && m_CategoryData &&
                 button->CategoryData()->Category == m_CategoryData->Category;
    ChangeStatus();
}

void MakeupCategoryButton::OnItemClick()
{
    // Without the catalogue nothing is known about the items, so the category's flag stays.
    if (!m_CategoryData || !MakeupData)
        return;
    CupidLevelControl& cupid = MakeupItemButton::CupidControl();
    bool anyNew = false;
    // A missing list counts as nothing new, just like an empty one, so the category's flag is
    // reset below.
    if (const Quorvane::WeppMakeupItemList* items = MakeupData->GetItemList(m_CategoryData->Category))
        for (const auto& item : *items)
            if (item && cupid.CheckIsNewItem(item->m_id)) {
                anyNew = true;
                break;
            }
    // One new item among many is enough to keep the flag. The reset has to come before
    // FreshNewFlag, which asks the same control whether the category is new.
    if (!anyNew)
        cupid.ResetCategoryNewFlag(m_CategoryData->Category);
    FreshNewFlag();
}

} // namespace Game
