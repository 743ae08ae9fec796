// A character's dress: the skeleton and first outfit, the cover-layer rules of each change, the
// binding of renderers to the skeleton, and the saved worn list.

#include "studio/characters/WeppRoleDress.h"

#include "tests/studio/characters/RoleTestSupport.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using Ids = std::vector<std::string>;

// Compares what a character wears with what is saved for it. The ids come back in the order in
// which the items were put on, so the expected lists check order as well as content.
class WeppRoleDressTest : public Testing::RoleTest {
protected:
    static Ids Worn(const WeppRoleEntity* role) { return role->Dress()->GetAllDressIds(); }
    Ids Saved(const std::string& key) const
    {
        const auto* saved = state->GetRoleDressItems(key);
        // The marker tells a key with no saved list apart from a key whose saved list is empty.
        return saved ? *saved : Ids{"(none)"};
    }
};

// The id list is put on from its last entry to its first. For Girl the basics are head, body, P,
// T, so a new character wears T, P, body, head.
TEST_F(WeppRoleDressTest, ACharacterWearsItsBasicItemsInReverseOrderOnItsSkeleton)
{
    WeppRoleEntity* anna = Make("Wepp", "Anna");
    ASSERT_NE(anna, nullptr);
    ASSERT_TRUE(anna->IsReady());
    EXPECT_EQ(anna->GetSceneObject()->Name(), "Anna");
    EXPECT_EQ(anna->GetTransform().Parent(), &parent->GetTransform());
    Engine::Transform* skeleton = anna->GetTransform().Find("player_0");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(anna->Dress()->RootBone(), &skeleton->GetSceneObject());
    EXPECT_THAT(Worn(anna), ElementsAre("body", "head"));
    EXPECT_THAT(Saved("Wepp|Anna"), ElementsAre("body", "head"));
    // Looks at the stored text itself, so the list must have been written out and not only be held
    // in memory.
    EXPECT_NE(StoredState("weppDressState").find(R"("Wepp|Anna":["body","head"])"), std::string::npos);

    Engine::SkinnedMeshRenderer* head = anna->Dress()->GetRenderer("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetTransform().Parent(), skeleton) << "worn renderers hang on the skeleton root";
    // Compares pointers: the renderer must use the skeleton's own bones, not those of the model it
    // was loaded with, or it would not follow the character's movement.
    EXPECT_EQ(head->Bones().at(0), anna->Dress()->GetBone("Bip01_Head"));
    EXPECT_EQ(head->RootBone(), anna->Dress()->GetBone("Bip01"));
    EXPECT_TRUE(head->UpdateWhenOffscreen());
    // Lets one step pass before looking for the model, since its destruction need not take effect
    // within the call that asks for it.
    Step();
    EXPECT_EQ(anna->GetTransform().Find("head_0"), nullptr) << "the emptied model is destroyed";
    EXPECT_EQ(skeleton->ChildCount(), 3) << "its own bone and the two renderers";
}

// D covers both the top and the pants layer, so adding it displaces T and then P. Removing it
// bares both layers, and they are filled again from the latest taken off back: P first, then T.
TEST_F(WeppRoleDressTest, ADressTakesOffTopAndPantsAndPutsThemBackWhenRemoved)
{
    WeppRoleEntity* bea = Make("Girl", "Bea");
    ASSERT_TRUE(bea->IsReady());
    EXPECT_THAT(Worn(bea), ElementsAre("T", "P", "body", "head"));
    std::vector<std::string> events;
    auto connection = bea->Dress()->OnRendererChanged().AddListener([&](Engine::SkinnedMeshRenderer* r, bool added) {
        // Records the item's name with + or -, which shows that the displaced items go before the
        // new one arrives.
        events.push_back(r->GetSceneObject()->Name() + (added ? "+" : "-"));
    });

    WeppDressItemModelSetList got;
    bea->Dress()->AddDressItem(Ids{"D"}, [&](const WeppDressItemModelSetList& sets) { got = sets; });
    // The result is read straight after the call, so the test relies on the end action having run
    // by then.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->ItemHolder()->id, "D");
    EXPECT_THAT(Worn(bea), ElementsAre("body", "head", "D"));
    // The displaced layers are remembered while D is worn, which lets its removal know what to put
    // back.
    EXPECT_THAT(bea->Dress()->DressData()->SortedLastCovers(),
                ElementsAre(Game::WeppDressCoverLayer::Top_Underwear, Game::WeppDressCoverLayer::Bottom_Pants));

    bool removed = false;
    bea->Dress()->RemoveDressItem("D", [&] { removed = true; });
    EXPECT_TRUE(removed);
    EXPECT_THAT(Worn(bea), ElementsAre("body", "head", "P", "T"));
    EXPECT_THAT(Saved("Girl|Bea"), ElementsAre("body", "head", "P", "T"));
    EXPECT_THAT(events, ElementsAre("T-", "P-", "D+", "D-", "P+", "T+"));
    EXPECT_FALSE(bea->Dress()->DressIsLoading());
}

// Each case dresses a fresh girl (wearing T, P, body, head) step by step.
struct RuleCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    // Each step is one request and may carry several ids. Ids in one request are weighed against
    // each other too: of H and H2, only H2 goes on.
    std::vector<std::pair<bool, Ids>> steps; // true adds, false removes
    Ids worn;
};

