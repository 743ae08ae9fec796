/*
 * Feeds touches and mouse moves to the event system and checks which interface element hears of
 * them, and in what order. Input set through InputDriver is acted on in the following Step, so
 * each change of the pointer gets its own Step unless two fingers are meant to change together.
 * The tests cover which element is on top, changes made by handlers during dispatch, the line
 * between a click and a drag, and hits through a camera. Handlers mostly report into local
 * counters or logs, which must outlive the taps.
 */
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UITestSupport.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class EventSystemTest : public Testing::UITest {};

// The counters run on through the whole test, so each check also shows that the other button heard
// nothing. Top covers x 70 to 130 and Under x 40 to 160, which is why x 55 meets only the lower
// one.
TEST_F(EventSystemTest, AClickReachesTheTopButtonOnlyAndNoneThroughABlockingGroup)
{
    int under = 0, top = 0;
    AddButton(m_canvas, "Under", {100, 200}, {120, 120}, &under);
    Button* topButton = AddButton(m_canvas, "Top", {100, 200}, {60, 60}, &top); // later sibling: on top
    Tap({100, 200});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(under, 0);
    Tap({55, 200}); // outside the top button, inside the one under it
    EXPECT_EQ(under, 1);

    // A group that stops interaction still takes the hit: nothing is clicked.
    auto* group = topButton->GetSceneObject()->AddComponent<CanvasGroup>();
    // Not interactable and not blocking are separate settings. With only the first, the tap is
    // swallowed: neither count moves.
    group->SetInteractable(false);
    Tap({100, 200});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(under, 1);

    // A group that lets hits through hands the click to what lies below.
    group->SetBlocksRaycasts(false);
    Tap({100, 200});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(under, 2);
}

TEST_F(EventSystemTest, AButtonScaledToNothingTakesNoHitAndScaledBackItDoes)
{
    int under = 0, hidden = 0;
    AddButton(m_canvas, "Under", {100, 200}, {120, 120}, &under);
    Button* top = AddButton(m_canvas, "ScaledAway", {100, 200}, {120, 120}, &hidden); // on top
    // Scale zero squeezes the button to a single point, and the tap aims right at that point. It
    // must still fall through to the button below.
    top->GetTransform().SetLocalScale({0, 0, 1});
    Tap({100, 200});
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(under, 1) << "the one under a popup waiting at scale zero";
    top->GetTransform().SetLocalScale({1, 1, 1});
    Tap({100, 200});
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(under, 1);
}

// High and Low overlap at (100, 200), where sorting order 5 beats 0. At (100, 100) both canvases
// have order 0, so the later sibling wins, even though the button on the earlier canvas was added
// last.
TEST_F(EventSystemTest, CanvasesAreOrderedBySortingOrderThenSiblingOrder)
{
    int low = 0, high = 0, later = 0;
    Canvas* front = MakeCanvas("Front", 5);
    Canvas* sameOrder = MakeCanvas("Later", 0);
    AddButton(front, "High", {100, 200}, {50, 50}, &high);
    AddButton(m_canvas, "Low", {100, 200}, {200, 200}, &low);
    AddButton(sameOrder, "LaterSibling", {100, 100}, {50, 50}, &later);
    AddButton(m_canvas, "Earlier", {100, 100}, {50, 50}, nullptr);
    Tap({100, 200});
    Tap({100, 100});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(low, 0);
}

