/*
 * Shows one filter of the cover shoot as a button with a small filtered preview, a lock and a
 * selection mark. SetData supplies the index and photo, then Start launches a routine that sets up
 * the lock at once and builds the preview some frames later. A click on an item that is not yet
 * bought goes to its ButtonStateControl; otherwise it sends signalChangeFilter. The mark follows
 * that signal and not the click, so the items agree on which one is chosen. InitContestItemLock
 * takes its item, id and callback from outside, so it is not tied to this class.
 */
#include "game/scenes/covershoot/ContestFilterItemView.h"

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/model/covershoot/InstaFilterShaders.h"
#include "game/scenes/covershoot/ButtonStateControl.h"
#include "studio/resources/WeppDressState.h"
#include "studio/ui/QzShot.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

const Engine::TypeRegistrar<ContestFilterItemView, Engine::Component, Quorvane::WeppUINormalButton,
                            Quorvane::IWeppUIButton>
    s_type("ContestFilterItemView", [](Engine::TypeBuilder<ContestFilterItemView>& t) {
        using V = ContestFilterItemView;
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_ContentImage", &V::m_ContentImage)
            .Field("_selectBg", &V::_selectBg)
            .Field("MAX_W", &V::MAX_W)
            .Field("MAX_H", &V::MAX_H)
            .Field("m_StateControl", &V::m_StateControl);
    });

// The first items wait one frame; later ones two frames per index, so the previews' materials are
// not all made in one frame.
int StaggerFrames(int index) { return index < 5 ? 1 : 2 * index; }

} // namespace

// Index 3 gives "Contest_PostProcessing_3". The state control buys under this id, so renumbering
// the filters would make them answer to each other's ids.
std::string ContestFilterItemView::LockId(int index) { return "Contest_PostProcessing_" + std::to_string(index); }

void ContestFilterItemView::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUISelectableButton::DeclareInjections(in);
    in(coverShootData)(dressStateModel);
}

CoverShootData& ContestFilterItemView::Data() const
{
    // The injected data wins and the shared instance stands in without it. Listening and sending
    // both go through here, so they reach the same signal.
    return coverShootData ? *coverShootData : *CoverShootData::Instance();
}

void ContestFilterItemView::Start()
{
    WeppUISelectableButton::Start();
    if (Engine::SceneObject* mark = _selectBg.Get())
        mark->SetActive(m_IsSelected);
    // The routine reads m_Index for the lock id and the wait, so SetData has to be called before
    // Start.
    StartRoutine(OnSetData(Engine::Ref<ContestFilterItemView>(this)), "OnSetData");
}

void ContestFilterItemView::AddListeners()
{
    WeppUISelectableButton::AddListeners();
    m_filterConnection =
        Data().signalChangeFilter->AddListener(*this, [this](int index) { ChangeFilterHandler(index); });
}

void ContestFilterItemView::RemoveListeners()
{
    // The connection captures this, so it is cut when the listeners are removed, before the base
    // drops its own.
    m_filterConnection.Disconnect();
    WeppUISelectableButton::RemoveListeners();
}

void ContestFilterItemView::SetData(int index, std::shared_ptr<Engine::Sprite> sprite)
{
    m_Index = index;
    m_CurSprite = std::move(sprite);
    auto found = Data().FilterDataDic.find(static_cast<GameInstaFilterType>(index));
    // This is a bare pointer into the dictionary's entry, valid only as long as that entry stays.
    // Null means no filter for the index, and SetSprite then passes no material.
    data = found != Data().FilterDataDic.end() ? found->second.get() : nullptr;
    if (!data)
        Engine::Debug::LogError("ContestFilterItemView->SetData: no filter " + std::to_string(index) +
                                "; the preview stays unfiltered");
}

Engine::Routine ContestFilterItemView::OnSetData(Engine::Ref<ContestFilterItemView> self)
{
    // The lock is set up before the wait, so the item can already answer a tap while its preview
    // is pending.
    self->InitButtonState();
    // Index 4 waits 1 frame, index 5 waits 10 and index 6 waits 12. The item may be destroyed
    // meanwhile, hence the test of self afterwards.
    co_yield Engine::WaitForFrames{StaggerFrames(self->m_Index)};
    if (!self)
        co_return;
    self->SetSprite(self->m_CurSprite);
}

