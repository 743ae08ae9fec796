// Sprites put into UI images by path, through the asset loader.

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSprite.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;

namespace {

// Loads sprites by path into a UI image and checks the picture and the size it gets. SetUp
// installs a loader that knows a single sprite of 40 by 20 pixels, so WeppSprite reaches it
// through WeppLoad without asset files.
class WeppSpriteTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_nail = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(40, 20));
        WeppLoad::SetAssetLoader([this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            // Type and path must both match; other requests get null, which stands for an asset
            // that cannot be loaded.
            return kind == typeid(Engine::Sprite) && path == "Nails/shape_1" ? m_nail : nullptr;
        });
        auto* go = Engine::SceneObject::Create("Icon");
        go->AddComponent<Engine::RectTransform>();
        image = go->AddComponent<Engine::Image>();
    }
    void TearDown() override
    {
        // The loader holds a pointer to this fixture and would outlive it if it were left
        // installed.
        WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }
    std::shared_ptr<Engine::Sprite> m_nail;
    Engine::Image* image = nullptr;
};

TEST_F(WeppSpriteTest, AFoundSpriteIsSetAndSizedToItsPixelsWhenAsked)
{
    WeppSprite::SetSprite(*image, "Nails/shape_1", false);
    EXPECT_EQ(image->GetSprite(), m_nail);
    // Without the flag the image keeps its own size.
    EXPECT_NE(image->GetComponent<Engine::RectTransform>()->SizeDelta(), Engine::Vector2(40, 20));
    WeppSprite::SetSpriteWithRealPath(*image, "Nails/shape_1", true);
    EXPECT_EQ(image->GetComponent<Engine::RectTransform>()->SizeDelta(), Engine::Vector2(40, 20));
}

TEST_F(WeppSpriteTest, ANameThatLoadsNothingIsLoggedAndKeepsTheOldSprite)
{
    WeppSprite::SetSprite(*image, "Nails/shape_1", false);
    // Sizing is requested too, yet a failed load must leave the sprite alone.
    WeppSprite::SetSprite(*image, "Nails/none", true);
    EXPECT_EQ(image->GetSprite(), m_nail);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "Nails/none : not sprite"));
}

} // namespace