// A click handler on a front canvas changes the raycasters while the event system dispatches;
// the next tap finds the ones there are then.
TEST_F(EventSystemTest, RaycastersChangedByAHandlerAreFoundFromTheNextPointerOn)
{
    struct Case {
        const char* change;
        // Runs inside the front button's click handler. It may change the front canvas, or make
        // another one and hand it back through made, which otherwise stays null.
        std::function<void(Canvas& front, Canvas*& made)> make;
        const char* next; // who takes the next tap
    };
    const Case cases[] = {
        {"nothing", [](Canvas&, Canvas*&) {}, "front"},
        {"its raycaster disabled", [](Canvas& f, Canvas*&) { f.GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         "under"},
        {"its canvas deactivated", [](Canvas& f, Canvas*&) { f.GetSceneObject()->SetActive(false); }, "under"},
        {"its raycaster destroyed", [](Canvas& f, Canvas*&) { Object::Destroy(f.GetComponent<GraphicRaycaster>()); },
         "under"},
        {"its raycaster destroyed at once",
         [](Canvas& f, Canvas*&) { Object::DestroyImmediate(f.GetComponent<GraphicRaycaster>()); }, "under"},
        {"a canvas made over it",
         [](Canvas&, Canvas*& made) {
             // Sorting order 9 puts this canvas over the front one, which has 5.
             made = MakeCanvas("Made", 9);
             AddButton(made, "Cover", {100, 200}, {120, 120}, nullptr);
         },
         "made"},
        {"a raycaster disabled and enabled again",
         [](Canvas& f, Canvas*&) {
             auto* raycaster = f.GetComponent<GraphicRaycaster>();
             // Off and on again within one dispatch must leave the raycaster taking hits just as
             // if nothing had happened.
             raycaster->SetEnabled(false);
             raycaster->SetEnabled(true);
         },
         "front"},
    };
    int under = 0;
    AddButton(m_canvas, "Under", {100, 200}, {120, 120}, &under);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Canvas* front = MakeCanvas("Front", 5);
        Canvas* made = nullptr;
        int fronts = 0, madeClicks = 0;
        Button* button = AddButton(front, "FrontButton", {100, 200}, {120, 120}, &fronts);
        bool changed = false;
        button->OnClick().AddListener([&] {
            // Makes the change on the first click only. Where the front button also takes the
            // second tap, its handler runs again but leaves things as they are.
            if (!std::exchange(changed, true))
                c.make(*front, made);
        });
        // The lower button serves all the cases, so its count starts over here, while the other
        // two counters are new in each case.
        under = 0;
        Tap({100, 200});
        // The change is made during this very tap, which must still count as one click on the
        // front button.
        ASSERT_EQ(fronts, 1);
        // The covering button exists only after the first tap, so its listener can be added no
        // earlier than this.
        if (made)
            made->GetComponentInChildren<Button>()->OnClick().AddListener([&] { ++madeClicks; });
        Tap({100, 200});
        // The front count includes the first tap: 2 when the second tap lands there too, otherwise
        // 1. The other two counters see the second tap alone.
        EXPECT_EQ(fronts, std::string(c.next) == "front" ? 2 : 1);
        EXPECT_EQ(under, std::string(c.next) == "under" ? 1 : 0);
        EXPECT_EQ(madeClicks, std::string(c.next) == "made" ? 1 : 0);
        // Destroyed at once, so that no canvas of this case covers the next one's, and no listener
        // is left holding references to locals that end with this pass.
        Object::DestroyImmediate(front->GetSceneObject());
        if (made)
            Object::DestroyImmediate(made->GetSceneObject());
    }
}