// Lets GoogleTest print the case by its name in place of a dump of its bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class WeppRoleDressRules : public WeppRoleDressTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(WeppRoleDressRules, WornSetAfterEachChange)
{
    WeppRoleEntity* role = Make("Girl", "Cat");
    ASSERT_TRUE(role->IsReady());
    for (const auto& [add, ids] : GetParam().steps) {
        // Each change must have ended before the next step is asked for, because a change asked
        // for during loading is dropped and the final list would then be wrong.
        bool ended = false;
        if (add)
            role->Dress()->AddDressItem(ids, [&](const WeppDressItemModelSetList&) { ended = true; });
        else
            role->Dress()->RemoveDressItem(ids, [&] { ended = true; });
        EXPECT_TRUE(ended);
    }
    EXPECT_THAT(Worn(role), ElementsAreArray(GetParam().worn));
    EXPECT_THAT(Saved("Girl|Cat"), ElementsAreArray(GetParam().worn));
}

// In the case with T2 and D, T is taken off first and T2 later. When D goes, the top layer gets T2
// back and not T, and it comes before P because it was displaced last.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeppRoleDressRules,
    ::testing::Values(
        RuleCase{"OnlyTheLaterOfTwoOverlappingRequestsGoesOn", {{true, {"H", "H2"}}}, {"T", "P", "body", "head", "H2"}},
        RuleCase{"TheOnlyMainHairStaysOnWhenRemoved", {{true, {"H"}}, {false, {"H"}}}, {"T", "P", "body", "head", "H"}},
        RuleCase{"ANewTopReplacesTheWornOne", {{true, {"T2"}}}, {"P", "body", "head", "T2"}},
        RuleCase{"TheLatestTakenOffOfOneLayerComesBack",
                 {{true, {"T2"}}, {true, {"D"}}, {false, {"D"}}},
                 {"body", "head", "T2", "P"}},
        RuleCase{"AnItemOfNoLayerDisplacesNothingAndStays", {{true, {"N"}}, {true, {"D"}}}, {"body", "head", "N", "D"}},
        RuleCase{"RemovingANonMainItemRefillsFromTheBasics",
                 {{true, {"D"}}, {false, {"D"}}, {true, {"D"}}, {false, {"D", "P"}}},
                 {"body", "head", "T", "P"}},
        RuleCase{"AnUnknownIdIsSkippedAndBareRegionsStillFill", {{true, {"ghost"}}}, {"T", "P", "body", "head"}},
        RuleCase{"AWornIdLoadsNothing", {{true, {"T", "P"}}}, {"T", "P", "body", "head"}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// The listener asks for further changes from inside a running one. They are neither carried out
// nor queued for later: H is not worn at the end, P still is, and neither end action has run.
TEST_F(WeppRoleDressTest, AChangeAskedWhileOneIsLoadingIsDroppedWithoutItsEndAction)
{
    WeppRoleEntity* role = Make("Girl", "Dee");
    WeppRoleDress* dress = role->Dress();
    bool innerEnded = false;
    bool innerRemoveEnded = false;
    auto connection = dress->OnRendererChanged().AddListener([&](Engine::SkinnedMeshRenderer*, bool added) {
        // Only a renderer being added is used as the moment to ask.
        if (!added)
            return;
        EXPECT_TRUE(dress->DressIsLoading());
        dress->AddDressItem(Ids{"H"}, [&](const WeppDressItemModelSetList&) { innerEnded = true; });
        dress->RemoveDressItem(Ids{"P"}, [&] { innerRemoveEnded = true; });
    });
    // A null end action is allowed.
    dress->AddDressItem(Ids{"N"}, nullptr);
    EXPECT_FALSE(innerEnded);
    EXPECT_FALSE(innerRemoveEnded);
    EXPECT_THAT(Worn(role), ElementsAre("T", "P", "body", "head", "N"));
}

TEST_F(WeppRoleDressTest, AddingOnlyWornIdsAnswersAtOnceAndLoadsNothing)
{
    // The last argument makes a character that does not record its dress, so the state must hold
    // no list for its key afterwards.
    WeppRoleEntity* role = Make("Girl", "Eve", false);
    int changes = 0;
    auto connection =
        role->Dress()->OnRendererChanged().AddListener([&](Engine::SkinnedMeshRenderer*, bool) { ++changes; });
    WeppDressItemModelSetList got;
    role->Dress()->AddDressItem(Ids{"T", "head"}, [&](const WeppDressItemModelSetList& sets) { got = sets; });
    // Items already worn are still handed to the end action, in the order asked, although no
    // renderer changes.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->ItemHolder()->id, "T");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(state->GetRoleDressItems("Girl|Eve"), nullptr) << "a character that does not record saves nothing";
}

TEST_F(WeppRoleDressTest, ASavedListDressesTheNextCharacterOfTheKey)
{
    // Has to be stored before the character is made, because the list is read when the first
    // outfit is put on.
    state->UpdateRoleDressItems("Girl|Fay", {"D", "head", "body"});
    WeppRoleEntity* role = Make("Girl", "Fay");
    ASSERT_TRUE(role->IsReady());
    EXPECT_THAT(Worn(role), ElementsAre("body", "head", "D"));
    // The list was stored as D, head, body but now reads body, head, D: dressing saved it again in
    // worn order. A key with nothing saved gets the basics.
    EXPECT_THAT(*control->GetRoleInitDressItemIds("Girl", "Fay"), ElementsAre("body", "head", "D"));
    EXPECT_THAT(*control->GetRoleInitDressItemIds("Girl", "Gia"), ElementsAre("head", "body", "P", "T"));
}

// The slot of an unknown bone stays in the list as null. Skin weights refer to bones by index, so
// dropping the slot would move Bip01 from 1 to 0 and bind vertices to the wrong bone.
TEST_F(WeppRoleDressTest, AMissingBoneIsLoggedOncePerBoneAndLeavesItsSlotEmpty)
{
    WeppRoleEntity* anna = Make("Wepp", "Anna");
    WeppDressItemModelSetList got;
    anna->Dress()->AddDressItem(Ids{"X"}, [&](const WeppDressItemModelSetList& sets) { got = sets; });
    ASSERT_EQ(got.size(), 1u);
    const std::string line = "[Anna<WeppRoleDress>]->RebindSmrBone: missing bone [b] for r";
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, line));
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 1u);
    auto* renderer = anna->Dress()->GetRenderer("r");
    ASSERT_NE(renderer, nullptr);
    EXPECT_THAT(renderer->Bones(), ElementsAre(nullptr, anna->Dress()->GetBone("Bip01")));
}

