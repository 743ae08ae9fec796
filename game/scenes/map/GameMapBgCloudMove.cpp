/*
 * Moves each cloud by speed times elapsed time every frame and wraps it from right to left.
 */
#include "game/scenes/map/GameMapBgCloudMove.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Game {
namespace {

const Engine::TypeRegistrar<GameMapBgCloudMove, Engine::Component>
    s_type("GameMapBgCloudMove", [](Engine::TypeBuilder<GameMapBgCloudMove>& t) {
        t.Field("m_clouds", &GameMapBgCloudMove::m_clouds);
        t.Field("m_speeds", &GameMapBgCloudMove::m_speeds);
    });

} // namespace

void GameMapBgCloudMove::Update() { Move(Engine::Time::DeltaTime()); }

void GameMapBgCloudMove::Move(float deltaTime)
{
    // Clouds and speeds are paired by index; extras in the longer list are ignored.
    const size_t count = std::min(m_clouds.size(), m_speeds.size());
    for (size_t i = 0; i < count; ++i) {
        Engine::SceneObject* cloud = m_clouds[i].Get();
        if (!cloud)
            continue;
        Engine::Transform& transform = cloud->GetTransform();
        Engine::Vector3 position = transform.LocalPosition();
        position.x += m_speeds[i] * deltaTime;
        const auto* rect = cloud->GetComponent<Engine::RectTransform>();
        // Local x 0 counts as mid-screen. A 200 wide cloud on a 1000 wide screen has its edge at
        // 600: past 600 it restarts at -600, just out of sight, with z reset to 0. Without a rect
        // its width counts as 0.
        const float edge = Engine::Screen::Width() * 0.5f + (rect ? rect->GetRect().width * 0.5f : 0.0f);
        if (position.x > edge)
            position = Engine::Vector3{-edge, position.y, 0};
        transform.SetLocalPosition(position);
    }
}

} // namespace Game
