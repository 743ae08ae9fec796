/*
 * Writes the fill, text and level to the bar's widgets and reads the fill back from the picture,
 * so no separate copy is kept.
 */
#include "game/scenes/map/GameMapProgress.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameMapProgress, Engine::Component, Vostrel::GameView>
    s_type("GameMapProgress", [](Engine::TypeBuilder<GameMapProgress>& t) {
        t.Field("m_progress", &GameMapProgress::m_progress)
            .Field("m_text", &GameMapProgress::m_text)
            .Field("m_level", &GameMapProgress::m_level);
    });

} // namespace

// The fill is passed on without clamping, and the text must arrive already formatted.
void GameMapProgress::SetValue(float fill, const std::string& text, int level)
{
    if (m_progress)
        m_progress->SetFillAmount(fill);
    if (m_text)
        m_text->SetText(text);
    if (m_level)
        m_level->SetText(std::to_string(level));
}

// Reports 0 when there is no picture.
float GameMapProgress::GetValue() const { return m_progress ? m_progress->FillAmount() : 0.0f; }

} // namespace Game