// A reset takes the item off and puts it on again, so T moves from the front of the worn list to
// its end and has a new renderer.
TEST_F(WeppRoleDressTest, ResetLoadsWornItemsAnewAndVisibilityLeavesTheBookkeeping)
{
    WeppRoleEntity* role = Make("Girl", "Gwen");
    WeppRoleDress* dress = role->Dress();
    Engine::SkinnedMeshRenderer* before = dress->GetRenderer("T");
    WeppDressItemHolder* reset = nullptr;
    dress->ResetDressItem("T", [&](WeppDressItemHolder* holder) { reset = holder; });
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->id, "T");
    EXPECT_NE(dress->GetRenderer("T"), before);
    EXPECT_THAT(Worn(role), ElementsAre("P", "body", "head", "T"));

    dress->SetDressItemsActiveByCoverLayer(Game::WeppDressCoverLayer::Top_Underwear, false);
    EXPECT_FALSE(dress->GetRenderer("T")->GetSceneObject()->ActiveSelf());
    // An id that is not worn is accepted without effect.
    dress->SetDressItemsActive("ghost", false);
    // The Dress layer spans top and pants, so it matches both P and T. T is listed although it was
    // just hidden, since hiding does not take an item off.
    EXPECT_THAT(dress->GetDressItemIdsByCoverLayer(Game::WeppDressCoverLayer::Dress), ElementsAre("P", "T"));
    EXPECT_THAT(dress->GetAllNonMainItemIds(), ElementsAre("body", "head"));
}

// A second object under a used id is refused and the first stays in place. Such objects hang on
// the character itself, not on its skeleton, and removing an id that is already gone returns
// false.
TEST_F(WeppRoleDressTest, ADressObjectIdIsTakenOnce)
{
    WeppRoleEntity* role = Make("Wepp", "Hana");
    auto* first = Engine::SceneObject::Create("first");
    auto* second = Engine::SceneObject::Create("second");
    EXPECT_TRUE(role->Dress()->AddDressObject("wand", first));
    EXPECT_FALSE(role->Dress()->AddDressObject("wand", second));
    EXPECT_EQ(role->Dress()->GetDressObject("wand"), first);
    EXPECT_EQ(first->GetTransform().Parent(), &role->GetTransform());
    EXPECT_TRUE(role->Dress()->RemoveDressObject("wand", true));
    EXPECT_FALSE(role->Dress()->RemoveDressObject("wand", true));
}

} // namespace
