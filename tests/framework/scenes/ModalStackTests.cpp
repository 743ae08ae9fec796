/*
 * Drives the modality manager through its stack of open modals and its queue of waiting ones. Add
 * takes an overriding and a stacking flag: with both false a modal waits while another shows, and
 * with either one true it opens on top at once. Handles made by the fixture write their name to
 * closed when their close completes, so that list shows which modals ended, in what order and how
 * often. Most tests add handles, close them through their views, and compare the top modal's name,
 * the visible objects and the mask after each step.
 */
#include "framework/scenes/ModalViews.h"
#include "framework/scenes/NullServices.h"
#include "tests/framework/scenes/ScenesTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

class ModalStackTest : public Testing::ScenesTest {
protected:
    void SetUp() override
    {
        ScenesTest::SetUp();
        StartApplication<ModalityManager>();
        modals = dynamic_cast<ModalityManager*>(app->ModalityManager());
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // modals without checking it.
        ASSERT_NE(modals, nullptr);
    }

    std::shared_ptr<AppModalHandle> Handle(const std::string& name, IModalMaskType mask = IModalMaskType::Masked)
    {
        auto handle = std::make_shared<AppModalHandle>(Popup(name));
        handle->SetMaskType(mask);
        // A handle is expected to report its close once, so a second report would show up as a
        // repeated name in closed.
        handle->CloseCompleteEvent().Subscribe([this, name](IModalHandle*) { closed.push_back(name); });
        return handle;
    }
    static bool Shown(const std::shared_ptr<AppModalHandle>& handle)
    {
        // Looks at the whole parent chain, so a popup under an inactive parent counts as hidden
        // even if its own flag is on.
        return handle->templateObject && handle->templateObject->ActiveInHierarchy();
    }
    // Closes from the view's side, as opposed to calling Close on the handle. The handle must be
    // open: a queued one has no view, and the pointer is not checked here.
    static void CloseView(const std::shared_ptr<AppModalHandle>& handle) { handle->GetAppModalView()->Close(); }

    ModalityManager* modals = nullptr;
    std::vector<std::string> closed;
};

TEST_F(ModalStackTest, AQueuedModalOpensWhenTheCurrentOneCloses)
{
    auto a = Handle("A");
    auto b = Handle("B");
    auto c = Handle("C");
    modals->Add(a, false, false);
    // Add hands back the same handle even when the modal has to wait.
    EXPECT_EQ(modals->Add(b, false, false), b);
    modals->Add(c, false, false);
    EXPECT_EQ(b->GetAppModalView(), nullptr);
    EXPECT_EQ(modals->ModalName(), "A");
    CloseView(a);
    EXPECT_EQ(modals->ModalName(), "B");
    EXPECT_TRUE(Shown(b));
    CloseView(b);
    EXPECT_EQ(modals->ModalName(), "C");
    CloseView(c);
    EXPECT_FALSE(modals->IsModalPresent());
    EXPECT_EQ(modals->ModalName(), "");
    EXPECT_THAT(closed, testing::ElementsAre("A", "B", "C"));
}

TEST_F(ModalStackTest, OverridingHidesTheCurrentModalAndStackingKeepsItVisible)
{
    struct Case {
        bool isOverriding;
        bool isStacking;
        bool aVisibleUnderB;
    };
    // A stays visible under B in the last case alone, where both flags are set. Either flag by
    // itself opens B at once but hides A. In all three cases closing B brings A back as an open,
    // visible modal.
    for (Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        auto a = Handle("A");
        auto b = Handle("B");
        modals->Add(a, false, false);
        modals->Add(b, c.isOverriding, c.isStacking);
        EXPECT_EQ(Shown(a), c.aVisibleUnderB);
        EXPECT_TRUE(Shown(b));
        CloseView(b);
        EXPECT_TRUE(Shown(a));
        EXPECT_EQ(modals->ModalName(), "A");
        EXPECT_TRUE(a->GetAppModalView()->IsOpen());
        CloseView(a);
        EXPECT_FALSE(modals->IsModalPresent());
    }
}

