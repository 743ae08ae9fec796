// The mask step's cucumber slices: the eye place each slice flies to, the tray that comes once
// cream and slices are done, the slices taken off into it, and the tool set's end.

#include "game/scenes/spa/SpaMaskControl.h"
#include "game/scenes/spa/SpaPasteButton.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaTrayView.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/spa/SpaData.h"
#include "studio/core/WeppLoad.h"
#include "tests/game/scenes/spa/SpaStepFixture.h"

#include <gmock/gmock.h>

using namespace Game;
using Engine::Vector3;

namespace {

using Testing::ExpectNear;

// The mask tool set with three slices in their group, on a 2:1 screen with the cream done.
class SpaMaskStepTest : public Testing::SpaStepTest {
protected:
    // The screen is set before InitMaskData because the eye places are worked out from the
    // resolution in force at that call. The control is added before its slices exist and gets the
    // group by hand, so the closing Step comes last and lets every part start with its references
    // in place.
    void SetUp() override
    {
        Testing::SpaStepTest::SetUp();
        Engine::Screen::SetResolution(2000, 1000);
        SpaData& data = SpaData::Instance();
        data.InitMaskData();
        // An empty point list counts as cream that is done, so in tests that leave it empty the
        // second laid slice brings the tray at once.
        data.m_PaintPosList.clear();
        control = set->AddComponent<SpaMaskControl>();
        group = Engine::SceneObject::Create("Cucumbers");
        group->GetTransform().SetParent(&set->GetTransform(), false);
        control->m_CucumberParent = group;
        for (int i = 0; i < 3; ++i) {
            Engine::SceneObject* slice = Engine::SceneObject::Create("Cucumber" + std::to_string(i));
            slice->GetTransform().SetParent(&group->GetTransform(), false);
            slices.push_back(slice->AddComponent<SpaPasteButton>());
            slices.back()->m_IconImage = slice->AddComponent<Engine::Image>();
        }
        Step();
    }

    // Presses, drops at the local place and waits for the flight's end.
    void Lay(SpaPasteButton* slice, Vector3 local)
    {
        // The drop is made by moving the slice between press and release, with no drag events. The
        // place is local to the slice's parent, which is still the group when a slice is laid for
        // the first time. The 40 frames are about 0.67 s at 60 frames a second.
        Engine::PointerEventData e;
        slice->OnPointerDown(e);
        slice->GetTransform().SetLocalPosition(local);
        slice->OnPointerUp(e);
        Step(40);
    }

    // Needs a slice that already lies on the face and waits to be taken off. Press and release
    // follow each other without a move, so the touch alone starts it. The 120 frames, 2 s, cover
    // the flight and, for the last slice, the tray's way out as well.
    void TakeOff(SpaPasteButton* slice)
    {
        Engine::PointerEventData e;
        slice->OnPointerDown(e);
        slice->OnPointerUp(e);
        Step(120);
    }

    Engine::SceneObject* group = nullptr;
    SpaMaskControl* control = nullptr;
    // Plain pointers that dangle once a slice is destroyed with the tray or the step. Tests that
    // go that far watch the slice through an Engine::Ref taken beforehand.
    std::vector<SpaPasteButton*> slices;
};

TEST_F(SpaMaskStepTest, SlicesTakeTheNearestFreePlaceAndATieTheFirst)
{
    // The cream is not done, so no tray comes for the third slice.
    SpaData::Instance().m_PaintPosList = {{0.5f, 0.5f}};
    // (-274, 330) is as far from both places.
    Lay(slices[0], {-274, 330, 0});
    // The world position is compared because the slice has changed its parent from the group to
    // the face. The drop at x -274 is 89 units from both -185 and -363, so the place that comes
    // first in the list wins.
    ExpectNear(slices[0]->GetTransform().Position(), {-185, 330, 0});
    EXPECT_EQ(slices[0]->GetTransform().Parent(), &face->GetTransform()) << "a laid slice leaves the tool set";
    EXPECT_EQ(slices[0]->m_Status, SpaPasteButton::Status::Freeze);
    EXPECT_FLOAT_EQ(slices[0]->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(SpaData::Instance().isPasteMask);
    EXPECT_FALSE(SpaData::Instance().canDrag);

    // The drop is 35 units from -185 and 213 from -363. Going to the far one shows that the first
    // slice took its place out of the list.
    Lay(slices[1], {-150, 330, 0});
    ExpectNear(slices[1]->GetTransform().Position(), {-363, 330, 0});
    EXPECT_EQ(control->m_Cucumbercount, 2);

    // Both places are used up. The third slice goes to the origin and the lookup logs an error, so
    // running out of places neither crashes nor reuses one.
    Lay(slices[2], {300, 0, 0});
    ExpectNear(slices[2]->GetTransform().Position(), {0, 0, 0});
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), testing::Contains(" GetCucumberPos null"));
}

