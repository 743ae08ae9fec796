/*
 * Runs one nail category's tab: its icons and background, its "new" flag and an optional lock.
 * Create instantiates the template and fills it through InitInfo; InitLockState then decides
 * whether a lock control stands between a tap and the selection. A tap on a locked tab goes to
 * that control, whose release callback counts the release in the shared global data, replays the
 * tap and signals the tabs that are listening. When the count reaches FreeAfterReleases, that
 * signal makes each of them drop its lock.
 */
#include "game/scenes/nails/NailCategoryButton.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/salons/NailItemData.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameButtonStateControl.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSignals.h"
#include "studio/core/WeppSprite.h"

namespace Game {
namespace {

using Quorvane::WeppScrollDragButton;

const Engine::TypeRegistrar<NailCategoryButton, Engine::Component, WeppScrollDragButton>
    s_type("NailCategoryButton", [](Engine::TypeBuilder<NailCategoryButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_Icon", &NailCategoryButton::m_Icon)
            .Field("m_IconSelected", &NailCategoryButton::m_IconSelected)
            .Field("m_Bg", &NailCategoryButton::m_Bg)
            .Field("m_BgSprite", &NailCategoryButton::m_BgSprite)
            .Field("m_BgSpriteSelected", &NailCategoryButton::m_BgSpriteSelected)
            .Field("m_newFlag", &NailCategoryButton::m_newFlag);
    });

void SetActive(Engine::Image* image, bool active)
{
    if (image)
        image->GetSceneObject()->SetActive(active);
}

} // namespace

NailCategoryButton* NailCategoryButton::Create(NailCategory category, Engine::Transform* parent)
{
    Engine::SceneObject* object =
        Quorvane::WeppLoad::Instantiate(TemplatePath, parent, Quorvane::WeppLoad::TransStayOption::Non);
    auto* tab = object ? object->GetComponent<NailCategoryButton>() : nullptr;
    if (!tab) {
        Engine::Debug::LogError(std::string("NailCategoryButton->Create: no tab in [") + TemplatePath + "]");
        // An instance without the tab component is destroyed here, or it would stay under the
        // parent with no owner.
        if (object)
            Engine::Object::Destroy(object);
        return nullptr;
    }
    tab->InitInfo(category);
    return tab;
}

void NailCategoryButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppScrollDragButton::DeclareInjections(in);
    in(hidMissionPopupSignal)(ItemClickSignal)(updateRvStatusSignal)(rvStateModel)(globalData);
}

void NailCategoryButton::AddListeners()
{
    WeppScrollDragButton::AddListeners();
    if (ItemClickSignal)
        m_itemClickConnection = ItemClickSignal->AddListener(*this, [this](const std::string&) { OnItemClick(); });
    if (updateRvStatusSignal)
        m_rvConnection = updateRvStatusSignal->AddListener(*this, [this] { UpdateRVState(); });
}

void NailCategoryButton::RemoveListeners()
{
    m_itemClickConnection.Disconnect();
    m_rvConnection.Disconnect();
    WeppScrollDragButton::RemoveListeners();
}

// Both images get the same sprite, the one for the unselected state, so the selected look comes
// from which image is active and from the background. Only m_IconSelected is switched off here;
// m_Icon keeps the active state it had.
void NailCategoryButton::InitInfo(NailCategory category)
{
    m_Category = category;
    GetSceneObject()->SetName(NailCategoryExtensions::GetName(category));
    const std::string icon = NailCategoryExtensions::GetCategorySpritePath(category, false);
    for (Engine::Image* image : {m_Icon.Get(), m_IconSelected.Get()})
        if (image)
            Quorvane::WeppSprite::SetSprite(*image, icon, false);
    SetActive(m_IconSelected.Get(), false);
    if (Engine::Image* bg = m_Bg.Get())
        bg->SetSprite(m_BgSprite);
    RefreshNewFlag();
}

void NailCategoryButton::SetSelected(bool selected)
{
    SetActive(m_Icon.Get(), !selected);
    SetActive(m_IconSelected.Get(), selected);
    if (Engine::Image* bg = m_Bg.Get())
        bg->SetSprite(selected ? m_BgSpriteSelected : m_BgSprite);
}

void NailCategoryButton::RefreshNewFlag()
{
    if (Engine::SceneObject* flag = m_newFlag.Get())
        flag->SetActive(CupidLevelControl::GetInstance().CheckIsNewCategoryNail(m_Category));
}

// m_ButtonState is set only while a lock applies, and IsLocked reads a null one as unlocked.
// Without a lock the control is hidden and the reference cleared, so taps go straight to the
// selection.
void NailCategoryButton::InitLockState(bool needLock)
{
    GameButtonStateControl* control = GetSceneObject()->GetComponentInChildren<GameButtonStateControl>(true);
    if (!control)
        return;
    if (!needLock) {
        control->GetSceneObject()->SetActive(false);
        m_ButtonState = nullptr;
        return;
    }
    m_ButtonState = control;
    Quorvane::WeppLockableItemData data;
    data.itemId = ToString(m_Category);
    data.lockType = Quorvane::WeppLockType::RV;
    data.price = 0;
    control->InitState(data, rvStateModel);
    control->OnReleased = [this] { OnRelease(); };
}

bool NailCategoryButton::IsLocked() const
{
    const GameButtonStateControl* control = m_ButtonState.Get();
    return control && control->IsLocked();
}

void NailCategoryButton::OnClick()
{
    // Sent before the lock check, so a tap on a locked tab dispatches it too.
    if (hidMissionPopupSignal)
        hidMissionPopupSignal->Dispatch();
    if (IsLocked()) {
        m_ButtonState->Work();
        return;
    }
    WeppScrollDragButton::OnClick();
    onCategoryClick(this);
}

// The count goes up before the dispatch because UpdateRVState compares it. OnClick tests IsLocked
// again, so the category is selected only if the control already reports itself unlocked when it
// calls back.
void NailCategoryButton::OnRelease()
{
    if (globalData)
        ++globalData->nailReleaseCategory;
    OnClick();
    if (updateRvStatusSignal)
        updateRvStatusSignal->Dispatch();
}

// Acts only when the count equals FreeAfterReleases exactly; at one below, the lock stays. A tab
// without a lock has nothing to remove, so repeated signals do no harm.
void NailCategoryButton::UpdateRVState()
{
    if (!globalData || globalData->nailReleaseCategory != FreeAfterReleases)
        return;
    if (GameButtonStateControl* control = m_ButtonState.Get()) {
        // Cleared before the destroy, so IsLocked answers false at once, whenever the object
        // really goes.
        m_ButtonState = nullptr;
        Engine::Object::Destroy(control->GetSceneObject());
    }
}

// Runs for a click on any item, as the listener ignores the id. One item still new is enough to
// keep the category's mark and end the scan.
void NailCategoryButton::OnItemClick()
{
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    for (int index = NailCategoryExtensions::GetStartIndex(m_Category);
         index <= NailCategoryExtensions::GetCount(m_Category); ++index) {
        if (cupid.CheckIsNewItem(NailItemData(m_Category, index, 0).id)) {
            RefreshNewFlag();
            return;
        }
    }
    // The reset must come before the refresh, which reads the category's state again to show or
    // hide the flag.
    cupid.ResetCategoryNewFlag(m_Category);
    RefreshNewFlag();
}

} // namespace Game
