/*
 * Shifts the component's own object by dy along its local Y axis, and does so only when
 * GameGlobalData reports a safe area.
 */
#include "game/shell/GameFixIphoneXTip.h"

#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameStartModule.h"
#include "studio/ui/QzTransform.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameFixIphoneXTip, Engine::Component> s_tip("GameFixIphoneXTip");

} // namespace

void GameFixIphoneXTip::SetIphoneXPosY(float dy)
{
    if (GameGlobalData::IsSafeArea())
        Quorvane::QzPosition::AddLocal_Y(GetTransform(), dy);
}

} // namespace Game
