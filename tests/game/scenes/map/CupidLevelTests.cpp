// The cupid level panel's balloon: its sprites, number and gift marks for a place on the panel.

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/map/CupidLevel.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using Engine::SceneObject;

namespace {

// One balloon is assembled by hand and shown at different places and current levels. The asset
// loader set in SetUp answers each sprite request with an 8 by 6 sprite named by its path, so the
// name found on an image tells which sprite Show asked for. The gift marks are read from the
// active state of three child objects. The loader is shared static state, so it is set for each
// test and taken away again afterwards.
class CupidLevelTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Every sprite asked for exists, named by its path.
        Quorvane::WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            // The result travels as an untyped pointer, so a sprite handed out for another kind
            // would be read as the wrong type; other kinds get null instead.
            if (kind != typeid(Engine::Sprite))
                return nullptr;
            auto texture = std::make_shared<Engine::Texture2D>(8, 6);
            auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 8, 6));
            sprite->SetName(std::string(path));
            return sprite;
        });
        auto* object = SceneObject::Create("Level");
        m_level = object->AddComponent<CupidLevel>();
        auto* balloon = Child("Balloon");
        balloon->AddComponent<Engine::RectTransform>();
        m_level->m_balloon = balloon->AddComponent<Engine::Image>();
        m_level->m_num = Child("Num")->AddComponent<Engine::Text>();
        m_level->m_numBg = Child("NumBg")->AddComponent<Engine::Image>();
        m_level->m_pinkGift = Child("Pink");
        m_level->m_yellowGift = Child("Yellow");
        m_level->m_greenGift = Child("Green");
    }
    void TearDown() override
    {
        // The loader would otherwise stay set for whichever test runs next in the same process.
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }
    // Needs m_level to be set, which is why SetUp adds the balloon component before it makes the
    // first child.
    SceneObject* Child(const char* name)
    {
        auto* child = SceneObject::Create(name);
        child->GetTransform().SetParent(&m_level->GetTransform(), false);
        return child;
    }
    static std::string SpriteOf(const Engine::Ref<Engine::Image>& image)
    {
        // An image without a sprite gives an empty name, so a missing sprite fails the comparison
        // instead of dereferencing null.
        return image->GetSprite() ? image->GetSprite()->Name() : std::string();
    }
    std::string Gifts() const
    {
        // The order is fixed and each name ends in a space, so the expected strings must be
        // written the same way, as in "pink green ".
        std::string shown;
        if (m_level->m_pinkGift->ActiveSelf())
            shown += "pink ";
        if (m_level->m_yellowGift->ActiveSelf())
            shown += "yellow ";
        if (m_level->m_greenGift->ActiveSelf())
            shown += "green ";
        return shown;
    }

    CupidLevel* m_level = nullptr;
};

TEST_F(CupidLevelTest, ShowSetsTheBalloonNumberAndGiftsOfItsPlace)
{
    struct Case {
        int index, curLevel;
        const char* balloon;
        const char* number;
        const char* gifts;
    };
    // The number's background follows the place against the current level: 1 at level 5 is behind
    // and gets number_01, 5 at 5 gets number_02, 3 at 2 is ahead and gets number_03. The balloon
    // sprite agrees with it except at 6 at level 6, where balloon_03 goes with number_02.
    const Case cases[] = {
        {5, 5, "balloon_02", "number_02", "pink yellow "},  {1, 5, "balloon_01", "number_01", "pink green "},
        {3, 2, "balloon_03", "number_03", "pink "},         {7, 9, "balloon_01", "number_01", "yellow green "},
        {9, 1, "balloon_03", "number_03", "yellow green "}, {6, 6, "balloon_03", "number_02", "pink green "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " at level " << c.curLevel);
        // One balloon serves all the cases, so the flag set by 5 at level 5 must not carry over
        // into 1 at level 5.
        m_level->m_isCurrentLevel = false;
        m_level->Show(c.index, c.curLevel);
        EXPECT_EQ(SpriteOf(m_level->m_balloon), std::string(CupidLevel::SpriteFolder) + c.balloon);
        EXPECT_EQ(SpriteOf(m_level->m_numBg), std::string(CupidLevel::SpriteFolder) + c.number);
        EXPECT_EQ(m_level->m_num->GetText(), std::to_string(c.index));
        EXPECT_EQ(Gifts(), c.gifts);
        EXPECT_EQ(m_level->IsCurrentLevel(), c.index == c.curLevel);
    }
    ASSERT_NE(m_level->m_balloon->GetRectTransform(), nullptr);
    // The size comes from the 8 by 6 sprite of the loader, so it shows that the rectangle was
    // fitted to the sprite.
    EXPECT_EQ(m_level->m_balloon->GetRectTransform()->SizeDelta(), Engine::Vector2(8, 6)) << "native size";
}

TEST_F(CupidLevelTest, MissingElementsAreLeftAlone)
{
    // None of the image, text or gift references is assigned here, so Show has to check each one
    // before using it.
    auto* bare = SceneObject::Create("Bare")->AddComponent<CupidLevel>();
    bare->Show(4, 1);
    EXPECT_FALSE(bare->IsCurrentLevel());
    EXPECT_EQ(bare->GetNode(), nullptr);
}

} // namespace
