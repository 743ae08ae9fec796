// The create-role tool on characters of the test configuration: a role built from a look, saved
// make-up by category and painted into the head's two overlay layers, appearance options, and the
// fix-ups that follow what a character wears.

#include "game/model/record/GameCreateRoleTool.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/model/record/GameGlobalData.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "tests/game/model/record/CharacterTestSupport.h"

#include <gmock/gmock.h>

using namespace Game;
using Engine::Color32;
using Quorvane::WeppMakeupCategory;
using Quorvane::WeppMakeupPaintLayer;
using Quorvane::WeppRoleEntity;
using ::testing::ElementsAre;

namespace {

// Notes each call as text, in order and without the character, so one ElementsAre can check which
// method was chosen, with which index and in what sequence.
class RecordingHairColor : public IGameHairColor {
public:
    void SetHairMaterial(WeppRoleEntity*, int index) override { calls.push_back("hair " + std::to_string(index)); }
    void SetHairMaterialInMakeUp(WeppRoleEntity*, int index) override
    {
        // Has a prefix of its own, so a tool that took this method where the plain one is expected
        // would give "makeup hair 8" and not "hair 8".
        calls.push_back("makeup hair " + std::to_string(index));
    }
    void SetBeardMaterial(WeppRoleEntity*, int index) override { calls.push_back("beard " + std::to_string(index)); }
    void SetMoustacheMaterial(WeppRoleEntity*, int index) override
    {
        calls.push_back("moustache " + std::to_string(index));
    }
    std::vector<std::string> calls;
};

// Half the picture in one colour, the other half transparent.
std::shared_ptr<Engine::Texture2D> Half(bool left, Color32 color)
{
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    // Everything starts transparent and half is then coloured. With left true columns 0 and 1 are
    // filled, with left false columns 2 and 3, so two such pictures cover the whole without
    // overlapping.
    std::vector<Color32> pixels(16, Color32(0, 0, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if ((x < 2) == left)
                pixels[static_cast<size_t>(y * 4 + x)] = color;
    texture->SetPixels32(pixels);
    return texture;
}

Color32 PixelOf(const std::shared_ptr<Engine::Texture>& texture, int x, int y)
{
    auto picture = std::dynamic_pointer_cast<Engine::Texture2D>(texture);
    // A missing texture, or one that is no Texture2D, reads as transparent black. A test for alpha
    // 0 therefore does not prove that a picture exists, and needs a separate check on the texture.
    return picture ? Color32(picture->GetPixel(x, y)) : Color32(0, 0, 0, 0);
}

class GameCreateRoleToolTest : public Testing::CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        tool = GameCreateRoleTool::Instance();
        // The tool is a shared instance, so its role control and make-up data are set anew for
        // each test, after the base set-up has made the control.
        tool->_roleControl = control;
        makeup = std::make_shared<Testing::TestMakeupData>();
        tool->_makeupData = makeup;
        GameCreateRoleTool::HairColor = &hairColor;
    }
    void TearDown() override
    {
        // The static pointer refers to a member of this fixture and would dangle once the fixture
        // is destroyed.
        GameCreateRoleTool::HairColor = nullptr;
        CharacterTest::TearDown();
    }

    // Anna wearing the face items, her head with the two overlay layers.
    WeppRoleEntity* Anna(std::vector<std::string> more = {})
    {
        WeppRoleEntity* anna = Make("Wepp", "Anna", false);
        // The face items go first because the body's eye, brow and lash renderers are named after
        // theirs. Without them GetRenderer would have no such parts to find.
        std::vector<std::string> ids{"eyeball", "brow", "lash"};
        ids.insert(ids.end(), more.begin(), more.end());
        anna->Dress()->AddDressItem(ids, Quorvane::WeppRoleDress::AddListAction{});
        // Set after dressing. The two overlay properties start with separate transparent textures,
        // so painting one layer can be told from painting the other.
        Head(anna)->SetSharedMaterial(MaterialOf("head", {"_MainTex", "_LayerTex1", "_LayerTex2"}));
        return anna;
    }
    static Engine::SkinnedMeshRenderer* Head(WeppRoleEntity* entity)
    {
        return entity->Body()->GetRenderer(WeppRoleRendererID::Head);
    }

    GameCreateRoleTool* tool = nullptr;
    std::shared_ptr<Testing::TestMakeupData> makeup;
    RecordingHairColor hairColor;
};

TEST_F(GameCreateRoleToolTest, TheToolIsOnePersistentComponentOfItsOwnObject)
{
    // SetUp has already asked for the instance, so this call must find that component and not
    // create a second one.
    EXPECT_EQ(GameCreateRoleTool::Instance(), tool);
    EXPECT_EQ(tool->GetSceneObject()->Name(), "GameCreateRoleTool");
    EXPECT_EQ(tool->GetSceneObject()->GetScene(), Runtime().PersistentScene());
}

TEST_F(GameCreateRoleToolTest, SavedLipstickAndBlushPaintTheFirstOverlayThroughOneKitAndEyeShadowTheSecond)
{
    // Lipstick and blush name different paint layers, Head_Layer1 and Head, but share one picture
    // as its canvas layers 0 and 1. Eye shadow also uses canvas layer 0, which does not collide
    // because it belongs to the other overlay.
    makeup->Add(WeppMakeupCategory::Lipstick, WeppMakeupPaintLayer::Head_Layer1, 0);
    makeup->Add(WeppMakeupCategory::Cheek, WeppMakeupPaintLayer::Head, 1);
    makeup->Add(WeppMakeupCategory::Eyeshadow, WeppMakeupPaintLayer::Head_Layer2, 0);
    makeup->AddItem(WeppMakeupCategory::Lipstick, 3, "makeup/lipstick");
    makeup->AddItem(WeppMakeupCategory::Cheek, 1, "makeup/blush");
    makeup->AddItem(WeppMakeupCategory::Eyeshadow, 2, "makeup/shadow");
    textures["makeup/lipstick"] = Half(true, {255, 0, 0, 255});
    textures["makeup/blush"] = Half(false, {0, 0, 255, 255});
    textures["makeup/shadow"] = Testing::Solid(4, 4, {0, 255, 0, 255});
    WeppRoleEntity* anna = Anna();
    // The material is fetched before the pass and read afterwards, so the paint has to arrive in
    // this very material.
    auto material = Head(anna)->GetMaterial();

    tool->SetAllMakeupData(
        anna, {{WeppMakeupCategory::Lipstick, 3}, {WeppMakeupCategory::Cheek, 1}, {WeppMakeupCategory::Eyeshadow, 2}});
    auto first = material->GetTexture("_LayerTex1");
    auto second = material->GetTexture("_LayerTex2");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 512);
    // The 4 by 4 sources are stretched over a picture 512 wide, whose halves meet at x 256. So x
    // 100 lies in the red left half and x 400 in the blue right half. Finding both colours shows
    // that the blush did not wipe out the lipstick.
    EXPECT_EQ(PixelOf(first, 100, 256), Color32(255, 0, 0, 255)) << "the lipstick";
    EXPECT_EQ(PixelOf(first, 400, 256), Color32(0, 0, 255, 255)) << "the blush, in the same picture";
    EXPECT_EQ(PixelOf(second, 100, 256), Color32(0, 255, 0, 255));
    EXPECT_EQ(PixelOf(second, 400, 256), Color32(0, 255, 0, 255));
    EXPECT_EQ(tool->PaintKit(false), nullptr) << "the kits are forgotten after the pass";
    EXPECT_EQ(tool->PaintKit(true), nullptr);

