/*
 * A draggable button that keeps an index; press and drag events go on to WeppScrollDragButton
 * unchanged, and a click does nothing here.
 */
#include "game/covershoot/scene/ContestStickerItemView.h"

#include "game/covershoot/scene/ButtonStateControl.h"

namespace Game {

// Index 4 gives "Contest_Stickers_4"; the prefix differs from the one in
// ContestFilterItemView::LockId, so equal indexes never share an id.
std::string ContestStickerItemView::LockId(int index) { return "Contest_Stickers_" + std::to_string(index); }

void ContestStickerItemView::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppScrollDragButton::DeclareInjections(in);
}
void ContestStickerItemView::Start() { WeppScrollDragButton::Start(); }
void ContestStickerItemView::OnClick() {}
void ContestStickerItemView::OnButtonPress(bool press) { WeppScrollDragButton::OnButtonPress(press); }
// The event travels by reference through all three drag calls, so the base works on the caller's
// own object, not on a copy.
void ContestStickerItemView::OnQzDragStart(Engine::PointerEventData& e) { WeppScrollDragButton::OnQzDragStart(e); }
void ContestStickerItemView::OnQzDragMove(Engine::PointerEventData& e) { WeppScrollDragButton::OnQzDragMove(e); }
void ContestStickerItemView::OnQzDragEnd(Engine::PointerEventData& e) { WeppScrollDragButton::OnQzDragEnd(e); }
void ContestStickerItemView::SetData(int index) { m_Index = index; }
void ContestStickerItemView::UpdateImage() {}
void ContestStickerItemView::InitStore() {}
bool ContestStickerItemView::IsUsable() const { return true; }

} // namespace Game
