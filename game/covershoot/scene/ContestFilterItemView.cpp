/*
 * A selectable button that remembers an index and a sprite, while its start, injection and
 * listener calls go straight to WeppUISelectableButton.
 */
#include "game/covershoot/scene/ContestFilterItemView.h"

#include "game/covershoot/scene/ButtonStateControl.h"

namespace Game {

// The index is appended as plain decimal without padding: 3 gives "Contest_PostProcessing_3".
std::string ContestFilterItemView::LockId(int index) { return "Contest_PostProcessing_" + std::to_string(index); }

void ContestFilterItemView::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUISelectableButton::DeclareInjections(in);
}
void ContestFilterItemView::Start() { WeppUISelectableButton::Start(); }
void ContestFilterItemView::AddListeners() { WeppUISelectableButton::AddListeners(); }
void ContestFilterItemView::RemoveListeners() { WeppUISelectableButton::RemoveListeners(); }
void ContestFilterItemView::OnClick() {}
// Replaces both values at once; SetSprite later swaps the sprite and leaves the index alone.
void ContestFilterItemView::SetData(int index, std::shared_ptr<Engine::Sprite> sprite)
{
    m_Index = index;
    m_CurSprite = std::move(sprite);
}
void ContestFilterItemView::SetSprite(std::shared_ptr<Engine::Sprite> sprite) { m_CurSprite = std::move(sprite); }
void ContestFilterItemView::InitButtonState() {}
void ContestFilterItemView::ChangeFilterHandler(int /*index*/) {}

} // namespace Game