    // The pointer is compared, not the pixels, so even an equal picture made anew would fail.
    tool->SetAllMakeupData(anna, {});
    EXPECT_EQ(material->GetTexture("_LayerTex1"), first) << "an empty list leaves the face untouched";
}

TEST_F(GameCreateRoleToolTest, SavedMakeupIsAppliedByItsCategory)
{
    // With -1 there is no brush data: these categories change the renderer's main texture directly
    // instead of going through a canvas.
    makeup->Add(WeppMakeupCategory::Eyebrow, WeppMakeupPaintLayer::EyeBrow, -1);
    makeup->Add(WeppMakeupCategory::Eyecolor, WeppMakeupPaintLayer::Eye, -1);
    makeup->AddItem(WeppMakeupCategory::Eyebrow, 3, "makeup/brow3");
    makeup->AddItem(WeppMakeupCategory::Eyecolor, 1, "makeup/eye1");
    textures["makeup/brow3"] = Testing::Solid(2, 2, {40, 20, 10, 255});
    textures["makeup/eye1"] = Testing::Solid(2, 2, {0, 90, 200, 255});
    WeppRoleEntity* anna = Anna();
    auto* body = anna->Body();
    // Brow and eye each get their own material without textures, so a main texture found later was
    // put there by the pass.
    body->GetRenderer(WeppRoleRendererID::EyeBrow)->SetSharedMaterial(MaterialOf("brow"));
    body->GetRenderer(WeppRoleRendererID::EyeBall)->SetSharedMaterial(MaterialOf("eye"));

    // Seven entries take three routes. Brow and eye colour change textures, the four hair and
    // beard colours reach the recorder in list order, and skin colour calls nothing. None of the
    // last five has category data in this test, so the tool must sort them out before looking for
    // any, or it would log an error.
    tool->SetAllMakeupData(anna, {{WeppMakeupCategory::Eyebrow, 3},
                                  {WeppMakeupCategory::Eyecolor, 1},
                                  {WeppMakeupCategory::GirlHairColor, 8},
                                  {WeppMakeupCategory::GirlSkinColor, 2},
                                  {WeppMakeupCategory::BoyBeardColor, 5},
                                  {WeppMakeupCategory::BoyMoustacheColor, 6},
                                  {WeppMakeupCategory::BoyHairColor, 7}});
    EXPECT_EQ(body->GetRenderer(WeppRoleRendererID::EyeBrow)->SharedMaterial()->MainTexture(),
              textures["makeup/brow3"]);
    EXPECT_EQ(body->GetRenderer(WeppRoleRendererID::EyeBall)->SharedMaterial()->MainTexture(), textures["makeup/eye1"]);
    EXPECT_THAT(hairColor.calls, ElementsAre("hair 8", "beard 5", "moustache 6", "hair 7"));
    EXPECT_FALSE(Log().Contains(Engine::LogType::Error, "GameCreateRoleTool"))
        << "skin colour is left to the appearance options";
}

