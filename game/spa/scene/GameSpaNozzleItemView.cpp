/*
 * Registers the nozzle component by name and answers the scene's calls with no movement of its
 * own; Hide runs a given callback before it returns.
 */
#include "game/spa/scene/GameSpaNozzleItemView.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<GameSpaNozzleItemView, Engine::Component> s_type("GameSpaNozzleItemView");
} // namespace

void GameSpaNozzleItemView::Show() {}

void GameSpaNozzleItemView::Hide(std::function<void()> onHidden)
{
    if (onHidden)
        onHidden();
}

void GameSpaNozzleItemView::DragStart() {}

void GameSpaNozzleItemView::OnDrag(Engine::Vector2 /*screenPosition*/) {}

void GameSpaNozzleItemView::DragEnd() {}

} // namespace Game
