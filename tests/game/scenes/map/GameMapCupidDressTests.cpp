// The map cupid's dressing from the dress panel over a small dress configuration: the suits that
// bring their own wings and hair, and the quiver that shows with a bow-like weapon.

#include "game/model/record/GameGlobalData.h"
#include "game/scenes/map/GameMapSceneManager.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

const char* const CupidItems[] = {
    "cupid_suit_006",   "cupid_wings_006",  "cupid_suit_007",   "cupid_wings_007",     "cupid_hair_007",
    "cupid_weapon_001", "cupid_weapon_006", "cupid_weapon_003", "cupid_weapon_quiver", "cupid_weapon_telescope"};

class GameMapCupidDressTest : public Testing::RoleTest {
protected:
    // Each cupid item in a category of its own ("cfg/c0" ...), so that none takes another off.
    std::map<std::string, std::string> Files() const override
    {
        std::map<std::string, std::string> files = Testing::RoleFiles();
        std::string holders;
        int n = 0;
        for (const char* id : CupidItems) {
            const std::string item = id;
            std::string category = std::to_string(n++);
            category.insert(category.begin(), 'c'); // not "c" + ...: g++ 12 warns falsely on it in release
            const std::string config = "cfg/" + category;
            files[config + ".json"] = Testing::Category(category, false, "", Testing::Item(item, item));
            files["role/" + item + ".prefab"] = Testing::Model(item, item, {"Bip01/Bip01_Spine"});
            holders += R"(, {"assetPath": ")" + config + R"(.json"})";
        }
        std::string& global = files["cfg/global.json"];
        const std::string prop = R"({"assetPath": "cfg/prop.json"})";
        global.insert(global.find(prop) + prop.size(), holders);
        return files;
    }
    void SetUp() override
    {
        RoleTest::SetUp();
        m_global->Init();
        m_scene = Engine::SceneObject::Create("Map")->AddComponent<GameMapSceneManager>();
        m_scene->gameGlobalData = m_global;
        m_scene->roleControl = control;
        Step(); // the scene's start makes the cupid with its props
        ASSERT_NE(m_scene->CupidRole(), nullptr);
    }
    void Click(bool worn, const std::string& id)
    {
        m_scene->OnClickItemAction(worn, id);
        Step(30);
    }
    bool Wears(const std::string& id) const { return m_scene->OnCheckItemDressed(id); }

    std::shared_ptr<GameGlobalData> m_global = std::make_shared<GameGlobalData>();
    GameMapSceneManager* m_scene = nullptr;
};

TEST_F(GameMapCupidDressTest, TheTwoSuitsBringTheirWingsAndHairAndLeaveAlone)
{
    Click(false, "cupid_suit_007");
    EXPECT_TRUE(Wears("cupid_suit_007"));
    EXPECT_TRUE(Wears("cupid_wings_007"));
    EXPECT_TRUE(Wears("cupid_hair_007"));
    Click(true, "cupid_suit_007");
    EXPECT_FALSE(Wears("cupid_suit_007"));
    EXPECT_TRUE(Wears("cupid_wings_007"));
    EXPECT_TRUE(Wears("cupid_hair_007"));

    Click(false, "cupid_suit_006");
    EXPECT_TRUE(Wears("cupid_wings_006"));
    // Any other item comes alone.
    const size_t worn = m_scene->CupidRole()->Dress()->GetAllDressIds().size();
    Click(false, "cupid_weapon_003");
    EXPECT_EQ(m_scene->CupidRole()->Dress()->GetAllDressIds().size(), worn + 1);
}

TEST_F(GameMapCupidDressTest, TheQuiverShowsExactlyWhileABowLikeWeaponIsWorn)
{
    ASSERT_NE(m_scene->m_arrowPocket, nullptr);
    ASSERT_NE(m_scene->m_modelSet, nullptr);
    EXPECT_FALSE(m_scene->m_arrowPocket->IsActive());
    EXPECT_FALSE(m_scene->m_modelSet->IsActive()) << "the telescope waits for its pose";

    Click(false, "cupid_weapon_006");
    EXPECT_TRUE(m_scene->m_arrowPocket->IsActive());
    Click(false, "cupid_weapon_001");
    Click(true, "cupid_weapon_006");
    EXPECT_TRUE(m_scene->m_arrowPocket->IsActive()) << "one listed weapon is still worn";
    Click(false, "cupid_weapon_003");
    Click(true, "cupid_weapon_001");
    EXPECT_FALSE(m_scene->m_arrowPocket->IsActive()) << "the weapon left is not bow-like";
}

} // namespace
