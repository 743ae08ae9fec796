// Copies of assets by path: scene objects from templates and independent copies of other kinds.

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;

namespace {

// Checks that WeppLoad hands out copies, never the loaded asset itself, and what it logs when
// nothing is found. The loader set in SetUp answers from one sprite and one template, and only
// when both the kind and the path match. Sprites come back as new sprites, while a request for a
// scene object is served by building one from the template.
class WeppLoadTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_sprite = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(4, 2));
        m_sprite->SetName("star");
        // One object with a single child, enough to show that the whole tree is built and not just
        // its root.
        m_templ = std::make_shared<Engine::TemplateAsset>(
            "Shop/Badge", nlohmann::json{{"name", "Badge"}, {"children", {{{"name", "Ribbon"}}}}});
        // The resource layer's loader: one sprite and one template, each under its own kind.
        WeppLoad::SetAssetLoader([this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            if (kind == typeid(Engine::Sprite) && path == "Icons/star")
                return m_sprite;
            if (kind == typeid(Engine::TemplateAsset) && path == "Shop/Badge")
                return m_templ;
            return nullptr;
        });
    }
    void TearDown() override
    {
        // The loader captures the fixture and returns its members, so it has to be removed before
        // the fixture is destroyed.
        WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }

    std::shared_ptr<Engine::Sprite> m_sprite;
    std::shared_ptr<Engine::TemplateAsset> m_templ;
};

TEST_F(WeppLoadTest, AnAssetCopyIsIndependentOfTheLoadedAsset)
{
    std::shared_ptr<Engine::Sprite> copy = WeppLoad::InstantiateOrCreateAssets<Engine::Sprite>("Icons/star");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, m_sprite);
    // The copy is shallow: it has its own name, changed below without touching the original, but
    // shares the texture.
    EXPECT_EQ(copy->GetTexture(), m_sprite->GetTexture());
    copy->SetName("copy");
    EXPECT_EQ(m_sprite->Name(), "star");

    // The loader knows this path only as a TemplateAsset, so asking for a scene object has to look
    // it up under that kind.
    Engine::SceneObject* badge = WeppLoad::InstantiateOrCreateAssets<Engine::SceneObject>("Shop/Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetTransform().Parent(), nullptr);
    // Stops the test before the next line would dereference a null child.
    ASSERT_NE(badge->GetTransform().GetChild(0), nullptr);
    EXPECT_EQ(badge->GetTransform().GetChild(0)->GetSceneObject().Name(), "Ribbon");
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
}

TEST_F(WeppLoadTest, AMissingAssetGivesNothingAndTheErrorNamesTheKindNotThePath)
{
    // A path of another kind finds nothing either: the kind is part of the look-up.
    for (std::string_view path : {"Icons/moon", "", "Shop/Badge"}) {
        // The check below compares the whole list of errors, so an entry left from the previous
        // path would fail it.
        Log().Clear();
        EXPECT_EQ(WeppLoad::InstantiateOrCreateAssets<Engine::Sprite>(path), nullptr) << path;
        EXPECT_EQ(Log().Messages(Engine::LogType::Error),
                  std::vector<std::string>{"path is error or can not find \"Sprite\" target"})
            << path;
    }
    Log().Clear();
    // The error names the kind the caller asked for, SceneObject, although the look-up itself was
    // for a template.
    EXPECT_EQ(WeppLoad::InstantiateOrCreateAssets<Engine::SceneObject>("Icons/star"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "can not find \"SceneObject\" target"));
}

} // namespace
