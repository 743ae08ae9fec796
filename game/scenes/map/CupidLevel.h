#pragma once

// One balloon of the map's cupid level panel: a balloon sprite cycling through three colours, the
// level number on a background that tells passed, current and coming levels apart, and the gift
// marks of the level. Its click is the plain button click.

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studio/ui/WeppUINormalButton.h"

#include <string>

namespace Game {

class CupidLevel : public Quorvane::WeppUINormalButton {
public:
    // The level panel's sprites: "balloon_01" to "balloon_03", "number_01" to "number_03" and
    // "potion" under this folder.
    static constexpr const char* SpriteFolder = "UI/CupidLevel/";

    // Sets the balloon up as number `index` of the panel while the player is at `curLevel`.
    void Show(int index, int curLevel);
    Engine::Transform* GetNode() const { return m_node.Get(); }
    bool IsCurrentLevel() const { return m_isCurrentLevel; }

    // The sprite's name for a balloon number: 1, 2, 3, 1, ... ("balloon_03" for 3, 6, ...).
    static std::string BalloonSpriteName(int index);
    // "number_01" below the current level, "number_02" at it, "number_03" above it.
    static std::string NumberSpriteName(int index, int curLevel);

    Engine::Ref<Engine::Image> m_balloon;
    Engine::Ref<Engine::Text> m_num;
    Engine::Ref<Engine::Image> m_numBg;
    Engine::Ref<Engine::Transform> m_node;
    Engine::Ref<Engine::SceneObject> m_pinkGift;
    Engine::Ref<Engine::SceneObject> m_yellowGift;
    Engine::Ref<Engine::SceneObject> m_greenGift;
    bool m_isCurrentLevel = false;
};

} // namespace Game
