// The clear button: what a click sends for painted and worn categories, the face area of each
// category, its template; and the clear tool's look-up of tagged colliders under a finger.

#include "game/scenes/makeup/MakeupClearButton.h"
#include "game/scenes/makeup/MakeupClearTags.h"

#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Game;
using Quorvane::WeppMakeupCategory;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Checks the clear button by the signals it sends, and the clear tool by casting into a small
// scene of tagged boxes. SetData gives the button a category and the face area that goes with it;
// a click then sends either the area followed by a clear request, or a single dress request for
// things that are worn. The same area tags sit on the colliders, where the tool looks for the
// nearest one matching the requested area.
class MakeupClearButtonTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        button = Engine::SceneObject::Create("Clear")->AddComponent<MakeupClearButton>();
        // There is no context here to supply the signals, so they are assigned by hand.
        button->_cleanItemSignal = std::make_shared<MakeupCleanItemSignal>();
        button->_cleanDressItemSignal = std::make_shared<MakeupCleanDressItemSignal>();
        button->makeupClearSignal = std::make_shared<Quorvane::MakeupClearSignal>();
        // The listeners write to one list, so a test can see that the area is named before the
        // clear is requested.
        button->_cleanItemSignal->AddListener([this](MakeupClearTag tag) { sent.push_back("area " + ToString(tag)); });
        button->makeupClearSignal->AddListener(
            [this](WeppMakeupCategory c) { sent.push_back("clear " + Quorvane::ToString(c)); });
        button->_cleanDressItemSignal->AddListener(
            [this](WeppMakeupCategory c) { sent.push_back("dress " + Quorvane::ToString(c)); });
        Step();
    }
    // Starts from an empty list and returns a copy, so results from one category do not run into
    // the next.
    std::vector<std::string> Click(WeppMakeupCategory category)
    {
        sent.clear();
        button->SetData(category);
        button->OnClick();
        return sent;
    }

    MakeupClearButton* button = nullptr;
    std::vector<std::string> sent;
};

TEST_F(MakeupClearButtonTest, APaintedCategoryNamesItsAreaThenAsksForTheClearAWornOneOnlyForTheDressClear)
{
    // The boy's eyebrow is cleaned over the whole face, although the girl's Eyebrow belongs to the
    // eye area. Hair colour counts as worn, so it takes the dress signal.
    const std::pair<WeppMakeupCategory, std::vector<std::string>> cases[] = {
        {WeppMakeupCategory::Lipstick, {"area Mouth", "clear Lipstick"}},
        {WeppMakeupCategory::Painting, {"area face", "clear Painting"}},
        {WeppMakeupCategory::Eyeline, {"area Eye", "clear Eyeline"}},
        {WeppMakeupCategory::Cheek, {"area Cheek", "clear Cheek"}},
        {WeppMakeupCategory::Painting_Boy, {"area face", "clear Painting_Boy"}},
        {WeppMakeupCategory::boy_eyebrow, {"area face", "clear boy_eyebrow"}},
        {WeppMakeupCategory::Beards, {"dress Beards"}},
        {WeppMakeupCategory::Hair, {"dress Hair"}},
        {WeppMakeupCategory::boy_earring, {"dress boy_earring"}},
        {WeppMakeupCategory::GirlHairColor, {"dress GirlHairColor"}},
        {WeppMakeupCategory::GirlEarring, {"dress GirlEarring"}},
    };
    for (const auto& [category, expected] : cases)
        EXPECT_THAT(Click(category), ElementsAreArray(expected)) << Quorvane::ToString(category);
}

TEST_F(MakeupClearButtonTest, InitTagSetsOnlyTheAreaAndAClickStillReportsTheButton)
{
    int clicks = 0;
    button->OnClickEvent.Subscribe([&clicks](Quorvane::WeppUINormalButton*) { ++clicks; });
    button->SetData(WeppMakeupCategory::Lipgloss);
    // After SetData has chosen the mouth for Lipgloss, InitTag replaces the area alone. The click
    // then sends the eye area with the Lipgloss category.
    button->InitTag(WeppMakeupCategory::Eyebrow);
    EXPECT_EQ(button->CurCategory, WeppMakeupCategory::Lipgloss);
    EXPECT_EQ(button->m_ClearTag, MakeupClearTag::Eye);
    sent.clear();
    button->OnClick();
    EXPECT_THAT(sent, ElementsAre("area Eye", "clear Lipgloss"));
    EXPECT_EQ(clicks, 1);

    // The two signals a painted category uses are taken away, and the click must still reach
    // OnClickEvent.
    button->_cleanItemSignal.reset();
    button->makeupClearSignal.reset();
    button->OnClick();
    EXPECT_EQ(clicks, 2) << "missing signals are skipped";
}

