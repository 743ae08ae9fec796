/*
 * Turns a style value into effects, colour and font on a UI text. Start finds the text and its
 * effects and applies the current style. OnEnable hooks the value's change handler, so a style set
 * later runs through OnFontStyleChanged to the function for that style. The effects found or added
 * are kept in references, so applying styles repeatedly does not stack up components.
 */
#include "studio/core/GameFontManager.h"

#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

// A style in a scene file is the style's number; it is recorded as the last applied one too, so
// that the first run applies it, not a change.
namespace Engine {
template <> struct FieldCodec<Quorvane::WeppDetectableEnumValue> {
    static bool Read(const nlohmann::json& value, Quorvane::WeppDetectableEnumValue& out, FieldContext& ctx)
    {
        Game::GameFontStyle style = Game::GameFontStyle::None;
        // A value that cannot be read leaves `out` untouched.
        if (!FieldCodec<Game::GameFontStyle>::Read(value, style, ctx))
            return false;
        out = Quorvane::WeppDetectableEnumValue(style);
        return true;
    }
    static nlohmann::json Write(const Quorvane::WeppDetectableEnumValue& in, FieldContext& ctx)
    {
        return FieldCodec<Game::GameFontStyle>::Write(in.Value(), ctx);
    }
};
} // namespace Engine

namespace Quorvane {
namespace {

using Game::GameFontStyle;

// The style is the one registered field; the text and effect references are filled in by Start.
const Engine::TypeRegistrar<GameFontManager, Engine::Component>
    s_manager("GameFontManager",
              [](Engine::TypeBuilder<GameFontManager>& t) { t.Field("m_FontStyle", &GameFontManager::m_FontStyle); });

} // namespace

void GameFontManager::OnEnable()
{
    m_FontStyle.onValueChanged = [this](const GameFontStyle& style) { OnFontStyleChanged(style); };
}

void GameFontManager::Start()
{
    fontText = GetComponent<Engine::Text>();
    for (Engine::Shadow* effect : GetComponents<Engine::Shadow>()) {
        // An outline is itself a kind of shadow, so the query returns both. Without this cast an
        // outline would be taken for the drop shadow. If there are several of a kind, the last one
        // is kept.
        if (auto* outline = dynamic_cast<Engine::Outline*>(effect))
            fontOutline = outline;
        else
            fontShadow = effect;
    }
    SetFontStyle();
}

void GameFontManager::OnFontStyleChanged(GameFontStyle fontStyle)
{
    // Stored first because SetFontStyle reads the style from the field, which matters when this is
    // called directly and not by the change handler.
    m_FontStyle.SetValue(fontStyle);
    SetFontStyle();
}

void GameFontManager::SetFontStyle()
{
    switch (m_FontStyle.Value()) {
    case GameFontStyle::Title:
        TitleFontStyle();
        break;
    case GameFontStyle::Text:
        TextFontStyle();
        break;
    case GameFontStyle::PhotoText:
        PhotoTextFontStyle();
        break;
    case GameFontStyle::None:
        break;
    }
}

void GameFontManager::TitleFontStyle()
{
    EnsureShadow();
    EnsureOutline();
    SetTextColor({0, 0, 0, 1});
}

void GameFontManager::TextFontStyle()
{
    if (Engine::Shadow* shadow = fontShadow.Get())
        Engine::Object::DestroyImmediate(shadow);
    // With the reference cleared, EnsureShadow adds a new shadow when a later style needs one.
    fontShadow.Reset();
    EnsureOutline();
    SetTextColor({1, 0, 0, 1});
}

void GameFontManager::PhotoTextFontStyle()
{
    // Must come first, as the next two lines use the shadow without a null check.
    EnsureShadow();
    fontShadow->SetEffectColor({0, 0, 0, 0.4f});
    fontShadow->SetEffectDistance({0, -4});
    SetTextColor({1, 52.0f / 255, 171.0f / 255, 1});
    // The other styles set no font and leave the text with the one it has.
    if (fontText)
        fontText->SetFont(Engine::Resources::Load<Engine::Font>(PhotoTextFont));
}

void GameFontManager::EnsureShadow()
{
    if (!fontShadow)
        fontShadow = GetSceneObject()->AddComponent<Engine::Shadow>();
}

void GameFontManager::EnsureOutline()
{
    if (!fontOutline)
        fontOutline = GetSceneObject()->AddComponent<Engine::Outline>();
}

void GameFontManager::SetTextColor(Engine::Color color)
{
    // There is no text before Start has run, or when the object carries none; the colour is then
    // skipped.
    if (fontText)
        fontText->SetColor(color);
}

} // namespace Quorvane
