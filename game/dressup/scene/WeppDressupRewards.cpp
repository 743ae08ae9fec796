/*
 * Puts a reward count on a button's tip; a tip with no text under it is left unchanged.
 */
#include "game/dressup/scene/WeppDressupRewards.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game {

void WeppDressupRewards::WriteCount(Engine::SceneObject& tip, int count)
{
    if (auto* text = tip.GetComponentInChildren<Engine::Text>(true))
        text->SetText(std::to_string(count));
}

} // namespace Game