TEST_F(SpaMaskStepTest, ANarrowScreenPutsThePlacesLower)
{
    // SetUp has already worked out the places for 2000 x 1000, so InitMaskData has to run again
    // after the change. The y then comes out as 364 instead of 330.
    Engine::Screen::SetResolution(1080, 1920);
    SpaData::Instance().InitMaskData();
    Lay(slices[0], {0, 0, 0});
    ExpectNear(slices[0]->GetTransform().Position(), {-185, 364, 0});
}

TEST_F(SpaMaskStepTest, ATouchWhileASliceFliesDoesNothing)
{
    Engine::PointerEventData e;
    slices[0]->OnPointerDown(e);
    slices[0]->GetTransform().SetLocalPosition({400, 0, 0});
    slices[0]->OnPointerUp(e);
    // Two frames leave the slice in mid-flight, far from the end of its way.
    Step(2);
    // Set by hand as a marker: if the second touch were handled and switched dragging off, the
    // flag would no longer be true below.
    SpaData::Instance().canDrag = true;
    slices[0]->OnPointerDown(e);
    slices[0]->OnPointerUp(e);
    EXPECT_TRUE(SpaData::Instance().canDrag);
    // The list starts with two places and the first release took one, so one has to be left.
    EXPECT_EQ(SpaData::Instance().m_CucumberPos.size(), 1u) << "a second release would take the other place";
    // The count goes up by one for the single landing, even though the slice was released twice.
    Step(60);
    EXPECT_EQ(control->m_Cucumbercount, 1);
}

TEST_F(SpaMaskStepTest, TheTrayComesOnceCreamAndTwoSlicesAreDoneInEitherOrder)
{
    // One point left in the list stands for cream still to be spread. It has to be there before
    // the second slice lands, since that landing also checks whether the mask is finished.
    SpaData::Instance().m_PaintPosList = {{0.5f, 0.5f}};
    Lay(slices[0], {-185, 330, 0});
    Lay(slices[1], {-363, 330, 0});
    EXPECT_FALSE(control->m_finisehd) << "the cream is not done";
    EXPECT_FALSE(control->m_Tray);

    // The applicator's release checks again.
    SpaData::Instance().m_PaintPosList.clear();
    // Both slices lie already, so no further landing will trigger the check. This direct call
    // stands in for the release of the applicator.
    control->CheckFaceFinished();
    ASSERT_TRUE(control->m_Tray);
    EXPECT_TRUE(control->m_finisehd);
    EXPECT_EQ(control->m_Tray->GetTransform().Parent(), &face->GetTransform());
    EXPECT_EQ(face->GetTransform().GetChild(0), &control->m_Tray->GetTransform()) << "the tray is the first child";
    SpaTrayView* tray = control->m_Tray.Get();
    // The check can run again after the mask is finished, from either side. It has to find the
    // tray already there, and the unchanged pointer shows that no second one replaced it.
    control->CheckFaceFinished();
    EXPECT_EQ(control->m_Tray.Get(), tray) << "one tray per mask";

    // Once the tray has slid in (768 units in 0.5 s) the slices wait to be taken off.
    Step(31);
    // The third slice was not laid at all, yet it changes state with the others: the switch goes
    // to every slice of the set, not just to those on the face.
    for (SpaPasteButton* slice : {slices[0], slices[1], slices[2]})
        EXPECT_EQ(slice->m_Status, SpaPasteButton::Status::Remove);
    // The phase of the blink at this frame is not fixed, so the test notes it and expects the
    // opposite 31 frames later, one frame more than half a second.
    const bool shown = slices[0]->m_IconImage->Enabled();
    Step(31);
    EXPECT_NE(slices[0]->m_IconImage->Enabled(), shown) << "the picture blinks every 0.5 s";
}

