// The cupid level panel: balloons numbered across their groups, the current level's node, and the
// scroll area stopped when the panel opens.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/scenes/map/CupidLevelPanel.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using Engine::SceneObject;

namespace {

// Five balloons in two groups, two and then three, are built under one panel, with an empty
// reference closing the second group. The tests read the panel back as one flat list through
// GetCupidLevels, Fresh, GetNodeByCupidLevel and Show. Each balloon's own transform serves as its
// node, so comparing node pointers tells which balloon was found.
class CupidLevelPanelTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_panel = SceneObject::Create("Panel")->AddComponent<CupidLevelPanel>();
        // Two groups of two and three balloons; the second group also holds a balloon since gone.
        for (int size : {2, 3}) {
            auto* group = SceneObject::Create("Group")->AddComponent<CupidLevelUp>();
            for (int i = 0; i < size; ++i) {
                auto* level = SceneObject::Create("Level")->AddComponent<CupidLevel>();
                level->m_num = SceneObject::Create("Num")->AddComponent<Engine::Text>();
                level->m_node = &level->GetTransform();
                group->m_levels.emplace_back(level);
            }
            m_panel->m_cupidLevelupList.emplace_back(group);
        }
        // The empty entry must be passed over: the list is expected to hold 5 balloons, not 6, and
        // level 6 to have no node.
        m_panel->m_cupidLevelupList.back()->m_levels.emplace_back(nullptr);
    }

    CupidLevelPanel* m_panel = nullptr;
};

TEST_F(CupidLevelPanelTest, BalloonsAreNumberedAcrossGroupsAndTheCurrentOneIsFound)
{
    const std::vector<CupidLevel*> levels = m_panel->GetCupidLevels();
    ASSERT_EQ(levels.size(), 5u);
    // Level 4 crosses into the second group: the first holds levels 1 and 2, so 4 is the second
    // balloon there and levels[3] overall.
    EXPECT_EQ(m_panel->Fresh(4), levels[3]->GetNode());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(levels[static_cast<size_t>(i)]->m_num->GetText(), std::to_string(i + 1));
    EXPECT_TRUE(levels[3]->IsCurrentLevel());
    EXPECT_EQ(m_panel->Fresh(9), nullptr) << "a level past the panel";

    // Levels count from 1, so 0 and -1 lie below the range and 6 is one past the five balloons.
    for (int level : {0, 6, -1})
        EXPECT_EQ(m_panel->GetNodeByCupidLevel(level), nullptr) << level;
    EXPECT_EQ(m_panel->GetNodeByCupidLevel(3), levels[2]->GetNode());
}

TEST_F(CupidLevelPanelTest, ShowStopsTheScroll)
{
    auto* scroll = SceneObject::Create("Scroll")->AddComponent<Engine::ScrollRect>();
    // The scroll must be moving beforehand, or the check would pass even if Show left it alone.
    scroll->SetVelocity({0, 300});
    m_panel->m_scrollRect = scroll;
    EXPECT_EQ(m_panel->Show(2), m_panel->GetNodeByCupidLevel(2));
    EXPECT_EQ(scroll->Velocity().y, 0);
}

} // namespace
