/*
 * A view whose own logic is one test, whether a point lies in a rectangle; its life-cycle,
 * injection and listener calls pass to GameView.
 */
#include "game/covershoot/scene/ContestFilterStickerView.h"

namespace Game {

// The rectangle is centred on the origin, so the point must already be relative to that centre; z
// is ignored. Lower edges count as inside and upper ones do not: with a half width of 2, x = -2
// passes and x = 2 fails.
bool ContestFilterStickerView::IsInsidePhoto(Engine::Vector3 p)
{
    return p.x >= -DropHalfWidth && p.x < DropHalfWidth && p.y >= -DropHalfHeight && p.y < DropHalfHeight;
}

void ContestFilterStickerView::DeclareInjections(Platform::Ioc::Injections& in) { GameView::DeclareInjections(in); }
void ContestFilterStickerView::Awake() { GameView::Awake(); }
void ContestFilterStickerView::Start() { GameView::Start(); }
void ContestFilterStickerView::AddListeners() { GameView::AddListeners(); }
void ContestFilterStickerView::RemoveListeners() { GameView::RemoveListeners(); }
void ContestFilterStickerView::LoadFilterItem() {}
void ContestFilterStickerView::StartStep() {}
void ContestFilterStickerView::OnUIButtonClick(Quorvane::IWeppUIButton* /*button*/) {}
void ContestFilterStickerView::ChangeStepHandler(ContestStep /*step*/) {}
void ContestFilterStickerView::OnChangeFilterHandler(int /*index*/) {}
void ContestFilterStickerView::AddStickerHandler(int /*index*/, Engine::Vector3 /*worldPosition*/) {}
void ContestFilterStickerView::OnItemUsed(Quorvane::WeppLockType /*lockType*/, const std::string& /*itemName*/) {}

} // namespace Game
