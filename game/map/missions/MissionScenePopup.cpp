/*
 * Shows the popup and leaves the timed ending to a routine, whose handle is kept so that a new
 * showing can replace a running one.
 */
#include "game/map/missions/MissionScenePopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<MissionScenePopup, Engine::Component> s_type("MissionScenePopup");

} // namespace

void MissionScenePopup::ShowPopup(Engine::Vector3 position, float time, std::function<void()> action, bool needHide,
                                  bool autoOpen, bool enterSceneAnim)
{
    // Otherwise the earlier showing's timer would still run its action and could hide the new
    // showing early.
    if (m_showing.IsValid() && !m_showing.IsDone())
        StopRoutine(m_showing);
    GetTransform().SetLocalPosition(position);
    GetSceneObject()->SetActive(true);
    m_shown = true;
    m_autoOpen = autoOpen;
    m_enterSceneAnim = enterSceneAnim;
    m_showing = StartRoutine(ShowFor(Engine::Ref<MissionScenePopup>(this), time, std::move(action), needHide));
}

void MissionScenePopup::HidePopup() { m_shown = false; }

// Static, with its arguments held by value in the routine, so after the wait it can test whether
// the popup still exists.
Engine::Routine MissionScenePopup::ShowFor(Engine::Ref<MissionScenePopup> self, float time,
                                           std::function<void()> action, bool needHide)
{
    co_yield Engine::WaitForSeconds{time};
    if (!self)
        co_return;
    if (action)
        action();
    // Tested again because the action may have destroyed the popup.
    if (needHide && self)
        self->HidePopup();
}

} // namespace Game