TEST_F(MakeupClearButtonTest, TheButtonComesFromItsTemplateUnderTheParent)
{
    Engine::SceneObject* parent = Engine::SceneObject::Create("Bar");
    MakeupClearButton* made = MakeupClearButton::CreateClearButton(&parent->GetTransform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTransform().Parent(), &parent->GetTransform());
    // The suffix shows that the button is a copy made from the template and not an object built in
    // code.
    EXPECT_EQ(made->GetSceneObject()->Name(), "makeup_item_clear(Clone)");
    EXPECT_FALSE(Log().Contains(Engine::LogType::Error, "makeup_item_clear"));
}

// Places the main camera at z -10, looking towards the boxes, which Face puts on its axis. A
// larger z is therefore farther from the camera: a box at 2 is met before one at 5.
class MakeupClearToolTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>();
        cameraObject->GetTransform().SetPosition({0, 0, -10});
    }
    // A tagged box on the camera's axis, `z` units out.
    void Face(const char* name, MakeupClearTag area, float z)
    {
        Engine::SceneObject* go = Engine::SceneObject::Create(name);
        go->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 0.5f});
        go->AddComponent<MakeupClearColliderTag>()->tag = area;
        go->GetTransform().SetPosition({0, 0, z});
    }
    // The point is in screen pixels. The cast comes before the division, so an odd width keeps its
    // half pixel.
    static Engine::Vector3 Centre()
    {
        return {static_cast<float>(Engine::Screen::Width()) / 2, static_cast<float>(Engine::Screen::Height()) / 2, 0};
    }
};

TEST_F(MakeupClearToolTest, TheNearestTagOfTheAreaUnderTheFingerIsFound)
{
    // With no colliders in the scene the look-up gives null and the touch test gives false.
    EXPECT_EQ(MakeupClearTool::GetTouchClearTag(MakeupClearTag::Mouth, Centre()), nullptr);
    EXPECT_FALSE(MakeupClearTool::IsTouchCollider(MakeupClearTag::Mouth));

    // The far mouth is created before the near one, so taking the first match by creation would
    // fail. The eye box lies in front of both, so the search must pass through boxes of another
    // area instead of stopping at the first hit.
    Face("mouth far", MakeupClearTag::Mouth, 5);
    Face("eye", MakeupClearTag::Eye, 0);
    Face("mouth near", MakeupClearTag::Mouth, 2);
    // The step comes between creating the boxes and looking for them, so physics knows their final
    // positions.
    Step();
    MakeupClearColliderTag* mouth = MakeupClearTool::GetTouchClearTag(MakeupClearTag::Mouth, Centre());
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(mouth->GetSceneObject()->Name(), "mouth near");
    EXPECT_EQ(MakeupClearTool::GetTouchClearTag(MakeupClearTag::Cheek, Centre()), nullptr);
    EXPECT_EQ(MakeupClearTool::GetTouchClearTag(MakeupClearTag::Eye, {5, 5, 0}), nullptr) << "a corner misses";

    const Engine::Vector3 centre = Centre();
    // IsTouchCollider takes no point and uses the pointer's position, so the mouse is moved to the
    // centre and a step lets the input take effect.
    Engine::InputDriver::MouseMove({centre.x, centre.y});
    Step();
    EXPECT_TRUE(MakeupClearTool::IsTouchCollider(MakeupClearTag::Eye));
    EXPECT_FALSE(MakeupClearTool::IsTouchCollider(MakeupClearTag::face));
}

TEST(MakeupClearTag, EachCategoryCleansItsFaceArea)
{
    // Only some categories have an area of their own. Cheek maps to Cheek but Cheek_Boy to the
    // whole face, which is also the answer for None.
    const std::pair<WeppMakeupCategory, MakeupClearTag> cases[] = {
        {WeppMakeupCategory::Eyebrow, MakeupClearTag::Eye},       {WeppMakeupCategory::Eyeshadow, MakeupClearTag::Eye},
        {WeppMakeupCategory::Eyelash, MakeupClearTag::Eye},       {WeppMakeupCategory::Lipgloss, MakeupClearTag::Mouth},
        {WeppMakeupCategory::Cheek, MakeupClearTag::Cheek},       {WeppMakeupCategory::Cheek_Boy, MakeupClearTag::face},
        {WeppMakeupCategory::Eyecolor_Boy, MakeupClearTag::face}, {WeppMakeupCategory::None, MakeupClearTag::face},
    };
    for (const auto& [category, area] : cases)
        EXPECT_EQ(GetClearTag(category), area) << Quorvane::ToString(category);
    // A value outside the named areas is printed as its number.
    EXPECT_EQ(ToString(static_cast<MakeupClearTag>(9)), "9");
}

} // namespace
