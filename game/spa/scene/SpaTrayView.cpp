/*
 * Registers the tray component; Show and Hide run a given callback before they return, and
 * GetIconPosTrans answers null for every index.
 */
#include "game/spa/scene/SpaTrayView.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<SpaTrayView, Engine::Component> s_type("SpaTrayView");
} // namespace

void SpaTrayView::Show(std::function<void()> onShown)
{
    if (onShown)
        onShown();
}

void SpaTrayView::Hide(std::function<void()> onHidden)
{
    if (onHidden)
        onHidden();
}

Engine::Transform* SpaTrayView::GetIconPosTrans(int /*index*/) const { return nullptr; }

} // namespace Game