TEST_F(GameCreateRoleToolTest, MakeupWithoutItsDataIsLoggedAndSkipped)
{
    // Lipstick has its category but no items, while Painting has neither, so the two entries in
    // the list below stop at different points: the first with an error, the second with a warning.
    makeup->Add(WeppMakeupCategory::Lipstick, WeppMakeupPaintLayer::Head_Layer1, 0);
    WeppRoleEntity* anna = Anna();
    auto material = Head(anna)->GetMaterial();
    const auto before = material->GetTexture("_LayerTex1");

    // The index is padded to three digits in the message, so lipstick 9 appears as Lipstick_009.
    // Painting comes first, which also shows that a missing category does not end the pass for
    // those after it.
    tool->SetAllMakeupData(anna, {{WeppMakeupCategory::Painting, 1}, {WeppMakeupCategory::Lipstick, 9}});
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "GameCreateRoleTool->MakeupPaintTextures: category data of [Painting] NOT exists!"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning,
                               "GameCreateRoleTool->MakeupPaintTextures: item [Lipstick_009] NOT exists!"));
    auto layer = material->GetTexture("_LayerTex1");
    // The pass replaces the overlay before it finds that the item is missing, so the material
    // holds a new but empty picture.
    ASSERT_NE(layer, before) << "the kit was made on the layer";
    EXPECT_EQ(PixelOf(layer, 256, 256).a, 0) << "but nothing was painted in white";
}

