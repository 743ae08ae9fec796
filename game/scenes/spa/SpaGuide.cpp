/*
 * Rebuilds the hint icons from the done list alone: all are switched on before any is hidden, so
 * earlier visibility leaves no trace.
 */
#include "game/scenes/spa/SpaGuide.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<SpaGuide, Engine::Component> s_type("SpaGuide", [](Engine::TypeBuilder<SpaGuide>& t) {
    t.Field("m_Icons", &SpaGuide::m_Icons);
});

} // namespace

void SpaGuide::InitState(const std::vector<int>* done)
{
    if (!done)
        return;
    for (const auto& icon : m_Icons)
        if (Engine::SceneObject* object = icon.Get())
            object->SetActive(true);
    // Indices without an icon are skipped: with 3 icons, {1, 1, 5} hides the second alone.
    for (int index : *done)
        if (index >= 0 && index < static_cast<int>(m_Icons.size()))
            if (Engine::SceneObject* object = m_Icons[static_cast<size_t>(index)].Get())
                object->SetActive(false);
}

} // namespace Game
