// Scrolling item lists: content size, item slots, drags that scroll or pull an item out, drops
// back into the list or beside it, and the drag button's move back.

#include "studio/ui/WeppScrollControl.h"
#include "studio/ui/WeppScrollDragButton.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "studio/core/WeppMainController.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Counts how often the item leaves its list. The hook is expected once for a pull and not at all
// for a scroll or an undecided drag.
class CountingItem : public WeppScrollDragButton {
public:
    int leftList = 0;
    void OnStartDarg() override { ++leftList; }
};

class ScrollListTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(200, 400);
        // A UI camera that maps screen pixels onto world units.
        SceneObject* cameraObject = SceneObject::Create("UICamera");
        // An orthographic size of 200 is half the height, so the view is 400 units high and, at
        // this aspect, 200 wide. Centred on (100, 200) it puts pixel (x, y) at world (x, y), which
        // lets the tests compare pointer and object positions directly.
        cameraObject->GetTransform().SetPosition({100, 200, -100});
        m_camera = cameraObject->AddComponent<Engine::Camera>();
        m_camera->SetOrthographic(true);
        m_camera->SetOrthographicSize(200);
        m_controller = SceneObject::Create("WeppMainController")->AddComponent<WeppMainController>();
        // The step comes before the camera is handed over, so the controller has been through a
        // frame by then.
        Step();
        WeppMainController::SetUICamera(m_camera);
    }

    // A list 200 wide and 120 high whose top left corner is at (0, 300), scrolling as asked, with
    // a grid of 100 x 100 cells spaced 10 apart.
    WeppScrollControl* MakeList(bool horizontal, bool vertical)
    {
        SceneObject* list = SceneObject::Create("List");
        auto* rect = list->AddComponent<Engine::RectTransform>();
        // With the pivot at the top left, the list covers x from 0 to 200 and y from 180 to 300.
        // Pointer positions in the tests are chosen against these bounds.
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({200, 120});
        rect->SetAnchoredPosition({0, 300});
        auto* scroll = list->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);

        SceneObject* content = SceneObject::Create("Content");
        content->GetTransform().SetParent(&list->GetTransform(), false);
        auto* contentRect = content->AddComponent<Engine::RectTransform>();
        // Both anchors sit in the top left corner, so the size set here is the real size and does
        // not stretch with the list.
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({0, 1});
        contentRect->SetPivot({0, 1});
        contentRect->SetSizeDelta({200, 120});
        auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetSpacing({10, 10});
        scroll->SetContent(contentRect);
        // Added last, when the scroll rect, its content and the grid are in place. Tests use
        // GridGroup() straight after this call, without a step.
        return list->AddComponent<WeppScrollControl>();
    }
    template <class T = WeppScrollDragButton> T* AddItem(WeppScrollControl* list, const char* name = "Item")
    {
        SceneObject* item = SceneObject::Create(name);
        // Items become children of the grid object, in the order of the calls. That order gives
        // their sibling index and so their slot.
        item->GetTransform().SetParent(&list->GridGroup()->GetTransform(), false);
        item->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 100});
        return item->AddComponent<T>();
    }
    static Engine::PointerEventData Pointer(Vector2 position)
    {
        Engine::PointerEventData e;
        e.position = position;
        // The press position equals the position, so an event made here carries no movement of its
        // own. A drag needs two events, and its direction follows from the position given to
        // OnBeginDrag.
        e.pressPosition = position;
        return e;
    }
    // A drag from `from` at `degrees` above the horizontal, `length` pixels long.
    static Vector2 Along(Vector2 from, float degrees, float length)
    {
        // The angle is turned into radians for cos and sin. From (150, 250), 45 degrees and 30
        // pixels give about (171.2, 271.2).
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        return {from.x + length * std::cos(r), from.y + length * std::sin(r)};
    }
    float GridHeight(WeppScrollControl* list)
    {
        return list->GridGroup()->GetSceneObject()->GetComponent<Engine::RectTransform>()->GetRect().height;
    }
    // Moves the pointer of the input system, which the event objects do not do. The step lets the
    // new position take effect.
    void MovePointer(Vector2 position)
    {
        Engine::InputDriver::MouseMove(position);
        Step();
    }

    Engine::Camera* m_camera = nullptr;
    WeppMainController* m_controller = nullptr;
};