TEST_F(GameCreateRoleToolTest, ARoleBuiltFromALookWearsItsOutfitAndThenItsMakeupAndAppearance)
{
    makeup->Add(WeppMakeupCategory::Eyebrow, WeppMakeupPaintLayer::EyeBrow, -1);
    makeup->AddItem(WeppMakeupCategory::Eyebrow, 3, "makeup/brow3");
    textures["makeup/brow3"] = Testing::Solid(2, 2, {40, 20, 10, 255});
    // The path is asked from the same helper that knows the category's naming, so the texture is
    // registered under the name the tool will load, and the test does not repeat the naming rule.
    const std::string eyePath = HomeCategoryExtend::GetTexturePath(HomeCategory::Girl_EyeTexture, 0);
    textures[eyePath] = Testing::Solid(2, 2, {0, 90, 200, 255});
    GameRoleDB look(GameRoleID::Wepp, "Anna");
    // The eyeball and brow items are needed for the checks on the EyeBall and EyeBrow renderers
    // further down; lashes are left out because nothing here reads them.
    look.dressupData = {"eyeball", "brow", "girl_hair_001"};
    look.makeupData = {{WeppMakeupCategory::Eyebrow, 3}};
    // No asset is registered for skin colour 99, and the build must still return a character with
    // her eye texture in place.
    look.homeData = {{HomeCategory::Girl_EyeTexture, 0}, {HomeCategory::Girl_SkinColor, 99}};

    WeppRoleEntity* anna = tool->CreateRoleEntity(&parent->GetTransform(), look, true);
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->GetSceneObject()->Name(), "Anna");
    // The record key joins role and name with a bar, here Wepp and Anna.
    EXPECT_EQ(anna->DressRecordKey(), "Wepp|Anna");
    EXPECT_TRUE(anna->Dress()->ItemIsDressed("girl_hair_001"));
    EXPECT_EQ(anna->Body()->GetRenderer(WeppRoleRendererID::EyeBrow)->SharedMaterial()->MainTexture(),
              textures["makeup/brow3"]);
    EXPECT_EQ(anna->Body()->GetRenderer(WeppRoleRendererID::EyeBall)->SharedMaterial()->MainTexture(),
              textures[eyePath]);

    Engine::Object::Destroy(anna->GetSceneObject());
    // A frame is run after the destruction, before the tool is used again.
    Step();
    // The argument also clears the variable, so the tool receives null and not a pointer to the
    // destroyed character. The next call passes null to the single-option method as well.
    tool->SetRoleEntity(anna = nullptr, look);
    tool->SetHomeData(nullptr, HomeCategory::EyeSize, 1);
    EXPECT_FALSE(Log().Contains(Engine::LogType::Exception, "")) << "a gone character is left alone";
}

TEST_F(GameCreateRoleToolTest, EyeSizeShapesTheHeadAndTheEyesFromTheirFirstShape)
{
    WeppRoleEntity* anna = Anna();
    auto* body = anna->Body();
    // The head needs many shapes because its eye sizes begin at an offset, and start + 2 has to be
    // below 24. The eye, brow and lash meshes hold six shapes counted from 0.
    Shaped(Head(anna), 24);
    for (auto id : {WeppRoleRendererID::EyeBall, WeppRoleRendererID::EyeBrow, WeppRoleRendererID::Eyelash})
        Shaped(body->GetRenderer(id), 6);

    tool->SetHomeData(anna, HomeCategory::EyeSize, 2);
    const int start = HomeCategoryExtend::ItemStartIndex(HomeCategory::EyeSize);
    // One option gives two indices: size 2 sets shape start + 2 on the head but shape 2 on the
    // three eye parts. Shape 0 is checked as well, so switching on every shape would not pass.
    EXPECT_EQ(Head(anna)->GetBlendShapeWeight(start + 2), 100);
    for (auto id : {WeppRoleRendererID::EyeBall, WeppRoleRendererID::EyeBrow, WeppRoleRendererID::Eyelash}) {
        EXPECT_EQ(body->GetRenderer(id)->GetBlendShapeWeight(2), 100);
        EXPECT_EQ(body->GetRenderer(id)->GetBlendShapeWeight(0), 0);
    }
}

