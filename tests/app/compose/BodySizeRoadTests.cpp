// The body sizes the dating scenes give their couples, on the shipped characters: the girl and the
// boy in each of their clothes that take a body size (tops, bottoms, dresses, socks) carry the
// blend shape every size asks for, on the body and on the clothes alike.

#include "game/model/record/GameRoleDB.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppAssetConfigHolder.h"
#include "studio/resources/WeppAssetControl.h"
#include "studio/resources/WeppDressHolders.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace Game;

namespace {

class BodySizeRoadTest : public Testing::GameRoadTest {};

TEST_F(BodySizeRoadTest, EveryBodySizeFindsItsShapeOnTheBodyAndEveryClothItTakes)
{
    StartGame();
    auto control = Quorvane::WeppRoot::GetInstance<Quorvane::WeppRoleControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->assetControl.Get(), nullptr);
    const auto config = control->assetControl->ConfigHolder();
    ASSERT_NE(config, nullptr);
    const WeppDressCoverLayer sized[] = {WeppDressCoverLayer::Top_Underwear, WeppDressCoverLayer::Bottom_Pants,
                                         WeppDressCoverLayer::Dress, WeppDressCoverLayer::Bottom_Stocking};
    auto* stage = Engine::SceneObject::Create("Stage");
    struct Role {
        const char* id;
        bool girl;
        const char* prefix; // of its categories
    };
    for (const Role& role : {Role{"Wepp", true, "girl_"}, Role{"Mark", false, "boy_"}}) {
        SCOPED_TRACE(role.id);
        Quorvane::WeppRoleEntity* character =
            control->CreateTempRole(role.id, std::string("Sized ") + role.id, &stage->GetTransform(), false);
        for (int i = 0; i < 60 && character && !character->IsReady(); ++i)
            Step();
        ASSERT_TRUE(character && character->IsReady());
        int worn = 0;
        for (const auto& [categoryId, category] : config->CategoryHolderDic()) {
            if (!category || !categoryId.starts_with(role.prefix) ||
                std::find(std::begin(sized), std::end(sized), category->CoverLayer()) == std::end(sized))
                continue;
            for (const auto& item : category->itemHolders) {
                if (!item)
                    continue;
                SCOPED_TRACE(item->id);
                bool done = false;
                character->Dress()->AddDressItem(item->id, [&done](const auto&) { done = true; });
                for (int i = 0; i < 60 && !done; ++i)
                    Step();
                ASSERT_TRUE(done);
                ASSERT_TRUE(character->Dress()->ItemIsDressed(item->id));
                ++worn;
                Log().Clear();
                for (RoleBodySize size : {RoleBodySize::None, RoleBodySize::Size1, RoleBodySize::Size2})
                    GameRoleDB::SetRoleBodySize(role.girl, character, size);
                EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
            }
        }
        // Tops, bottoms and more for each character.
        EXPECT_GE(worn, 6);
    }
}

} // namespace