TEST_F(ScrollListTest, TheGridIsSizedToItsActiveItems)
{
    struct Case {
        bool horizontal;
        Engine::GridLayoutGroup::Constraint constraint;
        int constraintCount;
        int items;
        float size;
    };
    using C = Engine::GridLayoutGroup::Constraint;
    // Sizes are lines * 100 plus the gaps and the padding. Seven items in 3 columns take 3 rows:
    // 300 + 20 = 320; six take 2 rows: 210. The flexible grid ignores the count of 3 and takes 200
    // / 100 = 2 columns without counting the gap, so five items need 3 rows. Five items in 2 rows
    // make 3 columns: 300 + 20 + 4 = 324.
    const Case cases[] = {
        {false, C::FixedColumnCount, 3, 7, 320},
        {false, C::FixedColumnCount, 3, 6, 210},
        {false, C::Flexible, 3, 5, 320},       // two 100 cells fit the 200 wide grid
        {false, C::FixedColumnCount, 3, 0, 4}, // the padding alone
        {true, C::FixedRowCount, 2, 5, 3 * 100 + 2 * 10 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " " << c.items);
        WeppScrollControl* list = MakeList(c.horizontal, !c.horizontal);
        Engine::GridLayoutGroup* grid = list->GridGroup();
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.constraintCount);
        // Padding is set only in the cases whose expected size includes the 2 + 2 = 4.
        if (c.items == 0 || c.horizontal)
            grid->SetPadding({2, 2, 2, 2});
        for (int i = 0; i < c.items; ++i)
            AddItem(list);
        // The decoration and the hidden item must both be left out. With six items in 3 columns,
        // counting either would open a third row and give 320 instead of 210.
        SceneObject* plain = SceneObject::Create("Decoration"); // no item: does not count
        plain->GetTransform().SetParent(&grid->GetTransform(), false);
        AddItem(list, "Hidden")->GetSceneObject()->SetActive(false);
        list->InitSize();
        const Engine::Rect rect = grid->GetSceneObject()->GetComponent<Engine::RectTransform>()->GetRect();
        // Only the size along the scroll direction is checked.
        EXPECT_FLOAT_EQ(c.horizontal ? rect.width : rect.height, c.size);
        Engine::Object::Destroy(list->GetSceneObject());
        Step();
    }
}

TEST_F(ScrollListTest, UpdateGridPutsEachItemInItsSlotAndSwitchesTheLayoutBackOn)
{
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        WeppScrollControl* list = MakeList(horizontal, !horizontal);
        std::vector<WeppScrollDragButton*> items = {AddItem(list), AddItem(list), AddItem(list)};
        Step();
        // With false the items stand in their slots when the call returns, so the positions are
        // read without a step. The layout is off meanwhile and cannot move them.
        list->UpdateGrid(false);
        EXPECT_FALSE(list->GridGroup()->Enabled());
        for (int i = 0; i < 3; ++i) {
            const Vector3 at = items[static_cast<size_t>(i)]->GetTransform().LocalPosition();
            const float f = static_cast<float>(i);
            if (horizontal) {
                // The slots form one line along the scroll axis, measured to the item centres:
                // item 1 is at 1.5 * 100 + 10 = 160. A vertical list counts downwards from the
                // top, hence the minus sign below.
                EXPECT_FLOAT_EQ(at.x, (f + 0.5f) * 100 + 10 * f);
                EXPECT_FLOAT_EQ(at.y, GridHeight(list) - 50);
            } else {
                EXPECT_FLOAT_EQ(at.x, 50);
                EXPECT_FLOAT_EQ(at.y, -((f + 0.5f) * 100 + 10 * f));
            }
        }
        // Switching the layout back on is delayed, so it is checked only after these frames.
        Step(19);
        EXPECT_TRUE(list->GridGroup()->Enabled());
        Engine::Object::Destroy(list->GetSceneObject());
        Step();
    }
    // A list that scrolls on neither axis has no direction to place items along, so MoveItem
    // leaves the position alone. DragType still gives a value, Horizontal.
    WeppScrollControl* still = MakeList(false, false);
    WeppScrollDragButton* item = AddItem(still);
    item->GetTransform().SetLocalPosition({7, 7, 0});
    still->MoveItem(item->GetSceneObject(), false);
    EXPECT_EQ(item->GetTransform().LocalPosition(), Vector3(7, 7, 0)) << "a list that does not scroll places nothing";
    EXPECT_EQ(still->DragType(), DragMoveType::Horizontal);
}