TEST_F(GameCreateRoleToolTest, HairIsPressedUnderAWornHatAndTheMakeupSceneKeepsTheLastHatState)
{
    auto global = std::make_shared<GameGlobalData>();
    // The test hands in its own global data, so that it can move the tool from scene to scene
    // without loading any.
    tool->_gameGlobalData = global;
    WeppRoleEntity* anna = Anna({"girl_hair_001", "girl_hat_001"});
    Engine::SkinnedMeshRenderer* hair = RendererOf(anna, "girl_hair_001");
    // The single shape, index 0, is the pressed form: weight 100 under a hat, 0 without one.
    Shaped(hair, 1);

    tool->SetHairMorph(anna);
    EXPECT_EQ(hair->GetBlendShapeWeight(0), 100);
    global->SetCurSceneID(WeppSceneID::Makeup);
    // The hat is still worn here. In the make-up scene the state set by this call decides, so the
    // hair is released although the dress has not changed.
    tool->SetHatActive(anna, false);
    tool->SetHairMorph(anna);
    EXPECT_EQ(hair->GetBlendShapeWeight(0), 0) << "the hat is off while the face is worked on";
    // This time no SetHairMorph follows: setting the hat state must update the hair by itself.
    tool->SetHatActive(anna, true);
    EXPECT_EQ(hair->GetBlendShapeWeight(0), 100);

    global->SetCurSceneID(WeppSceneID::Hair);
    // The kept state is still true from the call above, but the hat is really taken off. The
    // weight falling to 0 therefore shows that outside the make-up scene the worn items count.
    anna->Dress()->RemoveDressItem("girl_hat_001", nullptr);
    tool->SetHairMorph(anna);
    EXPECT_EQ(hair->GetBlendShapeWeight(0), 0) << "the hair salon is no make-up scene";
    tool->SetHatActive(Make("Wepp", "Bald", false), true);
    EXPECT_TRUE(tool->HatActive()) << "no hair worn: the state is kept and nothing else happens";
}

TEST_F(GameCreateRoleToolTest, NecklacesFollowTheTopAndGlassesCanBeHidden)
{
    WeppRoleEntity* anna = Anna({"girl_necklace_001", "girl_glasses_001"});
    Engine::SkinnedMeshRenderer* necklace = RendererOf(anna, "girl_necklace_001");
    Shaped(necklace, 1);

    // No top is worn yet, so the necklace keeps its basic form.
    tool->SetNecklaceMorph(anna);
    EXPECT_EQ(necklace->GetBlendShapeWeight(0), 0);
    anna->Dress()->AddDressItem("girl_top_001", nullptr);
    // The shape is worked out when this method is called, so it is called again after the top has
    // been put on, and the weight goes from 0 to 100.
    tool->SetNecklaceMorph(anna);
    EXPECT_EQ(necklace->GetBlendShapeWeight(0), 100);

    tool->SetGlassesActive(anna, false);
    // Hiding differs from taking off: the item must still be found in the dress, since it is
    // dereferenced here, and can be shown again later.
    EXPECT_FALSE(anna->Dress()->GetDressItem("girl_glasses_001")->IsActive());
    tool->SetGlassesActive(anna, true);
    EXPECT_TRUE(anna->Dress()->GetDressItem("girl_glasses_001")->IsActive());
}

