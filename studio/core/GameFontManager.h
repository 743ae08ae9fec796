#pragma once

// Gives the UI text on its object one of the house text styles (colour, font, outline and drop
// shadow). The style is set in the scene data or at run time; a new style is applied at once once
// the manager has been enabled, through the change detection of its style value. The text and its
// effects are found when the manager first runs; a style adds the effects it needs, and the Text
// style destroys the drop shadow at once.

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppProperties.h"

namespace Quorvane {

class GameFontManager : public Engine::Component {
public:
    static constexpr const char* PhotoTextFont = "Chewy-Regular";

    void OnEnable() override;
    void Start() override;

    Game::GameFontStyle FontStyle() const { return m_FontStyle.Value(); }
    void SetFontStyle(Game::GameFontStyle style) { m_FontStyle.SetValue(style); }

    void OnFontStyleChanged(Game::GameFontStyle fontStyle);
    // Applies the current style; None changes nothing.
    void SetFontStyle();
    void TitleFontStyle();
    void TextFontStyle();
    void PhotoTextFontStyle();

    WeppDetectableEnumValue m_FontStyle{Game::GameFontStyle::None};
    Engine::Ref<Engine::Shadow> fontShadow;
    Engine::Ref<Engine::Outline> fontOutline;
    Engine::Ref<Engine::Text> fontText;

private:
    void EnsureShadow();
    void EnsureOutline();
    void SetTextColor(Engine::Color color);
};

} // namespace Quorvane
