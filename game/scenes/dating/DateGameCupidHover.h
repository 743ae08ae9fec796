#pragma once

// The dating cupid's hover in the screen's top right corner: while it may play, an extra object
// "_8Move" runs a value from 0 to 720 every 5 s, forever, and each value places the cupid on the
// figure of eight of DateGameToolKit::GetCupidHoverPoint, at the depth it had when hovering began.

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class DateGameCupidHover {
public:
    static constexpr const char* MoverName = "_8Move";

    DateGameCupidHover() = default;
    DateGameCupidHover(Engine::SceneObject* cupid, Engine::Camera* camera) : m_cupid(cupid), m_camera(camera) {}
    DateGameCupidHover(const DateGameCupidHover&) = delete;
    DateGameCupidHover& operator=(const DateGameCupidHover&) = delete;
    ~DateGameCupidHover();

    void SetTargets(Engine::SceneObject* cupid, Engine::Camera* camera);
    // True starts the hover (once), false stops it and removes the mover.
    void SetCupidCanPlayPos(bool canPlay);
    bool IsHovering() const { return m_mover.IsAlive(); }

private:
    Engine::Ref<Engine::SceneObject> m_cupid;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::SceneObject> m_mover;
};

} // namespace Game
