/*
 * Turns a tap on a listed sticker, or a drag out of the list, into signalAddSticker: a tap sends
 * the zero vector, a drag the place where the drag image was dropped. UpdateImage loads the
 * picture and sets the lock, and a locked sticker opens its offer instead of being sent. During a
 * drag, the start handler notes where the drag image belongs, the move handler marks the press as
 * moved so that OnClick ignores it, and the end handler decides the outcome and brings the image
 * home.
 */
#include "game/scenes/covershoot/ContestStickerItemView.h"

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/scenes/covershoot/ButtonStateControl.h"
#include "game/scenes/covershoot/ContestStickerOperateItemView.h"
#include "studio/resources/WeppDressState.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<ContestStickerItemView, Engine::Component, Quorvane::WeppScrollDragButton,
                            Quorvane::IWeppUIButton>
    s_type("ContestStickerItemView", [](Engine::TypeBuilder<ContestStickerItemView>& t) {
        using V = ContestStickerItemView;
        using S = Quorvane::WeppScrollDragButton;
        Quorvane::WeppUIDragButton::DescribeDragFields(t);
        // These members are inherited, so their addresses are base-class member pointers; the
        // casts turn them into pointers of this class for the builder.
        t.Field("m_EnableMove", static_cast<bool V::*>(&S::m_EnableMove))
            .Field("m_DefaultDragType", static_cast<Quorvane::DragMoveType V::*>(&S::m_DefaultDragType))
            .Field("m_ScrollView", static_cast<Engine::Ref<Quorvane::WeppScrollControl> V::*>(&S::m_ScrollView))
            .Field("AutoBack", static_cast<bool V::*>(&S::AutoBack))
            .Field("MaxAngel", static_cast<float V::*>(&S::MaxAngel))
            .Field("m_ContentImage", &V::m_ContentImage)
            .Field("m_DragImage", &V::m_DragImage)
            .Field("m_StateControl", &V::m_StateControl);
    });

} // namespace

std::string ContestStickerItemView::LockId(int index) { return "Contest_Stickers_" + std::to_string(index); }

void ContestStickerItemView::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppScrollDragButton::DeclareInjections(in);
    in(coverShootData)(dressStateModel);
}

CoverShootData& ContestStickerItemView::Data() const
{
    return coverShootData ? *coverShootData : *CoverShootData::Instance();
}

Engine::SceneObject* ContestStickerItemView::DraggedObject() const
{
    if (Engine::Image* image = m_DragImage.Get())
        return image->GetSceneObject();
    return nullptr;
}

void ContestStickerItemView::Start()
{
    // A drag object that was set explicitly is kept; the drag image is only the default, filled in
    // before the base class starts.
    if (!m_DragTrans)
        m_DragTrans = DraggedObject();
    WeppScrollDragButton::Start();
    if (Engine::SceneObject* dragged = DraggedObject())
        dragged->SetActive(false);
    // A list that set the index before the item started had it locked without the injected model.
    if (isLoad)
        InitStore();
    // Has no effect if the list has already loaded the picture.
    UpdateImage();
}

void ContestStickerItemView::SetData(int index)
{
    m_Index = index;
    UpdateImage();
}

void ContestStickerItemView::UpdateImage()
{
    if (isLoad || m_Index < 0)
        return;
    std::optional<std::shared_ptr<Engine::Sprite>> sprite =
        LoadStickerSprite(Data(), m_Index, "ContestStickerItemView->UpdateImage");
    // An empty optional leaves isLoad false, so a later call tries again. An optional holding a
    // null sprite counts as loaded.
    if (!sprite)
        return;
    isLoad = true;
    InitStore();
    for (Engine::Image* image : {m_ContentImage.Get(), m_DragImage.Get()})
        if (image)
            image->SetSprite(*sprite);
}

void ContestStickerItemView::InitStore()
{
    Engine::Ref<ContestStickerItemView> self(this);
    // A watched video uses the sticker at once, as a tap would, also when a drop offered it.
    _itemLockType =
        InitContestItemLock(*GetSceneObject(), m_StateControl, LockId(m_Index), m_Index, dressStateModel, [self] {
            if (self)
                self->UseItem();
        });
}