TEST_F(ModalStackTest, TheMaskShowsForTheFirstMaskedModalAndHidesWhenTheStackEmpties)
{
    auto plain = Handle("Plain", IModalMaskType::NonMasked);
    auto masked = Handle("Masked");
    modals->Add(plain, false, false);
    EXPECT_FALSE(mask->ActiveSelf());
    // The mask stays off although the new modal is a masked one, because it opens over a
    // non-masked modal. The second half opens a masked modal on an empty stack, and there the mask
    // comes on.
    modals->Add(masked, true, false);
    EXPECT_FALSE(mask->ActiveSelf());
    CloseView(masked);
    CloseView(plain);
    EXPECT_FALSE(mask->ActiveSelf());

    auto again = Handle("Again");
    modals->Add(again, false, false);
    EXPECT_TRUE(mask->ActiveSelf());
    CloseView(again);
    EXPECT_FALSE(mask->ActiveSelf());
}

TEST_F(ModalStackTest, ATapOnTheMaskClosesOnlyAModalThatAskedForIt)
{
    auto masked = Handle("Masked");
    modals->Add(masked, false, false);
    TapMask();
    EXPECT_TRUE(modals->IsModalPresent());
    CloseView(masked);
    auto outside = Handle("Outside", IModalMaskType::CloseOnOutSideTap);
    modals->Add(outside, false, false);
    TapMask();
    EXPECT_FALSE(modals->IsModalPresent());
    EXPECT_THAT(closed, testing::ElementsAre("Masked", "Outside"));
}

TEST_F(ModalStackTest, AMissingTemplateReportsOnceAndLeavesTheStackEmptyBeforeAddReturns)
{
    // This handle is built from a path instead of an object, so the popup has to be looked up when
    // it opens, and that fails.
    auto missing = std::make_shared<AppModalHandle>("GamePopups/NoSuchPopup");
    int closes = 0;
    missing->CloseCompleteEvent().Subscribe([&](IModalHandle*) { ++closes; });
    // Messages logged during setup must not count towards the single expected error.
    Log().Clear();
    modals->Add(missing, false, false);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(modals->IsModalPresent());
    EXPECT_FALSE(mask->ActiveSelf());
    size_t errors = 0;
    for (const auto& line : Log().Messages(Engine::LogType::Error))
        errors += line.find("AppModalHandle") != std::string::npos;
    EXPECT_EQ(errors, 1u);
}

TEST_F(ModalStackTest, AQueuedModalWithoutTemplateIsDroppedAndTheNextOneComesUp)
{
    auto a = Handle("A");
    auto missing = std::make_shared<AppModalHandle>("GamePopups/NoSuchPopup");
    auto b = Handle("B");
    modals->Add(a, false, false);
    modals->Add(missing, false, false);
    modals->Add(b, false, false);
    // One close is enough to reach B: the manager tries the missing modal, drops it and goes on to
    // the next in the same call.
    CloseView(a);
    EXPECT_EQ(modals->ModalName(), "B");
}

TEST_F(ModalStackTest, ClosingABackgroundModalRemovesItFromTheStack)
{
    auto a = Handle("A");
    auto b = Handle("B");
    modals->Add(a, false, false);
    modals->Add(b, true, false);
    // A lies hidden under B. Closing it must leave B and the mask alone, and closing B afterwards
    // must not bring A back.
    CloseView(a);
    EXPECT_EQ(modals->ModalName(), "B");
    EXPECT_TRUE(mask->ActiveSelf());
    CloseView(b);
    EXPECT_FALSE(modals->IsModalPresent());
    EXPECT_THAT(closed, testing::ElementsAre("A", "B"));
}

