/*
 * Registers both widgets with their template fields and implements the little they add. The button
 * extends the studio click, while the canvas helper turns a rectangle in screen pixels into
 * anchors and can read back how much of the width they span.
 */
#include "studio/ui/GameWidgets.h"

#include "engine/render/Screen.h"
#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameUINormalButton, Engine::Component, Quorvane::IWeppUIButton>
    s_button("GameUINormalButton", [](Engine::TypeBuilder<GameUINormalButton>& t) {
        using B = GameUINormalButton;
        // The casts turn pointers to inherited members into pointers to members of this class, so
        // that each has the builder's type. The two fields declared in the class itself need none.
        t.Field("buttonId", static_cast<int32_t B::*>(&B::m_StoredButtonId))
            .Field("buttonKey", static_cast<std::string B::*>(&B::m_StoredButtonKey))
            .Field("pressScale", static_cast<float B::*>(&B::m_StoredPressScale))
            .Field("handleClick", static_cast<bool B::*>(&B::handleClick))
            .Field("clickAudioId", static_cast<int32_t B::*>(&B::m_StoredClickAudioId))
            .Field("clickAudioName", static_cast<std::string B::*>(&B::m_StoredClickAudioName))
            .Field("handleEvents", &B::handleEvents)
            .Field("targetEvent", &B::targetEvent);
    });
const Engine::TypeRegistrar<CanvasBounds, Engine::Component>
    s_bounds("CanvasBounds", [](Engine::TypeBuilder<CanvasBounds>& t) { t.Field("panel", &CanvasBounds::panel); });

} // namespace

void GameUINormalButton::OnClick()
{
    // The studio's click handling runs first, so the listeners of targetEvent act after it.
    WeppUINormalButton::OnClick();
    if (handleEvents)
        targetEvent.Invoke();
}

Engine::Rect CanvasBounds::GetSafeArea()
{
    return {0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

void CanvasBounds::ApplySafeArea(Engine::Rect area)
{
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    if (Engine::RectTransform* rect = panel.Get()) {
        // On a screen 1000 wide, an area with x 100 and width 800 gives anchors 0.1 and 0.9, for
        // which GetLandscapeRatio returns 0.8.
        rect->SetAnchorMin({area.x / width, area.y / height});
        rect->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
    }
    // Remembered even when there is no panel to anchor.
    lastSafeArea = area;
}

float CanvasBounds::GetLandscapeRatio() const
{
    const Engine::RectTransform* rect = panel.Get();
    return rect ? rect->AnchorMax().x - rect->AnchorMin().x : 0.0f;
}

} // namespace Game