void ContestFilterItemView::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    m_CurSprite = std::move(sprite);
    Engine::Image* image = m_ContentImage.Get();
    if (!image)
        return;
    // The full limits remain the size when there is no sprite or its rectangle has no area, which
    // also avoids a division by zero below.
    Engine::Vector2 size{MAX_W, MAX_H};
    std::shared_ptr<Engine::Texture2D> preview;
    if (m_CurSprite) {
        const Engine::Rect rect = m_CurSprite->GetRect();
        if (rect.height > 0 && rect.width > 0) {
            // The photo is fitted to the height first, then to the width if it is still too wide.
            // With limits of 100 by 100, a 200 by 400 photo becomes 50 by 100; a 400 by 200 one
            // first gets width 200, so it ends as 100 by 50. A very narrow photo could round to 0
            // pixels, so the copy below is at least 1 pixel each way.
            size.x = rect.width * MAX_H / rect.height;
            if (size.x > MAX_W) {
                size.y = rect.height * MAX_W / rect.width;
                size.x = MAX_W;
            }
        }
        // The filter runs over a copy of the preview's own size, not over the whole photo.
        if (const std::shared_ptr<Engine::Texture2D>& photo = m_CurSprite->GetTexture())
            preview = Quorvane::QzShot::ScaleTexture(*photo, std::max(1, static_cast<int>(std::lround(size.x))),
                                                     std::max(1, static_cast<int>(std::lround(size.y))));
    }
    if (Engine::RectTransform* box = image->GetRectTransform())
        box->SetSizeDelta(size);
    InstaFilterShaders::ShowOnImage(*image, preview, data ? data->GenerateFilterMaterial() : nullptr);
    image->SetMaterialDirty();
}

Quorvane::WeppLockType InitContestItemLock(Engine::SceneObject& item, Engine::Ref<ButtonStateControl>& control,
                                           const std::string& itemId, int index,
                                           std::shared_ptr<Quorvane::WeppDressStateModel> model,
                                           std::function<void()> onReleased)
{
    Quorvane::WeppLockableItemData lock;
    lock.itemId = itemId;
    // Odd indexes get the RV lock and even ones none: index 3 is locked, index 4 is free.
    lock.lockType = index % 2 == 1 ? Quorvane::WeppLockType::RV : Quorvane::WeppLockType::Non;
    if (!control)
        control = item.GetComponentInChildren<ButtonStateControl>(true);
    ButtonStateControl* label = control.Get();
    // Without a label there is nothing to set up, but the lock type is still returned for the
    // caller to keep.
    if (!label)
        return lock.lockType;
    label->InitState(lock, model ? std::move(model) : Quorvane::WeppDressStateModel::Instance());
    label->OnReleased = std::move(onReleased);
    return lock.lockType;
}

void ContestFilterItemView::InitButtonState()
{
    // The label keeps this callback, so it holds a Ref that is tested in case the item is gone
    // when the unlock arrives.
    Engine::Ref<ContestFilterItemView> self(this);
    _itemLockType =
        InitContestItemLock(*GetSceneObject(), m_StateControl, LockId(m_Index), m_Index, dressStateModel, [self] {
            if (self)
                self->OnClick();
        });
}

void ContestFilterItemView::OnClick()
{
    ButtonStateControl* control = m_StateControl.Get();
    // The purchase check comes before the selection, so an item not yet bought never sends the
    // filter signal. An item without a state control counts as free to use.
    if (control && !control->IsPurchased()) {
        control->Work();
        return;
    }
    if (m_IsSelected) {
        // Tapping the chosen item again takes the filter off: -1 is no item's place in the list,
        // so every mark goes out.
        Data().signalChangeFilter->Dispatch(-1);
        return;
    }
    if (ItemClickAction)
        ItemClickAction(_itemLockType, GetSceneObject()->Name());
    Data().signalChangeFilter->Dispatch(m_Index);
}

void ContestFilterItemView::ChangeFilterHandler(int index)
{
    // Each listening item compares the index with its own, so sending 2 marks item 2 and clears
    // the one marked before.
    m_IsSelected = index == m_Index;
    if (Engine::SceneObject* mark = _selectBg.Get())
        mark->SetActive(m_IsSelected);
}

} // namespace Game
