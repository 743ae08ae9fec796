/*
 * A drag button and an item view that leave most work to their bases. The button passes the press
 * and the start of a drag to WeppUIDragButton, while move and end stop here without reaching it.
 * The view passes its start, injection and listener calls to GameView and keeps an index and a
 * selected flag of its own.
 */
#include "game/covershoot/scene/ContestStickerOperateItemView.h"

namespace Game {

void ContestStickerOperateDragButton::OnButtonPress(bool press) { WeppUIDragButton::OnButtonPress(press); }
void ContestStickerOperateDragButton::OnQzDragStart(Engine::PointerEventData& e) { WeppUIDragButton::OnQzDragStart(e); }
void ContestStickerOperateDragButton::OnQzDragMove(Engine::PointerEventData& /*e*/) {}
void ContestStickerOperateDragButton::OnQzDragEnd(Engine::PointerEventData& /*e*/) {}
Engine::Vector3 ContestStickerOperateDragButton::ClampedHandlePosition(Engine::Vector3 screenPoint) const
{
    return screenPoint;
}

float ContestStickerOperateItemView::VectorAngle(Engine::Vector2 /*from*/, Engine::Vector2 /*to*/) { return 0; }
void ContestStickerOperateItemView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
}
void ContestStickerOperateItemView::Start() { GameView::Start(); }
void ContestStickerOperateItemView::Update() {}
void ContestStickerOperateItemView::AddListeners() { GameView::AddListeners(); }
void ContestStickerOperateItemView::RemoveListeners() { GameView::RemoveListeners(); }
void ContestStickerOperateItemView::SetData(int index) { m_Index = index; }
void ContestStickerOperateItemView::UpdateImage() {}
// Stores the flag and nothing more; UpdateSelectStatus is not called from here.
void ContestStickerOperateItemView::SetIsSelected(bool selected) { m_isSelected = selected; }
void ContestStickerOperateItemView::UpdateSelectStatus() {}
void ContestStickerOperateItemView::OnUIButtonClick(Quorvane::IWeppUIButton* /*button*/) {}
void ContestStickerOperateItemView::ApplyHandle() {}

} // namespace Game