TEST_F(ModalStackTest, CloseAllModalsDropsEveryModalAndNoneComesBack)
{
    auto a = Handle("A");
    auto b = Handle("B");
    auto c = Handle("C");
    auto queued = Handle("Queued");
    modals->Add(a, false, false);
    modals->Add(b, true, false);
    modals->Add(c, true, false);
    // With both flags false this one waits behind the three open modals, so CloseAllModals has to
    // deal with the queue as well as the stack.
    modals->Add(queued, false, false);
    modals->CloseAllModals();
    EXPECT_FALSE(modals->IsModalPresent());
    EXPECT_FALSE(mask->ActiveSelf());
    // The dropped opened modals hold no view any more; the queued one reported once.
    EXPECT_EQ(a->GetAppModalView(), nullptr);
    EXPECT_EQ(b->GetAppModalView(), nullptr);
    EXPECT_FALSE(Shown(a));
    // The order of the reports is left open, but each name must appear exactly once.
    EXPECT_THAT(closed, testing::UnorderedElementsAre("A", "B", "C", "Queued"));
}

TEST_F(ModalStackTest, ABorrowedObjectGoesBackToItsParentAndAPooledOneToThePool)
{
    auto borrowed = Handle("Borrowed");
    modals->Add(borrowed, false, false);
    // A borrowed object is moved under the modals' parent while it is open; closing moves it back
    // under holder and deactivates it.
    EXPECT_EQ(borrowed->templateObject->GetTransform().Parent(), &modals->ModalsParent()->GetTransform());
    CloseView(borrowed);
    EXPECT_EQ(borrowed->templateObject->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_FALSE(borrowed->templateObject->ActiveSelf());

    Engine::SceneObject* templ = Popup("Template");
    auto* pool = app->GetComponent<ObjectPool>();
    // The pool must know the template before the handle is added. The handle then shows a pooled
    // copy and leaves the template itself alone.
    pool->AddToPool(ObjectPool::Of(templ), 1);
    auto pooled = std::make_shared<AppModalHandle>(templ);
    modals->Add(pooled, false, false);
    Engine::SceneObject* view = pooled->GetAppModalView()->GetSceneObject();
    EXPECT_NE(view, templ);
    EXPECT_TRUE(pool->IsInstanceAllocated(view));
    pooled->Close();
    Step();
    EXPECT_FALSE(pool->IsInstanceAllocated(view));
    // The pool was filled with one instance, so getting the same object again shows that the view
    // was given back for reuse.
    EXPECT_EQ(pool->Allocate(ObjectPool::Of(templ)), view);
}

class Receiver : public Engine::Component, public IModalDataReceiver<int> {
public:
    void SetData(int data) override { received = data; }
    int received = 0;
};

TEST_F(ModalStackTest, DataReachesTheViewBeforeItOpens)
{
    Engine::SceneObject* popup = Popup("WithData");
    auto* receiver = popup->AddComponent<Receiver>();
    auto handle = std::make_shared<AppModalHandleOf<int>>(popup, 7);
    // The three values tell the outcomes apart: -1 means the open event never came, 0 that the
    // view opened before the data arrived, and 7 that the data came first.
    int seenAtOpen = -1;
    handle->OpenHandlerEvent().Subscribe([&] { seenAtOpen = receiver->received; });
    modals->Add(handle, false, false);
    EXPECT_EQ(seenAtOpen, 7);
}

TEST_F(ModalStackTest, ViewStatesFollowTheirTable)
{
    Engine::SceneObject* popup = Popup("View");
    auto* view = popup->GetComponent<AppModalView>();
    int opens = 0;
    int closes = 0;
    view->OpenCompleteEvent().Subscribe([&] { ++opens; });
    view->CloseCompleteEvent().Subscribe([&] { ++closes; });
    // The view is driven directly here, without the manager. Repeating Open or Close raises no
    // second event, and a trip to the background and back leaves the view open.
    view->Open();
    view->Open();
    EXPECT_EQ(opens, 1);
    view->MoveToBackground();
    view->RetunToForeground();
    EXPECT_TRUE(view->IsOpen());
    EXPECT_TRUE(popup->ActiveSelf());
    view->Close();
    view->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST(NullModalityManagerTest, CoversTheScreenAndOpensNothing)
{
    NullModalityManager none;
    EXPECT_TRUE(none.IsModalPresent());
    EXPECT_EQ(none.ModalName(), "NullModal");
}

} // namespace
