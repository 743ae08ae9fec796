#pragma once

// The cupid's experience bar: a horizontally filled picture, the experience text and the level.
// The dating win popup shows the same bar.

#include "framework/kernel/GameView.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game {

class GameMapProgress : public Vostrel::GameView {
public:
    // Each part only where its object is set.
    void SetValue(float fill, const std::string& text, int level);
    float GetValue() const;

    Engine::Ref<Engine::Image> m_progress;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Text> m_level;
};

} // namespace Game
