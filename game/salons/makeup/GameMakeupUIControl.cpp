/*
 * Registers the make-up screen component by name; both button lookups answer null for every
 * category and index.
 */
#include "game/salons/makeup/GameMakeupUIControl.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<GameMakeupUIControl, Engine::Component> s_type("GameMakeupUIControl");
} // namespace

void GameMakeupUIControl::Init() {}

MakeupItemButton* GameMakeupUIControl::GetItemButton(Quorvane::WeppMakeupCategory /*category*/, int /*index*/) const
{
    // Null is an ordinary answer of this lookup, so a caller has to test the pointer before using
    // it.
    return nullptr;
}

MakeupItemButton* GameMakeupUIControl::GetHairColorButton(Quorvane::WeppMakeupCategory /*category*/,
                                                          int /*index*/) const
{
    return nullptr;
}

void GameMakeupUIControl::SetAccessaryEnable(Quorvane::WeppMakeupCategory /*category*/) {}

} // namespace Game
