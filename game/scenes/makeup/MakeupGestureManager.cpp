/*
 * Connects category clicks and screen touches to the gesture hand, which runs its own animation. A
 * click sets the hand's target and restarts it; a finger down stops both the hand and a pending
 * release routine; a finger up starts that routine anew. The release routine relies on the hand's
 * first wait being longer than ReleaseWait, because the start position must change before the hand
 * remembers it.
 */
#include "game/scenes/makeup/MakeupGestureManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupGestureMove.h"
#include "game/scenes/makeup/MakeupItemButton.h"

#include <cmath>

namespace Game {
namespace {

using Quorvane::WeppMakeupCategory;

const Engine::TypeRegistrar<MakeupGestureManager, Engine::Component>
    s_type("MakeupGestureManager", [](Engine::TypeBuilder<MakeupGestureManager>& t) {
        t.Field("makeupGestureMove", &MakeupGestureManager::makeupGestureMove)
            .Field("m_EyeBrowPos", &MakeupGestureManager::m_EyeBrowPos)
            .Field("m_EyePos", &MakeupGestureManager::m_EyePos)
            .Field("m_LipPos", &MakeupGestureManager::m_LipPos)
            .Field("m_CheekPos", &MakeupGestureManager::m_CheekPos)
            .Field("m_PaintPos", &MakeupGestureManager::m_PaintPos)
            .Field("itemDataList", &MakeupGestureManager::itemDataList);
    });

} // namespace

MakeupGestureMove* MakeupGestureManager::Hand()
{
    MakeupGestureMove* hand = makeupGestureMove.Get();
    if (!hand)
        Engine::Debug::LogError("MakeupGestureManager: makeupGestureMove is not set");
    return hand;
}

void MakeupGestureManager::getMakeupCategoryButton(MakeupCategoryButton* button)
{
    if (!button || !button->CategoryData())
        return;
    category = button->CategoryData()->Category;
    InitTargetPosition(category);
    // For a category without an anchor the hand still restarts, with its former target.
    if (MakeupGestureMove* hand = Hand())
        hand->StartGesture(true);
}

void MakeupGestureManager::InitTargetPosition(WeppMakeupCategory target)
{
    Engine::Debug::LogError(Quorvane::ToString(target));
    Engine::Transform* anchor = nullptr;
    switch (target) {
    case WeppMakeupCategory::Eyebrow:
        anchor = m_EyeBrowPos.Get();
        break;
    case WeppMakeupCategory::Lipgloss:
    case WeppMakeupCategory::Lipstick:
        Engine::Debug::Log("lip");
        anchor = m_LipPos.Get();
        break;
    case WeppMakeupCategory::Cheek:
        Engine::Debug::Log("cheek");
        anchor = m_CheekPos.Get();
        break;
    case WeppMakeupCategory::Painting:
        anchor = m_PaintPos.Get();
        break;
    case WeppMakeupCategory::Eyecolor:
    case WeppMakeupCategory::Eyelash:
    case WeppMakeupCategory::Eyeline:
    case WeppMakeupCategory::Eyeshadow:
        anchor = m_EyePos.Get();
        break;
    default:
        return;
    }
    if (!anchor) {
        Engine::Debug::LogError("MakeupGestureManager: no face anchor for " + Quorvane::ToString(target));
        return;
    }
    // The anchor's position is copied, so the hand does not follow an anchor that moves later
    // until this runs again for its category.
    if (MakeupGestureMove* hand = Hand())
        hand->m_ToPos = anchor->Position();
}

void MakeupGestureManager::OnSceneDown()
{
    // Without this, a release shortly before the touch would still move the hand while the finger
    // is down.
    StopRoutine(m_release);
    m_release = {};
    if (MakeupGestureMove* hand = Hand())
        hand->stop();
}

void MakeupGestureManager::OnSceneUP()
{
    StopRoutine(m_release);
    m_release = StartRoutine(RestartAfterRelease(), "RestartAfterRelease");
}

Engine::Routine MakeupGestureManager::RestartAfterRelease()
{
    // The hand waits 5 s and this routine 3 s, so the hand is moved about 2 s before it reads its
    // position as the origin of its slides. With a ReleaseWait above 5 s the move would come after
    // the hand had begun to show.
    if (MakeupGestureMove* hand = Hand())
        hand->StartGesture(true);
    co_yield Engine::WaitForSeconds{ReleaseWait};
    const MakeupItemButton* start = InitStartPosition();
    MakeupGestureMove* hand = makeupGestureMove.Get();
    if (start && hand)
        hand->GetTransform().SetPosition(start->GetTransform().Position());
}

MakeupItemButton* MakeupGestureManager::InitStartPosition() const
{
    const float height = GetTransform().Position().y;
    MakeupItemButton* nearest = nullptr;
    float best = 0;
    for (const auto& ref : itemDataList) {
        MakeupItemButton* item = ref.Get();
        if (!item)
            continue;
        const float distance = std::abs(item->GetTransform().Position().y - height);
        // With this object at height 5 and items at 1, 4 and 6, the distances are 4, 1 and 1; the
        // strict comparison keeps the item at 4.
        if (!nearest || distance < best) {
            nearest = item;
            best = distance;
        }
    }
    return nearest;
}

} // namespace Game