TEST_F(GameCreateRoleToolTest, TheCupidsBodyHidesUnderItsSixthSuitAndItsBrowsTakeTheHairColour)
{
    WeppRoleEntity* cupid = Make("Cupid", "Cupid", false);
    cupid->Dress()->AddDressItem({"cupid_suit_006", "cupid_hair_003", "cupid_eyebrow"},
                                 Quorvane::WeppRoleDress::AddListAction{});
    // The name matters, as the tool treats a hair material with such a name differently from the
    // one called plain below.
    auto hair = MaterialOf("cupid_hair_color_004");
    hair->SetColor("_Hue", {0.2f, 0.4f, 0.6f, 1});
    RendererOf(cupid, "cupid_hair_003")->SetSharedMaterial(hair);
    RendererOf(cupid, "cupid_eyebrow")->SetSharedMaterial(MaterialOf("brow"));

    GameCreateRoleTool::SetCupidBrowEffect(cupid);
    EXPECT_FALSE(cupid->Dress()->GetDressItem("body")->IsActive());
    // Kept for both halves of the test. The second call has to write into this same material for
    // the last check to see it.
    auto brow = RendererOf(cupid, "cupid_eyebrow")->SharedMaterial();
    EXPECT_EQ(brow->GetColor("_Hue"), Engine::Color(0.2f, 0.4f, 0.6f, 1));
    // The test sets neither of these two values. For the named hair colour, the hue is copied from
    // the hair while the ratio is 0.15 and not the hair's own.
    EXPECT_FLOAT_EQ(brow->GetFloat("_SaturRatio"), 0.15f);
    EXPECT_FLOAT_EQ(brow->GetFloat("_LightMax"), 2);

    // Renaming the worn hair's material is enough to change the case: the ratio 0.7 set on the
    // hair must now reach the brows in place of 0.15.
    RendererOf(cupid, "cupid_hair_003")->GetMaterial()->SetName("plain");
    RendererOf(cupid, "cupid_hair_003")->GetMaterial()->SetFloat("_SaturRatio", 0.7f);
    cupid->Dress()->RemoveDressItem("cupid_suit_006", nullptr);
    // Another suit replaces the sixth, so the body returning shows that hiding depends on that one
    // suit and not on wearing any.
    cupid->Dress()->AddDressItem("cupid_suit_001", nullptr);
    GameCreateRoleTool::SetCupidBrowEffect(cupid);
    EXPECT_TRUE(cupid->Dress()->GetDressItem("body")->IsActive());
    EXPECT_FLOAT_EQ(brow->GetFloat("_SaturRatio"), 0.7f) << "copied from a hair of another colour";
}

// Needs no characters or make-up, so it builds on the plain engine fixture.
class GameSetUISizeTest : public Testing::EngineTest {};

TEST_F(GameSetUISizeTest, AnElementTakesTheCanvasWidthOrHeightAsAsked)
{
    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
    auto* canvasRect = canvasObject->AddComponent<Engine::RectTransform>();
    canvasRect->SetSizeDelta({800, 600});
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    const std::pair<bool, bool> cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& [width, height] : cases) {
        Engine::SceneObject* element = Engine::SceneObject::Create("Panel");
        // The element stays inactive until the flags and the canvas are set, because the component
        // does its sizing as the element becomes active. Added to an active element, it would
        // start before it had a canvas.
        element->SetActive(false);
        auto* rect = element->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({100, 50});
        auto* size = element->AddComponent<GameSetUISize>();
        size->m_Width = width;
        size->m_Height = height;
        size->m_Canvas = canvas;
        element->SetActive(true);
        // A side that is not asked for keeps its size. On the 800 by 600 canvas, a panel of 100 by
        // 50 becomes 800 by 50 with width alone, 100 by 600 with height alone, and stays as it was
        // with neither. The flags are printed on failure, so 10 means width alone.
        EXPECT_EQ(rect->GetRect().width, width ? 800 : 100) << width << height;
        EXPECT_EQ(rect->GetRect().height, height ? 600 : 50) << width << height;
    }
}

} // namespace
