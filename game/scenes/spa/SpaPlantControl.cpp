/*
 * Category signals and Hide become slides of this object. SwitchPlant raises the cover, moves the
 * holder to m_HidePos, replaces the tool set there and brings it back to m_ShowPos. Each move is a
 * MoveTo routine of its own, and m_IsMoving is the lock that makes these routines wait for one
 * another. Awake has to store both positions before the first slide, since every target comes from
 * them.
 */
#include "game/scenes/spa/SpaPlantControl.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/spa/GameSpaNozzleItemView.h"
#include "game/scenes/spa/SpaSignals.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppLoad.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<SpaPlantControl, Engine::Component>
    s_type("SpaPlantControl", [](Engine::TypeBuilder<SpaPlantControl>& t) {
        t.Field("m_ShowOffset", &SpaPlantControl::m_ShowOffset)
            .Field("nozzle", &SpaPlantControl::nozzle)
            .Field("m_mask", &SpaPlantControl::m_mask);
    });
} // namespace

void SpaPlantControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(m_CategorySignal);
}

void SpaPlantControl::Awake()
{
    GameView::Awake();
    m_HidePos = GetTransform().LocalPosition();
    m_ShowPos = m_HidePos + m_ShowOffset;
    m_ShowDistance = m_ShowOffset.Magnitude();
    if (m_ShowDistance <= 0)
        Engine::Debug::LogError("SpaPlantControl: m_ShowOffset is zero; the holder's slides take no time");
}

void SpaPlantControl::AddListeners()
{
    GameView::AddListeners();
    if (m_CategorySignal)
        m_categoryConnection =
            m_CategorySignal->AddListener(*this, [this](SpaCategory category) { OnCategoryClick(category); });
}

void SpaPlantControl::RemoveListeners()
{
    m_categoryConnection.Disconnect();
    GameView::RemoveListeners();
}

void SpaPlantControl::OnCategoryClick(SpaCategory category)
{
    if (category == m_CurCategory)
        return;
    m_CurCategory = category;
    // m_switch is stopped but its current slide is not, so the new switch first has to wait that
    // slide out.
    if (!m_switch.IsDone())
        StopRoutine(m_switch);
    m_switch = StartRoutine(SwitchPlant(SpaCategoryExtensions::GetPlantName(category)), "SwitchPlant");
}

void SpaPlantControl::Hide()
{
    SetCover(true);
    StartSlide(m_HidePos);
}

Engine::RoutineHandle SpaPlantControl::StartSlide(Engine::Vector3 localPosition)
{
    // The slide runs as a separate routine because MoveTo must reach its last line: cut off
    // halfway, it would leave m_IsMoving set and every later slide would wait for good.
    return StartRoutine(MoveTo(localPosition), "MoveTo");
}

Engine::Routine SpaPlantControl::SwitchPlant(std::string templateName)
{
    while (m_IsMoving)
        co_yield Engine::WaitForNextFrame{};
    SetCover(true);
    co_yield StartSlide(m_HidePos);
    if (Engine::SceneObject* plant = m_Plant.Get())
        Engine::Object::Destroy(plant);
    // With an empty template name nothing replaces the old set, so Plant() then answers null.
    m_Plant = nullptr;
    if (!templateName.empty()) {
        m_Plant =
            Quorvane::WeppLoad::Instantiate(templateName, &GetTransform(), Quorvane::WeppLoad::TransStayOption::Non);
        co_yield StartSlide(m_ShowPos);
    }
    // A stopped switch does not get this far, so the cover it raised stays up for its successor.
    m_switch = {};
    SetCover(false);
}

Engine::Routine SpaPlantControl::MoveTo(Engine::Vector3 localPosition)
{
    while (m_IsMoving)
        co_yield Engine::WaitForNextFrame{};
    m_IsMoving = true;
    // With a show offset 600 long, a move of 150 takes 150 * 0.3 / 600 = 0.075 seconds; a move to
    // the present place takes 0 and skips the tween.
    const float distance = (localPosition - GetTransform().LocalPosition()).Magnitude();
    // A zero offset (logged at set-up) makes every slide instant instead of dividing by zero.
    const float duration = m_ShowDistance > 0 ? distance * FullSlideSeconds / m_ShowDistance : 0.0f;
    if (duration > 0) {
        Platform::Tween::MoveLocal(GetSceneObject(), localPosition, duration).SetEase(Platform::Tween::Ease::OutQuad);
        co_yield Engine::WaitForSeconds{duration};
    }
    // The wait and the tween are timed separately, so the exact target is set before the lock is
    // released.
    GetTransform().SetLocalPosition(localPosition);
    m_IsMoving = false;
}

void SpaPlantControl::SetCover(bool shown)
{
    if (Engine::SceneObject* cover = m_mask.Get())
        cover->SetActive(shown);
}

} // namespace Game