// A drag that outlives the raycaster its press went through works on without it.
TEST_F(EventSystemTest, ADragGoesOnAfterThePressRaycasterIsDestroyed)
{
    SceneObject* view = AddRect(m_canvas, "Scroll", {100, 200}, {200, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = AddRect(view->GetComponent<RectTransform>(), "Content", {100, 200}, {200, 800});
    // Gives the press something to hit, as the rectangle alone draws nothing.
    content->AddComponent<Image>();
    scroll->SetContent(content->GetComponent<RectTransform>());
    scroll->SetHorizontal(false);
    auto* rect = content->GetComponent<RectTransform>();
    InputDriver::TouchDown(0, {100, 200});
    Step();
    InputDriver::TouchMove(0, {100, 230});
    Step();
    ASSERT_TRUE(scroll->IsDragging());
    // The finger is still down here. The drag must go on with the target it already has, without
    // asking the raycaster again.
    Object::DestroyImmediate(m_canvas->GetComponent<GraphicRaycaster>());
    // Read after the raycaster is gone, so the rise checked below can only come from the move that
    // follows.
    const float before = rect->AnchoredPosition().y;
    InputDriver::TouchMove(0, {100, 260});
    Step();
    EXPECT_GT(rect->AnchoredPosition().y, before);
    InputDriver::TouchUp(0);
    Step();
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(EventSystemTest, ADragBeyondTheThresholdStartsADragAndNoClick)
{
    EventSystem::Current()->SetPixelDragThreshold(10);
    SceneObject* view = AddRect(m_canvas, "Scroll", {100, 200}, {200, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = AddRect(view->GetComponent<RectTransform>(), "Content", {100, 200}, {200, 800});
    scroll->SetContent(content->GetComponent<RectTransform>());
    scroll->SetHorizontal(false);
    int clicks = 0;
    // Placed from the content's lower left corner. The content is 800 high and centred at y 200,
    // so that corner is at -200 and the button's centre at -200 + 400 = 200, right where the
    // finger goes down.
    AddButton(content->GetComponent<RectTransform>(), "Item", {100, 400}, {100, 100}, &clicks);

    struct Case {
        float move;
        bool drags;
    } cases[] = {{4, false}, {30, true}}; // moved twice: 8 px stays under 10
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        clicks = 0;
        float before = content->GetComponent<RectTransform>()->AnchoredPosition().y;
        InputDriver::TouchDown(0, {100, 200});
        Step();
        InputDriver::TouchMove(0, {100, 200 + c.move});
        Step();
        // After the first move the finger is 4 or 30 pixels from the press, against a threshold of
        // 10, so only the second case is dragging.
        EXPECT_EQ(scroll->IsDragging(), c.drags);
        // The drag starts where the threshold was crossed; the next move scrolls.
        InputDriver::TouchMove(0, {100, 200 + 2 * c.move});
        Step();
        InputDriver::TouchUp(0);
        Step();
        // A press on the button ends either as a click or as a drag of the list around it, never
        // as both.
        EXPECT_EQ(clicks, c.drags ? 0 : 1);
        float after = content->GetComponent<RectTransform>()->AnchoredPosition().y;
        // The second move of 30 must carry the content at least 30 up. The full 60 of the finger's
        // path is not asked for, because the drag begins only where the threshold was crossed.
        if (c.drags)
            EXPECT_GE(after, before + c.move);
        else
            EXPECT_EQ(after, before);
        // Ends any glide left over from the drag before putting the content back, so the next case
        // starts at rest and with the button under the finger.
        scroll->StopMovement();
        content->GetComponent<RectTransform>()->SetAnchoredPosition({100, 200});
        Step();
    }
}

// Writes a word to the log for each pointer event it hears, so a test can compare the whole
// sequence at once. The log belongs to the test and must be set before the first event, since the
// handlers use it unchecked.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { log->push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log->push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { log->push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back("begin"); }
    // Notes the sideways movement since the last event, cut to a whole number: going from x 100 to
    // 120 and then to 125 gives 20 and 5, not 20 and 25.
    void OnDrag(PointerEventData& e) override { log->push_back("drag " + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { log->push_back("end"); }
};

TEST_F(EventSystemTest, PointerEventsArriveInOrder)
{
    std::vector<std::string> log;
    auto* target = AddImage(m_canvas, "Target", {100, 200}, {100, 100})->GetSceneObject()->AddComponent<Recorder>();
    target->log = &log;
    InputDriver::TouchDown(0, {100, 200});
    Step();
    InputDriver::TouchMove(0, {120, 200});
    Step();
    InputDriver::TouchMove(0, {125, 200});
    Step();
    InputDriver::TouchUp(0);
    Step();
    // The drag target is the press target, so it hears its own up; a drag makes no click.
    EXPECT_THAT(log, ElementsAre("enter", "down", "begin", "drag 20", "drag 5", "up", "end", "exit"));

    // Starts afresh, so the tap is compared alone: with no movement, a click follows the up and no
    // drag events appear.
    log.clear();
    Tap({100, 200});
    EXPECT_THAT(log, ElementsAre("enter", "down", "up", "click", "exit"));
}

// The panel covers 0 to 100 both ways. Two fingers are down at once, one on it and one off it, so
// the answer has to be kept for each finger id; the call without an id asks about the mouse.
TEST_F(EventSystemTest, PointerOverInterfaceForTheMouseAndForFingers)
{
    AddImage(m_canvas, "Panel", {50, 50}, {100, 100});
    EventSystem* system = EventSystem::Current();
    InputDriver::TouchDown(3, {50, 50});
    InputDriver::TouchDown(4, {150, 350});
    Step();
    EXPECT_TRUE(system->IsPointerOverGameObject(3));
    EXPECT_FALSE(system->IsPointerOverGameObject(4));
    EXPECT_FALSE(system->IsPointerOverGameObject()); // no mouse on a touch screen
    InputDriver::TouchUp(3);
    InputDriver::TouchUp(4);
    Step();
    // Once lifted, a finger is over nothing, even though it was last seen on the panel.
    EXPECT_FALSE(system->IsPointerOverGameObject(3));

    InputDriver::MouseMove({60, 60});
    Step();
    EXPECT_TRUE(system->IsPointerOverGameObject());
    InputDriver::MouseMove({160, 60});
    Step();
    EXPECT_FALSE(system->IsPointerOverGameObject());

    // Images that are not raycast targets do not count.
    m_canvas->GetSceneObject()->GetComponentInChildren<Image>()->SetRaycastTarget(false);
    // Back to the spot that counted as over the panel before, so only the changed raycast setting
    // can make the difference.
    InputDriver::MouseMove({60, 60});
    Step();
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, EventTriggerEntriesReceiveTheirKindsAndADisabledSystemSendsNothing)
{
    auto* trigger =
        AddImage(m_canvas, "Trigger", {100, 200}, {100, 100})->GetSceneObject()->AddComponent<EventTrigger>();
    std::vector<std::string> log;
    trigger->Add(EventTriggerType::PointerClick, [&](BaseEventData&) { log.push_back("click"); });
    // The callback takes the base event type; the cast holds because a pointer-down entry is sent
    // pointer data.
    trigger->Add(EventTriggerType::PointerDown, [&](BaseEventData& e) {
        auto& pointer = static_cast<PointerEventData&>(e);
        log.push_back("down@" + std::to_string(static_cast<int>(pointer.position.x)));
    });
    // The entry added last is the pointer-down one, so this is its second listener and runs after
    // the first, before the click.
    trigger->Triggers().back().callback.AddListener([&](BaseEventData&) { log.push_back("down again"); });
    Tap({90, 210});
    EXPECT_THAT(log, ElementsAre("down@90", "down again", "click"));

    // A disabled system is no longer the current one, and the same tap as before leaves the log at
    // its three entries.
    EventSystem::Current()->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Tap({90, 210});
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun)
{
    int clicks = 0;
    Button* button = AddButton(m_canvas, "B", {100, 200}, {80, 80}, nullptr);
    // Added before the counting listener, so a count of 1 shows that the throw did not cut the
    // rest of the list short.
    button->OnClick().AddListener([] { throw std::runtime_error("boom"); });
    button->OnClick().AddListener([&] { ++clicks; });
    Tap({100, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Log().Contains(LogType::Error, "boom"));
}

TEST_F(EventSystemTest, CameraCanvasesTakeHitsThroughTheirCamera)
{
    SceneObject* cameraObject = SceneObject::Create("UICamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    Canvas* world = MakeCanvas("CameraCanvas", 0);
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    world->SetPlaneDistance(5);
    // With the overlay canvas out of the way, a click can come only through the camera's canvas.
    m_canvas->GetSceneObject()->SetActive(false);
    int clicks = 0;
    AddButton(world, "B", {40, 300}, {40, 40}, &clicks);
    // No Step has run since the canvas was set up, so the layout is brought up to date before
    // positions are read from it.
    Canvas::ForceUpdateCanvases();
    auto* rect = world->GetSceneObject()->GetComponentInChildren<Button>()->GetComponent<RectTransform>();
    // Takes the button's place in the world back through the camera. It must come out at (40,
    // 300), the point it was laid out at, or the tap below would miss.
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, rect->GetTransform().Position());
    EXPECT_NEAR(screen.x, 40, 0.01f);
    EXPECT_NEAR(screen.y, 300, 0.01f);
    Tap({40, 300});
    // Well outside the button, which covers x 20 to 60 and y 280 to 320, so the count stays at 1.
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

} // namespace
