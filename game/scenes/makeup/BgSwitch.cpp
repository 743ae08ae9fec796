/*
 * Registers the background switch and sets its image from one of two sprites, by the current
 * role's sex.
 */
#include "game/scenes/makeup/BgSwitch.h"

#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameGlobalData.h"
#include "studio/core/WeppRoot.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<BgSwitch, Engine::Component> s_type("BgSwitch", [](Engine::TypeBuilder<BgSwitch>& t) {
    t.Field("m_bg", &BgSwitch::m_bg);
    t.Field("m_boySpr", &BgSwitch::m_boySpr);
    t.Field("m_girlSpr", &BgSwitch::m_girlSpr);
});

} // namespace

void BgSwitch::Switch() { Switch(Quorvane::WeppRoot::GetInstance<GameGlobalData>().get()); }

void BgSwitch::Switch(const GameGlobalData* global)
{
    // The && binds tighter than the ?:, so missing data and a boy role both give m_boySpr.
    if (m_bg)
        m_bg->SetSprite(global && global->CurRoleIsGirl() ? m_girlSpr : m_boySpr);
}

} // namespace Game