TEST_F(SpaMaskStepTest, TheLastSliceTakenOffSendsTheTrayAwayAndFreesTheFace)
{
    Lay(slices[0], {-185, 330, 0});
    Lay(slices[1], {-363, 330, 0});
    ASSERT_TRUE(control->m_Tray);

    TakeOff(slices[0]);
    EXPECT_EQ(control->m_Cucumbercount, 1);
    EXPECT_TRUE(control->m_Tray) << "one slice off keeps the tray";
    EXPECT_TRUE(SpaData::Instance().isPasteMask);
    EXPECT_TRUE(slices[0]->m_IconImage->Enabled()) << "taking it off stops the blink, picture shown";
    // The slice now lies in a tray slot, shrunk to 0.6 and centred on it, which is why its local
    // position is zero.
    EXPECT_FLOAT_EQ(slices[0]->GetTransform().LocalScale().x, 0.6f);
    ExpectNear(slices[0]->GetTransform().LocalPosition(), {0, 0, 0});

    // Both references are taken before the last slice goes, because the control lets go of its own
    // m_Tray during that call. An Engine::Ref turns false when its object is destroyed, which a
    // plain pointer could not show.
    Engine::Ref<SpaTrayView> tray = control->m_Tray;
    Engine::Ref<SpaPasteButton> first(slices[0]);
    TakeOff(slices[1]);
    EXPECT_EQ(control->m_Cucumbercount, 0);
    EXPECT_FALSE(control->m_Tray);
    EXPECT_FALSE(SpaData::Instance().isPasteMask);
    EXPECT_TRUE(SpaData::Instance().canDrag);
    // One more frame lets the destruction take effect before the references are read.
    Step();
    EXPECT_FALSE(tray) << "the tray is destroyed once it has left";
    EXPECT_FALSE(first) << "with what lies in its slots";
}

TEST_F(SpaMaskStepTest, WithoutATrayTemplateTheSlicesStillComeOff)
{
    // Has to be changed before the second slice lands, since the template is loaded at that
    // moment.
    control->m_TrayTemplate = "spa_plant/missing_tray";
    Lay(slices[0], {-185, 330, 0});
    Lay(slices[1], {-363, 330, 0});
    EXPECT_FALSE(control->m_Tray);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "spa_plant/missing_tray"));
    // With no tray there is no slot to fly to, but the count still has to fall to zero and
    // isPasteMask has to clear, or the face would stay blocked.
    TakeOff(slices[0]);
    TakeOff(slices[1]);
    EXPECT_EQ(control->m_Cucumbercount, 0);
    EXPECT_FALSE(SpaData::Instance().isPasteMask);
}

TEST_F(SpaMaskStepTest, LeavingTheStepTakesLaidSlicesAndTheTrayAlong)
{
    Lay(slices[0], {-185, 330, 0});
    Lay(slices[1], {-363, 330, 0});
    Engine::Ref<SpaTrayView> tray = control->m_Tray;
    Engine::Ref<SpaPasteButton> laid(slices[0]);
    ASSERT_TRUE(tray);
    // Laid slices and the tray are children of the face, not of the tool set, so destroying the
    // set's object does not reach them through the hierarchy. The control has to remove them as it
    // ends.
    Engine::Object::Destroy(control->GetSceneObject());
    Step();
    EXPECT_FALSE(tray);
    EXPECT_FALSE(laid);
}

TEST_F(SpaMaskStepTest, TheShippedToolSetCarriesTwoSlicesAndItsParts)
{
    // This local set hides the fixture's hand-built one. The content is loaded under the plant,
    // and the checks cover the references that the fixture otherwise fills in by hand.
    Engine::SceneObject* set = Quorvane::WeppLoad::Instantiate("spa_plant/mask", &plant->GetTransform(),
                                                               Quorvane::WeppLoad::TransStayOption::Non);
    ASSERT_NE(set, nullptr);
    const auto* shipped = set->GetComponent<SpaMaskControl>();
    ASSERT_NE(shipped, nullptr);
    EXPECT_TRUE(shipped->m_CucumberParent);
    EXPECT_TRUE(shipped->m_MaskParent);
    const auto pieces = set->GetComponentsInChildren<SpaPasteButton>();
    // Two slices match the two eye places; a third would find none free.
    ASSERT_EQ(pieces.size(), 2u);
    for (const SpaPasteButton* piece : pieces)
        EXPECT_TRUE(piece->m_IconImage);
    // The template named by the shipped control is loaded for real, so a wrong path or a prefab
    // without its view fails here.
    Engine::SceneObject* tray = Quorvane::WeppLoad::Instantiate(shipped->m_TrayTemplate, &face->GetTransform(),
                                                                Quorvane::WeppLoad::TransStayOption::Local);
    ASSERT_NE(tray, nullptr);
    EXPECT_NE(tray->GetComponent<SpaTrayView>(), nullptr);
}

} // namespace
