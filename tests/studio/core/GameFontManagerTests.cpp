// The house text styles: what each style adds, removes and sets, applied at first run or on a
// change after the manager was enabled.

#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "studio/core/GameFontManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quorvane;
using Game::GameFontStyle;

namespace {

// A label is built with chosen effects and a style manager, and the tests count its effects and
// compare its colour. A style coming from the scene waits for the manager's first run, while one
// set after that restyles the text within the call. m_text points at the label made last, and the
// counting helpers read from it.
class GameFontManagerTest : public Testing::EngineTest {
protected:
    // A text with the effects asked for and a manager of that style, built from template data as
    // a scene gives it, and run once.
    GameFontManager* MakeManager(GameFontStyle style, bool withShadow, bool withOutline)
    {
        nlohmann::json components = nlohmann::json::array({{{"type", "Text"}}});
        if (withShadow)
            components.push_back({{"type", "Shadow"}});
        if (withOutline)
            components.push_back({{"type", "Outline"}});
        // The style is passed as a number in the component's field data, so the manager already
        // has it when it first runs and SetFontStyle is not involved.
        components.push_back({{"type", "GameFontManager"}, {"fields", {{"m_FontStyle", static_cast<int>(style)}}}});
        auto templ = std::make_shared<Engine::TemplateAsset>(
            "Label", nlohmann::json{{"name", "Label"}, {"components", components}});
        Engine::SceneObject* object = Engine::Instantiate(templ);
        m_text = object->GetComponent<Engine::Text>();
        // The first run happens in this frame; before it the style has not been applied.
        Step();
        return object->GetComponent<GameFontManager>();
    }
    // A lookup for Shadow also finds outlines, so this count is taken off there to leave the plain
    // drop shadows.
    size_t Outlines() const { return m_text->GetComponents<Engine::Outline>().size(); }
    // Drop shadows that are no outline.
    size_t Shadows() const { return m_text->GetComponents<Engine::Shadow>().size() - Outlines(); }
    // Compares with a small tolerance, since channels such as 52/255 have no exact float value.
    bool ColourIs(Engine::Color c) const
    {
        const Engine::Color t = m_text->GetColor();
        return std::abs(t.r - c.r) < 1e-6f && std::abs(t.g - c.g) < 1e-6f && std::abs(t.b - c.b) < 1e-6f &&
               std::abs(t.a - c.a) < 1e-6f;
    }

    Engine::Text* m_text = nullptr;
};

} // namespace

TEST_F(GameFontManagerTest, TheSceneStyleIsAppliedAtFirstRunAddingOnlyMissingEffects)
{
    // The outline is there in both passes and the shadow only in the second. Both must end with
    // one of each, so an effect that exists is reused rather than doubled.
    for (bool hadShadow : {false, true}) {
        GameFontManager* manager = MakeManager(GameFontStyle::Title, hadShadow, true);
        EXPECT_TRUE(ColourIs({0, 0, 0, 1}));
        EXPECT_EQ(Shadows(), 1u);
        EXPECT_EQ(Outlines(), 1u);
        EXPECT_EQ(manager->fontText.Get(), m_text);
    }
}

TEST_F(GameFontManagerTest, ChangingTheStyleAtRunTimeRestylesAtOnce)
{
    GameFontManager* manager = MakeManager(GameFontStyle::Title, false, false);

    // No Step follows: the shadow is removed, the outline added and the colour set before the call
    // returns.
    manager->SetFontStyle(GameFontStyle::Text);
    EXPECT_EQ(Shadows(), 0u);
    EXPECT_EQ(manager->fontShadow.Get(), nullptr);
    EXPECT_EQ(Outlines(), 1u);
    EXPECT_TRUE(ColourIs({1, 0, 0, 1}));
    // White serves as a marker. If setting the same style applied it again, the text would turn
    // red.
    m_text->SetColor(Engine::Color::White());
    manager->SetFontStyle(GameFontStyle::Text); // the same style again does nothing
    EXPECT_TRUE(ColourIs(Engine::Color::White()));

    manager->SetFontStyle(GameFontStyle::Title); // a new shadow, as the old one is gone
    EXPECT_EQ(Shadows(), 1u);
    EXPECT_TRUE(ColourIs({0, 0, 0, 1}));

    manager->SetFontStyle(GameFontStyle::PhotoText);
    // The shadow made for Title is kept and restyled, so the count stays at one while its alpha
    // and offset change.
    EXPECT_EQ(Shadows(), 1u);
    EXPECT_EQ(Outlines(), 1u);
    EXPECT_TRUE(ColourIs({1, 52.0f / 255, 171.0f / 255, 1}));
    EXPECT_NEAR(manager->fontShadow->EffectColor().a, 0.4f, 1e-6f);
    EXPECT_EQ(manager->fontShadow->EffectDistance(), Engine::Vector2(0, -4));
    EXPECT_EQ(m_text->GetFont()->Name(), "Chewy-Regular");

    m_text->SetColor(Engine::Color::White());
    // None applies nothing and removes nothing: the white marker and the shadow left by the
    // previous style both remain.
    manager->SetFontStyle(GameFontStyle::None);
    EXPECT_TRUE(ColourIs(Engine::Color::White()));
    EXPECT_EQ(Shadows(), 1u);
}

TEST_F(GameFontManagerTest, AStyleWrittenBeforeTheFirstEnableIsOnlyRecordedUntilTheFirstRun)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Label");
    m_text = object->AddComponent<Engine::Text>();
    // The object is switched off before the manager is added, so the manager has not been enabled
    // when the style is written.
    object->SetActive(false);
    auto* manager = object->AddComponent<GameFontManager>();
    manager->SetFontStyle(GameFontStyle::Text);
    EXPECT_EQ(Outlines(), 0u);
    const Engine::Color before = m_text->GetColor();

    object->SetActive(true);
    // Enabling alone does not restyle the text; the recorded style is applied by the first run in
    // the Step below.
    EXPECT_TRUE(ColourIs(before));
    Step();
    EXPECT_EQ(manager->FontStyle(), GameFontStyle::Text);
    EXPECT_EQ(Outlines(), 1u);
    EXPECT_TRUE(ColourIs({1, 0, 0, 1}));
}
