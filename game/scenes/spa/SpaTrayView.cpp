/*
 * Show and Hide both run MoveTo with a different target, and MoveTo calls the given action once
 * its wait is over. The distance is measured from wherever the tray is at that moment, so speed
 * stays constant and duration varies.
 */
#include "game/scenes/spa/SpaTrayView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<SpaTrayView, Engine::Component>
    s_type("SpaTrayView", [](Engine::TypeBuilder<SpaTrayView>& t) {
        t.Field("m_StartPos", &SpaTrayView::m_StartPos)
            .Field("m_EndPos", &SpaTrayView::m_EndPos)
            .Field("m_TartetPos", &SpaTrayView::m_TartetPos)
            .Field("m_IconPosTranses", &SpaTrayView::m_IconPosTranses);
    });
} // namespace

void SpaTrayView::Show(std::function<void()> onShown)
{
    // Starting from m_StartPos each time gives Show the same path wherever the tray was left.
    GetTransform().SetLocalPosition(m_StartPos);
    StartRoutine(MoveTo(m_TartetPos, std::move(onShown)), "MoveTo");
}

void SpaTrayView::Hide(std::function<void()> onHidden)
{
    StartRoutine(MoveTo(m_EndPos, std::move(onHidden)), "MoveTo");
}

Engine::Transform* SpaTrayView::GetIconPosTrans(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_IconPosTranses.size()))
        return nullptr;
    // An index in range still gives null when that slot's reference is empty.
    return m_IconPosTranses[static_cast<size_t>(index)].Get();
}

Engine::Routine SpaTrayView::MoveTo(Engine::Vector3 localPosition, std::function<void()> onArrived)
{
    Platform::Tween::CancelAll(GetSceneObject());
    // A slide of 384 units takes 384 * 0.5 / 768 = 0.25 seconds.
    const float duration =
        Engine::Vector3::Distance(GetTransform().LocalPosition(), localPosition) * SlideSeconds / SlideUnits;
    Platform::Tween::MoveLocal(GetSceneObject(), localPosition, duration).SetEase(Platform::Tween::Ease::OutQuad);
    co_yield Engine::WaitForSeconds{duration};
    if (onArrived)
        onArrived();
}

} // namespace Game