TEST_F(ScrollListTest, TheFirstMovementDecidesBetweenScrollingAndPullingTheItemOut)
{
    struct Case {
        bool listHorizontal;
        bool listVertical;
        DragMoveType itemDrag;
        float degrees;
        float length;
        bool pulledOut;
        bool scrolls;
    };
    // For an item with one drag axis the limit is 45 degrees, which still scrolls; 46 pulls the
    // item out. A movement of 1.2 pixels decides nothing. With Both, a list with one scroll axis
    // lets go at any angle, here even after 1 pixel, while a list that scrolls both ways keeps the
    // item and scrolls.
    const Case cases[] = {
        {true, false, DragMoveType::Vertical, 46, 30, true, false},
        {true, false, DragMoveType::Vertical, 45, 30, false, true},
        {true, false, DragMoveType::Vertical, 80, 1.2f, false, false}, // too short to decide
        {true, false, DragMoveType::Both, 10, 1, true, false},
        {true, true, DragMoveType::Both, 80, 30, false, true},
        {false, true, DragMoveType::Horizontal, 30, 30, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, " << c.length << " px");
        WeppScrollControl* list = MakeList(c.listHorizontal, c.listVertical);
        // A plain item comes first, so the dragged one has sibling index 1 and a wrong return to
        // the front would show.
        AddItem(list);
        auto* item = AddItem<CountingItem>(list);
        item->m_DefaultDragType = c.itemDrag;
        Step();
        const Vector2 start{150, 250};
        Engine::PointerEventData down = Pointer(start);
        item->OnBeginDrag(down);
        // Starting the drag already marks the list and switches the layout off, before the
        // direction is known. Otherwise the layout could move the item under the finger.
        EXPECT_TRUE(list->InDrag);
        EXPECT_FALSE(list->GridGroup()->Enabled());
        Engine::PointerEventData move = Pointer(Along(start, c.degrees, c.length));
        item->OnDrag(move);

        EXPECT_EQ(item->GetTransform().Parent() == &list->DragRootObj()->GetTransform(), c.pulledOut);
        EXPECT_EQ(item->leftList, c.pulledOut ? 1 : 0);
        EXPECT_EQ(list->ScrollRect()->IsDragging(), c.scrolls);
        // None means undecided, so it has to hold exactly when the item was neither pulled out nor
        // scrolled.
        EXPECT_EQ(item->CurMoveType == DragMoveType::None, !c.pulledOut && !c.scrolls);
        if (c.pulledOut) {
            const Vector3 at = item->GetTransform().Position();
            EXPECT_NEAR(at.x, move.position.x, 1e-3f) << "the item follows the finger";
            EXPECT_NEAR(at.y, move.position.y, 1e-3f);
        } else {
            EXPECT_EQ(item->GetTransform().GetSiblingIndex(), 1);
        }
        Engine::Object::Destroy(list->GetSceneObject());
        // A pulled item hangs below the drag root and no longer in the content, so it is destroyed
        // by itself.
        Engine::Object::Destroy(item->GetSceneObject());
        Step();
    }
}

TEST_F(ScrollListTest, ADropBesideTheListStaysThereAndADropOverItGoesBackToItsPlace)
{
    for (bool overList : {true, false}) {
        SCOPED_TRACE(overList);
        WeppScrollControl* list = MakeList(true, false);
        std::vector<WeppScrollDragButton*> items = {AddItem(list, "A"), AddItem(list, "B"), AddItem(list, "C")};
        WeppScrollDragButton* pulled = items[1];
        pulled->m_DefaultDragType = DragMoveType::Vertical;
        Step();
        // Brings the items into their slots and waits until the layout is on again, so the drag
        // starts from a settled list.
        list->UpdateGrid(false);
        Step(20);

        // The centre of B: x is 1.5 * 100 + 10 = 160 and y is 300 - 50 = 250.
        Engine::PointerEventData down = Pointer({160, 250});
        pulled->OnBeginDrag(down);
        Engine::PointerEventData out = Pointer({160, 200}); // straight down: out of the list
        pulled->OnDrag(out);
        // (60, 260) lies inside the list's area, while (120, 80) is below its lower edge at y 180.
        const Vector2 drop = overList ? Vector2{60, 260} : Vector2{120, 80};
        Engine::PointerEventData move = Pointer(drop);
        pulled->OnDrag(move);
        // The input system's pointer is brought to the same place as the event, so both agree when
        // the drag ends.
        MovePointer(drop);
        pulled->OnEndDrag(move);
        EXPECT_FALSE(pulled->InDrag());
        EXPECT_FALSE(list->InDrag);
        Step(20);

        if (overList) {
            EXPECT_EQ(pulled->GetTransform().Parent(), &list->GridGroup()->GetTransform());
            // Dropped at x 60, over the first item, yet it returns to index 1: the old place
            // counts, not the drop position.
            EXPECT_EQ(pulled->GetTransform().GetSiblingIndex(), 1);
            EXPECT_NEAR(pulled->GetTransform().LocalPosition().x, 1.5f * 100 + 10, 1e-3f) << "back in its slot";
        } else {
            EXPECT_EQ(pulled->GetTransform().Parent(), &list->DragRootObj()->GetTransform());
            EXPECT_NEAR(pulled->GetTransform().Position().x, 120, 1e-3f);
            EXPECT_NEAR(pulled->GetTransform().Position().y, 80, 1e-3f);
            // C moves from slot 2 at 270 to slot 1 at 160, which B left free.
            EXPECT_NEAR(items[2]->GetTransform().LocalPosition().x, 1.5f * 100 + 10, 1e-3f) << "the others close up";
            EXPECT_FLOAT_EQ(GridHeight(list), 120);
        }
        EXPECT_TRUE(list->GridGroup()->Enabled());
        Engine::Object::Destroy(list->GetSceneObject());
        Step();
    }
}

TEST_F(ScrollListTest, InsertFindsThePlaceFromTheWorldPosition)
{
    WeppScrollControl* list = MakeList(true, false);
    for (int i = 0; i < 4; ++i)
        AddItem(list);
    Step();
    list->UpdateGrid(false);
    struct Case {
        float x;
        int index;
    };
    // The four centres are at 50, 160, 270 and 380, and the index is the number of centres left of
    // x: 100 has one, 170 has two, 280 has three. Positions beyond either end give 0 and 4, the
    // latter meaning an append.
    for (const Case& c : {Case{-40, 0}, Case{20, 0}, Case{100, 1}, Case{170, 2}, Case{280, 3}, Case{900, 4}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(list->InsertIndexOf({c.x, 0, 0}), c.index);
    }
    SceneObject* newcomer = SceneObject::Create("New");
    newcomer->AddComponent<Engine::RectTransform>();
    // Its x of 170 lies just right of the second centre, so Insert has to place it at index 2.
    newcomer->GetTransform().SetPosition({170, 250, 0});
    list->Insert(newcomer);
    EXPECT_EQ(newcomer->GetTransform().Parent(), &list->GridGroup()->GetTransform());
    EXPECT_EQ(newcomer->GetTransform().GetSiblingIndex(), 2);
    // Without a scroll direction there is no place to find, and -1 says so.
    EXPECT_EQ(MakeList(false, false)->InsertIndexOf({0, 0, 0}), -1);
}

TEST_F(ScrollListTest, TheMoveBackGlidesAtThirtyUnitsASecondWithTouchOffOnlyIfItWasOn)
{
    for (bool touchOn : {true, false}) {
        SCOPED_TRACE(touchOn);
        SceneObject* object = SceneObject::Create("Sticker");
        auto* button = object->AddComponent<WeppUIDragButton>();
        button->m_EnableBackAnimation = true;
        button->pressScale = WeppOptionalFloatProperty();
        Step();
        m_controller->SetTouchEnable(touchOn);
        m_controller->SetTouchEnable(true);
        // The same order as a real gesture: press, begin, drag, end.
        button->OnButtonPress(true);
        Engine::PointerEventData e = Pointer({60, 0});
        button->OnBeginDrag(e);
        EXPECT_FALSE(button->IsTouchEnabled()) << "no touches while dragged";
        button->OnDrag(e);
        EXPECT_EQ(object->GetTransform().Position(), Vector3(60, 0, -100)) << "at the finger, in front of the camera";
        // Puts the button exactly 60 units from its origin. With the z of -100 left in place the
        // way would be about 116.6 units, and the times below would not fit.
        object->GetTransform().SetPosition({60, 0, 0});
        // Set just before the drag ends, because the state at that moment is the one the move back
        // has to restore.
        m_controller->SetTouchEnable(touchOn);
        button->OnEndDrag(e);
        EXPECT_FALSE(m_controller->TouchEnable());
        // At 60 steps a second this is one second, so 30 of the 60 units are covered. The button
        // still counts as dragged during the glide.
        Step(60);
        EXPECT_TRUE(button->InDrag());
        EXPECT_NEAR(object->GetTransform().Position().x, 30, 1);
        // The remaining 30 units take 60 more steps, with one to spare for finishing.
        Step(61);
        EXPECT_FALSE(button->InDrag());
        EXPECT_EQ(object->GetTransform().LocalPosition(), Vector3(0, 0, 0));
        EXPECT_EQ(m_controller->TouchEnable(), touchOn);
        Engine::Object::Destroy(object);
        m_controller->SetTouchEnable(true);
        Step();
    }
}

TEST_F(ScrollListTest, ReloadingSlidesTheContentOutRefillsItAndSlidesItBack)
{
    WeppScrollControl* list = MakeList(false, true);
    AddItem(list, "Old");
    Step();
    SceneObject* content = list->GridGroup()->GetSceneObject();
    int filled = 0;
    size_t itemsAfterFill = 0;
    // The callback runs in the middle of the reload, between the slide out and the slide back. It
    // counts its calls and records what the list holds just after the refill.
    Engine::RoutineHandle reload = list->LoadItemList([&] {
        ++filled;
        AddItem(list, "New");
        itemsAfterFill = list->ActiveItems().size();
    });
    // Checked before a step: touch and scrolling are already off when the call returns, so a tap
    // cannot reach items about to be removed.
    EXPECT_FALSE(m_controller->TouchEnable());
    EXPECT_FALSE(list->ScrollRect()->Enabled());
    Step(19);
    EXPECT_NEAR(content->GetTransform().LocalPosition().y, -768, 1e-3f);
    // Limited to 60 steps, so a reload that hangs fails the check below instead of looping for
    // good.
    for (int i = 0; i < 60 && !reload.IsDone(); ++i)
        Step();
    EXPECT_TRUE(reload.IsDone());
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(itemsAfterFill, 1u) << "the cleared item still counted while the list was filled";
    EXPECT_NEAR(content->GetTransform().LocalPosition().y, 0, 1e-3f);
    EXPECT_TRUE(m_controller->TouchEnable());
    EXPECT_TRUE(list->ScrollRect()->Enabled());
    // Fatal on a mismatch, because the next line reads child 0.
    ASSERT_EQ(list->GridGroup()->GetTransform().ChildCount(), 1);
    EXPECT_EQ(list->GridGroup()->GetTransform().GetChild(0)->GetSceneObject().Name(), "New");
}

} // namespace