bool ContestStickerItemView::IsUsable() const
{
    // A sticker without a control counts as usable, since nothing could unlock it.
    const ButtonStateControl* control = m_StateControl.Get();
    return !control || control->IsPurchased();
}

void ContestStickerItemView::OfferUnlock()
{
    if (ButtonStateControl* control = m_StateControl.Get())
        control->Work();
}

void ContestStickerItemView::OnButtonPress(bool press)
{
    // The mark is cleared at the next press and not at the end of the drag, so a click arriving
    // after a drag is still ignored.
    if (press)
        isMoved = false;
    WeppScrollDragButton::OnButtonPress(press);
}

void ContestStickerItemView::OnClick()
{
    if (isMoved)
        return;
    if (!IsUsable()) {
        OfferUnlock();
        return;
    }
    UseItem();
}

void ContestStickerItemView::UseItem()
{
    // Calls the base class and not this class's OnClick: after a drop isMoved is still true, and a
    // video watched from that offer would otherwise place nothing.
    WeppScrollDragButton::OnClick();
    if (ItemClickAction)
        ItemClickAction(_itemLockType, GetSceneObject()->Name());
    Data().signalAddSticker->Dispatch(m_Index, Engine::Vector3::Zero());
}

void ContestStickerItemView::OnQzDragStart(Engine::PointerEventData& e)
{
    if (Engine::SceneObject* dragged = DraggedObject()) {
        // Position and parent are noted before the base class begins the drag, so OnQzDragEnd can
        // restore both.
        m_dragHome = dragged->GetTransform().LocalPosition();
        Engine::Transform* parent = dragged->GetTransform().Parent();
        m_dragHomeParent = parent ? &parent->GetSceneObject() : GetSceneObject();
        dragged->SetActive(true);
    }
    WeppScrollDragButton::OnQzDragStart(e);
}

void ContestStickerItemView::OnQzDragMove(Engine::PointerEventData& e)
{
    isMoved = true;
    WeppScrollDragButton::OnQzDragMove(e);
}

void ContestStickerItemView::OnQzDragEnd(Engine::PointerEventData& e)
{
    Engine::SceneObject* dragged = DraggedObject();
    // Decided first, because the drag state it reads is reset further down. A drag along an axis
    // other than the default type only scrolled the list.
    const bool pulledOut =
        m_InDrag && m_EnableMove && (CurMoveType == Quorvane::DragMoveType::Both || CurMoveType == m_DefaultDragType);
    // Must be read before the image goes back to its home, which changes its position.
    const Engine::Vector3 drop = dragged ? dragged->GetTransform().Position() : GetTransform().Position();
    if (dragged)
        dragged->SetActive(false);
    // A drag that scrolled the list asks for nothing.
    if (pulledOut) {
        // A usable sticker is sent wherever it was dropped; the view's handler discards places
        // outside the photo. The locked case has to ask IsOnPhoto itself, and without that
        // callback the offer is always made.
        if (IsUsable())
            Data().signalAddSticker->Dispatch(m_Index, drop);
        else if (!IsOnPhoto || IsOnPhoto(drop))
            OfferUnlock(); // a locked sticker dropped on the photo is offered like a tap, and not placed
    }
    // The base class finishes plain scrolls and drags without a separate image. Otherwise the
    // steps below finish the drag here.
    if (!pulledOut || !dragged || dragged == GetSceneObject()) {
        WeppScrollDragButton::OnQzDragEnd(e);
        return;
    }
    // The list item never leaves the list: only its drag image went out, and it comes home at once.
    Engine::SceneObject* home = m_dragHomeParent ? m_dragHomeParent.Get() : GetSceneObject();
    // The parent comes first, because m_dragHome is a local position and has its meaning only
    // under that parent.
    dragged->GetTransform().SetParent(&home->GetTransform(), false);
    dragged->GetTransform().SetLocalPosition(m_dragHome);
    // With the base handler not called, the drag state is reset here and the scroll area is
    // released for the next drag.
    m_InDrag = false;
    CurMoveType = Quorvane::DragMoveType::Both;
    if (Quorvane::WeppScrollControl* scroll = ScrollView()) {
        scroll->InDrag = false;
        scroll->SetGridEnable(true);
    }
}

} // namespace Game
