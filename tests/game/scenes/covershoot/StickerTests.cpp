// The cover shoot's filter-and-sticker step on the shipped item templates: filter previews and
// taps, sticker taps and drops inside the photo's area, the locked items' offer, the sticker's
// handle and close button, and the download of the decorated photo.

#include "game/scenes/covershoot/ButtonStateControl.h"
#include "game/scenes/covershoot/ContestFilterItemView.h"
#include "game/scenes/covershoot/ContestFilterStickerView.h"
#include "game/scenes/covershoot/ContestStickerItemView.h"
#include "game/scenes/covershoot/ContestStickerOperateItemView.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/model/covershoot/CoverShootData.h"
#include "studio/core/SaveImageCommand.h"
#include "studio/core/WeppMainController.h"
#include "studio/resources/WeppDressState.h"
#include "studio/ui/WeppScrollControl.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/game/scenes/covershoot/CoverShootSceneFixture.h"
#include "tests/studio/core/FakeButton.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace Game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Drives the filter and sticker panel the way a player would, through item taps, drag events and
// named button clicks, and checks the result in the scene and in the shared CoverShootData.
// Requests for stickers travel through signalAddSticker, which the panel answers by placing one
// and the fixture records. Adverts and image saving are replaced by scripted ends that wait until
// the test answers them. The camera maps one world unit to one pixel, so points can be converted
// between the photo's space, the world and the screen with plain arithmetic.
constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
// The photo's parent sits off the world's centre and twice as large, so drops are converted.
const Engine::Vector3 PhotoParentAt{-300, 20, 0};
constexpr float PhotoParentScale = 2;

// Sets up the context, the recorders and the camera; the panel itself is built only when a test
// calls Panel(). Tests add signals, data and buttons through the same context that the panel lives
// under.
class StickerTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // Tapped stickers land at random places, and a fixed seed makes them land at the same ones
        // in each run.
        Engine::Random::InitState(31);
        Engine::Screen::SetResolution(ScreenWidth, ScreenHeight);
        m_binder->Bind<Quorvane::WeppDressStateModel>().ToSingleton();
        context = &Testing::StartCoverShootContext("CoverShootContext");
        Platform::Ioc::InjectionBinder& binder = context->GetInjectionBinder();
        binder.Bind<CoverShootData>().ToValue(data);
        // The instance from the outer binder is handed on as a value, so both binders share one
        // dress state. A second singleton here would keep its own state.
        binder.Bind<Quorvane::WeppDressStateModel>().ToValue(Get<Quorvane::WeppDressStateModel>());
        binder.Bind<Quorvane::SaveImageSignalModified>().ToSingleton();
        // Takes the place of the real saving: it keeps the path and the callback and does not
        // answer. A save therefore stays pending until the test calls saveDone.
        binder.GetInstance<Quorvane::SaveImageSignalModified>()->AddListener(
            [this](std::string path, std::function<void(bool)> done) {
                saved.push_back(path);
                saveDone = std::move(done);
            });
        // Records the index of each request, whether or not a sticker is placed for it. Requests
        // that a test dispatches itself are recorded too.
        data->signalAddSticker->AddListener([this](int index, Engine::Vector3) { requests.push_back(index); });

        Engine::SceneObject* main = Engine::SceneObject::Create("WeppMainController");
        ads = main->AddComponent<Testing::ScriptedAds>();
        main->AddComponent<Quorvane::WeppMainController>()->adsControl = ads;
        // One world unit a pixel, the screen's centre at the world's origin.
        Engine::SceneObject* eye = Engine::SceneObject::Create("UICamera");
        eye->GetTransform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the height of the view: 540 gives 1080 units for 1080
        // pixels.
        camera->SetOrthographicSize(ScreenHeight / 2.0f);
        eye->SetTag("UICamera");
        Step();
        Quorvane::WeppMainController::SetUICamera(camera);
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(Engine::Application::TemporaryCachePath(), error);
        Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        EconomyTest::TearDown();
    }

    // The false keeps the child's local values, so a new child sits at its parent's origin with
    // the parent's scale applied.
    Engine::SceneObject* Child(Engine::SceneObject& parent, const char* name)
    {
        Engine::SceneObject* child = Engine::SceneObject::Create(name);
        child->GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    // The panel with its parts, over a photo in the chosen slot, started and slid in.
    ContestFilterStickerView* Panel()
    {
        // The photo has to be in the chosen slot before the panel starts, since the panel shows
        // that one. 947 x 1080 is the size a shot gets on this 1920 x 1080 screen.
        data->PlayerPhotoDict[data->SelectPhotoId] = std::make_shared<Engine::Texture2D>(947, 1080);
        Engine::SceneObject* root = Child(*context->GetContextView()->GetSceneObject(), "Prefab_FilterSticker");
        Engine::SceneObject* photoParent = Child(*root, "Middle");
        photoParent->GetTransform().SetPosition(PhotoParentAt);
        photoParent->GetTransform().SetLocalScale(Engine::Vector3::One() * PhotoParentScale);
        Engine::SceneObject* photo = Child(*photoParent, "Photo");
        photo->AddComponent<Engine::RectTransform>();
        Engine::SceneObject* start = Child(*root, "StartPos");
        Engine::SceneObject* end = Child(*root, "EndPos");
        auto* panel = root->AddComponent<ContestFilterStickerView>();
        // The panel puts itself at x 2000 as soon as it is added, out of sight until it starts.
        EXPECT_EQ(root->GetTransform().LocalPosition().x, 2000);
        panel->m_ContentImage = photo->AddComponent<Engine::Image>();
        panel->m_RightMenu = Child(*root, "RightMenu");
        panel->m_ScorllFilter = Child(*panel->m_RightMenu, "ScrollFilter");
        panel->m_GridFilter = Child(*panel->m_ScorllFilter, "Grid");
        panel->m_ScorllSticker = Child(*panel->m_RightMenu, "ScrollSticker");
        panel->m_GridSticker = Child(*panel->m_ScorllSticker, "Grid");
        panel->m_tempParent = Child(*root, "Temp");
        panel->m_TitleFilter = Child(*root, "TitleFilter");
        panel->m_TitleSticker = Child(*root, "TitleSticker");
        panel->m_btnFilterNext = Child(*root, "btnFilterNext");
        panel->m_btnStickerNext = Child(*root, "btnStickerNext");
        panel->m_btnDownload = Child(*root, "btnDownload");
        panel->m_StartPos = start;
        panel->m_EndPos = end;
        // The panel starts in this frame, so all the parts above must be assigned before it.
        Step();
        // From here on the whole screen's middle: 800 x 600 pixels.
        start->GetTransform().SetPosition({-400, -300, 0});
        // Both corners are children of the panel, so they are placed once it has come to x 0.
        // World positions set while it stood at 2000 would have moved along with it.
        end->GetTransform().SetPosition({400, 300, 0});
        return panel;
    }
    // The index must be within the list, as at() throws otherwise. The result is null when the
    // item's object is gone.
    ContestFilterItemView* Filter(ContestFilterStickerView& panel, int index)
    {
        Engine::SceneObject* object = panel.FilterList().at(index).Get();
        return object ? object->GetComponent<ContestFilterItemView>() : nullptr;
    }
    // The sticker phase, its list items found by name.
    ContestStickerItemView* StickerItem(ContestFilterStickerView& panel, int index)
    {
        Engine::Transform* item = panel.m_GridSticker->GetTransform().Find("StickerItem_" + Number(index));
        return item ? item->GetSceneObject().GetComponent<ContestStickerItemView>() : nullptr;
    }
    // Pads to three digits as the item names do: 4 becomes "004" and 12 becomes "012". The index
    // must lie between 0 and 999.
    static std::string Number(int index)
    {
        std::string digits = std::to_string(index);
        return std::string(3 - digits.size(), '0') + digits;
    }
    void Click(const char* key)
    {
        const Testing::FakeButton button(key);
        context->GetInjectionBinder().GetInstance<Quorvane::WeppUIButtonClickSignal>()->Dispatch(
            const_cast<Testing::FakeButton*>(&button));
    }
    // Scale first, then offset: photo point (20, -30) is (-260, -40) in the world, and ScreenOf
    // turns that into pixel (700, 500).
    static Engine::Vector3 WorldOfPhotoPoint(Engine::Vector3 local) { return PhotoParentAt + local * PhotoParentScale; }
    static Engine::Vector2 ScreenOf(Engine::Vector3 world)
    {
        return {world.x + ScreenWidth / 2.0f, world.y + ScreenHeight / 2.0f};
    }
    static Engine::PointerEventData Pointer(Engine::Vector2 screen)
    {
        Engine::PointerEventData e;
        e.position = screen;
        return e;
    }
    // Skips the stickers already destroyed and keeps the order of the data's list, so back() is
    // the one added last.
    std::vector<ContestStickerOperateItemView*> Stickers() const
    {
        std::vector<ContestStickerOperateItemView*> live;
        for (const auto& sticker : data->Stickers)
            if (sticker)
                live.push_back(sticker.Get());
        return live;
    }
    // A missing object counts as hidden. Only the object's own flag is read, not those of its
    // parents.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object && object->ActiveSelf(); }

    std::shared_ptr<CoverShootData> data = std::make_shared<CoverShootData>();
    Platform::Ioc::Context* context = nullptr;
    Testing::ScriptedAds* ads = nullptr;
    std::vector<int> requests;
    std::vector<std::string> saved;
    // The answer to the latest save request; a new request replaces it.
    std::function<void(bool)> saveDone;
};

TEST_F(StickerTest, TheFilterListPreviewsThePhotoStaggeredAndSlidesInWithTheNextButton)
{
    ContestFilterStickerView* panel = Panel();
    EXPECT_EQ(panel->GetTransform().LocalPosition().x, 0);
    EXPECT_FALSE(Shown(panel->m_btnFilterNext));
    EXPECT_FALSE(Shown(panel->m_btnDownload));
    EXPECT_FALSE(Shown(panel->m_ScorllSticker));
    ASSERT_EQ(panel->FilterList().size(), 18u);
    EXPECT_EQ(panel->FilterList()[7]->Name(), "FilterItem_007");
    ASSERT_TRUE(panel->m_ContentImage->GetSprite());

    Step(10);
    // Ten frames in, an early item has its preview while the last one still waits, which shows
    // that the previews are spread over several frames.
    EXPECT_TRUE(Filter(*panel, 4)->ContentImage()->GetSprite());
    EXPECT_FALSE(Filter(*panel, 17)->ContentImage()->GetSprite());

    Step(40); // past 0.7 s: the items have joined the grid with the large photo
    EXPECT_EQ(panel->m_RightMenu->GetTransform().LocalPosition().x, -110);
    EXPECT_TRUE(Shown(panel->m_btnFilterNext));
    EXPECT_EQ(panel->m_GridFilter->GetTransform().LocalPosition().y, -1000);
    for (int index = 0; index < 18; ++index) {
        SCOPED_TRACE(index);
        ContestFilterItemView* item = Filter(*panel, index);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetTransform().Parent(), &panel->m_GridFilter->GetTransform());
        // The photo through the item's own filter, at the preview's size (a tall photo fits the
        // height of 180).
        const auto material = data->FilterDataDic.at(static_cast<GameInstaFilterType>(index))->GenerateFilterMaterial();
        ASSERT_TRUE(material);
        // The same material object is expected, so GenerateFilterMaterial must hand back the one
        // it made before and not a new one on each call.
        EXPECT_EQ(item->ContentImage()->GetMaterial(), material);
        const std::shared_ptr<Engine::Sprite>& preview = item->ContentImage()->GetSprite();
        ASSERT_TRUE(preview && preview->GetTexture());
        // 947 * 180 / 1080 is 157.83. The texture needs whole pixels and is 158 wide, while the
        // rectangle checked further down keeps the fraction.
        EXPECT_EQ(preview->GetTexture()->Width(), 158);
        EXPECT_EQ(preview->GetTexture()->Height(), 180);
        // Even filters are free and odd ones cost a video. The tests below choose their indexes by
        // this rule.
        EXPECT_EQ(item->ItemLockType(), index % 2 ? Quorvane::WeppLockType::RV : Quorvane::WeppLockType::Non);
    }
    // A wide photo fits the width of 160.
    EXPECT_NEAR(Filter(*panel, 0)->ContentImage()->GetRectTransform()->SizeDelta().x, 947 * 180 / 1080.0f, 0.01f);
    EXPECT_EQ(Filter(*panel, 0)->ContentImage()->GetRectTransform()->SizeDelta().y, 180);
    // Here the width is the limit: at a height of 180 this photo would be 205 wide, beyond 160. It
    // is therefore 160 wide and 140.3 high.
    Filter(*panel, 0)->SetSprite(
        Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(1080, 947), {0, 0, 1080, 947}));
    EXPECT_EQ(Filter(*panel, 0)->ContentImage()->GetRectTransform()->SizeDelta().x, 160);
    EXPECT_NEAR(Filter(*panel, 0)->ContentImage()->GetRectTransform()->SizeDelta().y, 947 * 160 / 1080.0f, 0.01f);
}

TEST_F(StickerTest, TappingTheSelectedFilterRemovesItAndAtMostOneFilterIsMarked)
{
    ContestFilterStickerView* panel = Panel();
    Step(50);
    // Collects every marked filter, so the checks also catch an old mark left behind beside the
    // new one.
    auto marked = [&] {
        std::vector<int> indexes;
        for (int index = 0; index < 18; ++index)
            if (Filter(*panel, index)->SelectBg()->ActiveSelf())
                indexes.push_back(index);
        return indexes;
    };
    Filter(*panel, 2)->OnClick();
    EXPECT_EQ(data->PlayerFilterType, 2);
    EXPECT_THAT(marked(), ElementsAre(2));
    // The panel uses the material of the filter with the tapped item's number: item 2 goes with
    // IF_Sutro.
    EXPECT_EQ(panel->m_ContentImage->GetMaterial(), data->FilterDataDic.at(GameInstaFilterType::IF_Sutro)->m_Material);
    const std::shared_ptr<Engine::Texture2D> photo = data->PlayerTargetPhoto();
    ASSERT_TRUE(panel->m_ContentImage->GetSprite());
    EXPECT_NE(panel->m_ContentImage->GetSprite()->GetTexture(), photo); // a filtered copy

    Filter(*panel, 4)->OnClick();
    EXPECT_EQ(data->PlayerFilterType, 4);
    EXPECT_THAT(marked(), ElementsAre(4));

    Filter(*panel, 4)->OnClick();
    // -1 stands for no filter. The original photo then has to come back in place of the filtered
    // copy.
    EXPECT_EQ(data->PlayerFilterType, -1);
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_FALSE(panel->m_ContentImage->GetMaterial());
    EXPECT_EQ(panel->m_ContentImage->GetSprite()->GetTexture(), photo);
}

TEST_F(StickerTest, ALockedFilterOffersItsVideoAndTheWatchedVideoAppliesIt)
{
    ContestFilterStickerView* panel = Panel();
    Step(50);
    ContestFilterItemView* locked = Filter(*panel, 3);
    ASSERT_TRUE(locked->StateControl());
    locked->OnClick();
    // The request carries the item's index in its name, and nothing is applied until the video has
    // been watched.
    EXPECT_THAT(ads->requested, ElementsAre("Contest_PostProcessing_3"));
    EXPECT_EQ(data->PlayerFilterType, -1);

    ads->Watch();
    EXPECT_EQ(data->PlayerFilterType, 3);
    EXPECT_TRUE(locked->SelectBg()->ActiveSelf());
}

TEST_F(StickerTest, ADropIsPlacedOnlyInsideThePhotosArea)
{
    ContestFilterStickerView* panel = Panel();
    struct Case {
        Engine::Vector3 local;
        bool placed;
    };
    // The area reaches 146 to each side and 158 up and down from the photo's centre. The lower
    // edges belong to it and the upper ones don't: -146, -158 is placed, while 146, 0 is not.
    const Case cases[] = {{{145.9f, 157.9f, 0}, true}, {{146, 0, 0}, false},     {{0, 158, 0}, false},
                          {{-146, -158, 0}, true},     {{-146.1f, 0, 0}, false}, {{0, -158.1f, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.local.x) + ", " + std::to_string(c.local.y));
        // Stickers from earlier cases stay on the photo, so each case compares with the count
        // before it.
        const std::size_t before = Stickers().size();
        data->signalAddSticker->Dispatch(6, WorldOfPhotoPoint(c.local));
        ASSERT_EQ(Stickers().size(), before + (c.placed ? 1 : 0));
        if (!c.placed)
            continue;
        ContestStickerOperateItemView* sticker = Stickers().back();
        // The sticker becomes a sibling of the photo, not its child, and its local position is
        // therefore in the photo parent's space.
        EXPECT_EQ(sticker->GetTransform().Parent(), panel->m_ContentImage->GetTransform().Parent());
        EXPECT_NEAR(sticker->GetTransform().LocalPosition().x, c.local.x, 1e-3f);
        EXPECT_NEAR(sticker->GetTransform().LocalPosition().y, c.local.y, 1e-3f);
        EXPECT_TRUE(sticker->isSelected());
        EXPECT_EQ(sticker->Index(), 6);
    }
}

TEST_F(StickerTest, ATapPlacesTheStickerBesideTheMiddleAndOnlyTheNewestShowsItsHandles)
{
    Panel();
    // A zero position means a tap and not a drop. As a drop it would be photo point (150, -10),
    // which lies outside the area, and yet each of these requests places a sticker.
    for (int i = 0; i < 30; ++i)
        data->signalAddSticker->Dispatch(i % 55, Engine::Vector3::Zero());
    Step();
    ASSERT_EQ(Stickers().size(), 30u);
    for (ContestStickerOperateItemView* sticker : Stickers()) {
        const Engine::Vector3 at = sticker->GetTransform().LocalPosition();
        // A tapped sticker keeps at least 120 away from the middle on either side. Its range goes
        // past the area for drops, up to 156 sideways and 200 in height, so the drop's limits
        // don't apply to taps.
        EXPECT_TRUE((at.x >= 120 && at.x < 157) || (at.x >= -156 && at.x < -120)) << at.x;
        EXPECT_TRUE(at.y >= -200 && at.y < 200) << at.y;
        const bool newest = sticker == Stickers().back();
        EXPECT_EQ(sticker->isSelected(), newest);
        EXPECT_EQ(sticker->btnScale->ActiveSelf(), newest);
        EXPECT_EQ(sticker->btnClose->ActiveSelf(), newest);
        EXPECT_EQ(sticker->Frame->ActiveSelf(), newest);
    }
    Engine::Transform* parent = Stickers().back()->GetTransform().Parent();
    // The newest sticker is the last child of its parent, after the photo and the other stickers.
    EXPECT_EQ(parent->GetChild(parent->ChildCount() - 1), &Stickers().back()->GetTransform());
}

TEST_F(StickerTest, PressingASelectsItCloseRemovesOnlyTheSelectedOneAndTheBlankDeselects)
{
    Panel();
    for (int index : {0, 2, 4})
        data->signalAddSticker->Dispatch(index, Engine::Vector3::Zero());
    Step();
    std::vector<ContestStickerOperateItemView*> three = Stickers();
    ASSERT_EQ(three.size(), 3u);
    auto* body = three[0]->Content->GetComponent<ContestStickerOperateDragButton>();
    ASSERT_TRUE(body);
    // Pressing the body of an older sticker moves the selection to it, so the newest one, selected
    // until now, loses it.
    body->OnButtonPress(true);
    EXPECT_TRUE(three[0]->isSelected());
    EXPECT_FALSE(three[2]->isSelected());

    // The template's close button, tapped once it has come up.
    Step();
    auto* close = three[0]->btnClose->GetComponent<Quorvane::WeppUINormalButton>();
    ASSERT_TRUE(close);
    close->OnClick();
    Step();
    // three[0] has been destroyed by now and its pointer must not be used any more. The others are
    // compared by address, so they are the same stickers as before.
    EXPECT_THAT(Stickers(), ElementsAre(three[1], three[2]));
    // Closing the selected sticker does not hand the selection to this neighbour.
    EXPECT_FALSE(three[1]->isSelected());

    three[2]->SetIsSelected(true);
    Click("btnFilterBlank");
    EXPECT_FALSE(three[2]->isSelected());
    Click("btnOperateClose"); // nothing is selected: nothing goes
    Step();
    EXPECT_EQ(Stickers().size(), 2u);
}

TEST_F(StickerTest, TheHandleStopsOnTheCircleOfRadius100AndSetsTheStickersSideAndTurn)
{
    Panel();
    // This is the photo's centre but not the world's: the position sent is (-300, 20), so it
    // counts as a drop and the sticker lands exactly there.
    data->signalAddSticker->Dispatch(0, WorldOfPhotoPoint({0, 0, 0}));
    Step();
    ContestStickerOperateItemView* sticker = Stickers().at(0);
    auto* handle = sticker->btnScale->GetComponent<ContestStickerOperateDragButton>();
    ASSERT_TRUE(handle && handle->isLimitRect);
    // At rest the sticker is about 100 x 100 and not turned.
    EXPECT_NEAR(sticker->Content->GetComponent<Engine::RectTransform>()->SizeDelta().x, 100, 0.1f);
    EXPECT_NEAR(sticker->Content->GetTransform().LocalEulerAngles().z, 0, 1e-3f);

    struct Case {
        Engine::Vector3 touch; // in the photo parent's space, where the sticker's centre is the origin
        Engine::Vector3 handle;
        float turn;
    };
    // The turn is measured from the handle's resting direction, -45 degrees. (30, -40) points to
    // -53.13, which gives -8.13, and (50, 50) points to 45, which gives 90. A touch at (300, -400)
    // is 500 away, so the handle stops at (60, -80), on the circle but in the same direction and
    // with the same turn.
    const Case cases[] = {
        {{30, -40, 0}, {30, -40, 0}, -8.13f},
        {{300, -400, 0}, {60, -80, 0}, -8.13f},
        {{50, 50, 0}, {50, 50, 0}, 90},
        {{-700, 0, 0}, {-100, 0, 0}, 225},
    };
    // The finger goes down exactly on the resting handle, at pixel (760, 460), so no offset
    // between finger and handle enters the result.
    const Engine::Vector2 rest = ScreenOf(WorldOfPhotoPoint({50, -50, 0}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.touch.x) + ", " + std::to_string(c.touch.y));
        Engine::PointerEventData start = Pointer(rest);
        handle->OnQzDragStart(start);
        Engine::PointerEventData move = Pointer(ScreenOf(WorldOfPhotoPoint(c.touch)));
        handle->OnQzDragMove(move);
        handle->OnQzDragEnd(move);
        // The sticker follows the handle's position in the frame's update, so its size and turn
        // are only read after a frame.
        Step();
        const Engine::Vector3 at = handle->GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, c.handle.x, 0.01f);
        EXPECT_NEAR(at.y, c.handle.y, 0.01f);
        EXPECT_LE(at.Magnitude(), 100.001f);
        // The handle marks a corner of the square, so its distance from the centre is half the
        // diagonal. A distance of 50 gives a side of 70.72, and the limit of 100 gives 141.44.
        const float side = c.handle.Magnitude() / 1.414f * 2;
        EXPECT_NEAR(sticker->Content->GetComponent<Engine::RectTransform>()->SizeDelta().x, side, 0.01f);
        EXPECT_NEAR(sticker->Frame->GetComponent<Engine::RectTransform>()->SizeDelta().y, side, 0.01f);
        // The close button sits on the opposite corner, the handle's position mirrored through the
        // centre.
        EXPECT_NEAR(sticker->btnClose->GetTransform().LocalPosition().x, -c.handle.x, 0.01f);
        EXPECT_NEAR(sticker->btnClose->GetTransform().LocalPosition().y, -c.handle.y, 0.01f);
        const float z = sticker->Content->GetTransform().LocalEulerAngles().z;
        // Angles are compared as turns: remainder brings the difference into -180 to 180, so
        // 351.87 matches -8.13 and -135 matches 225.
        EXPECT_NEAR(std::remainder(z - c.turn, 360.0f), 0, 0.05f) << z;
        // Put it back at rest for the next case.
        handle->GetTransform().SetLocalPosition({50, -50, 0});
    }
    // On the centre the sticker shrinks to nothing and is not turned.
    handle->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    // The handle is placed here without a drag, and one frame is enough for the sticker to follow
    // it. The null vector has no direction, so the turn must come out as 0 and not as an undefined
    // number.
    Step();
    EXPECT_EQ(sticker->Content->GetComponent<Engine::RectTransform>()->SizeDelta().x, 0);
    EXPECT_EQ(sticker->Content->GetTransform().LocalEulerAngles().z, 0);

    // The body moves the whole sticker with the finger.
    auto* body = sticker->Content->GetComponent<ContestStickerOperateDragButton>();
    // The finger takes hold at (10, 10), away from the centre. The sticker must move by the
    // finger's way, (30, -30), and not jump to the finger at (40, -20). The 60 pixels on screen
    // become 30 because the parent is scaled by 2.
    Engine::PointerEventData start = Pointer(ScreenOf(WorldOfPhotoPoint({10, 10, 0})));
    body->OnQzDragStart(start);
    Engine::PointerEventData move = Pointer(ScreenOf(WorldOfPhotoPoint({40, -20, 0})));
    body->OnQzDragMove(move);
    body->OnQzDragEnd(move);
    EXPECT_NEAR(sticker->GetTransform().LocalPosition().x, 30, 0.01f);
    EXPECT_NEAR(sticker->GetTransform().LocalPosition().y, -30, 0.01f);
}

TEST_F(StickerTest, VectorAngleIsSignedByTheTurnAndZeroForANullVector)
{
    struct Case {
        Engine::Vector2 from, to;
        float degrees;
    };
    // A clockwise turn is positive: from (50, -50) to (-50, -50) is 90, and the other way round to
    // (50, 50) is -90. This is opposite to the sticker's own z angle, which is 90 for a handle at
    // (50, 50). Opposite vectors give 180, and a null vector on either side gives 0.
    const Case cases[] = {{{50, -50}, {50, -50}, 0},   {{50, -50}, {50, 50}, -90}, {{50, -50}, {-50, -50}, 90},
                          {{50, -50}, {-50, 50}, 180}, {{50, -50}, {0, 0}, 0},     {{0, 0}, {1, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + ", " + std::to_string(c.to.y));
        EXPECT_NEAR(ContestStickerOperateItemView::VectorAngle(c.from, c.to), c.degrees, 1e-3f);
    }
}

TEST_F(StickerTest, StickersListInTheirPhaseAndATapOrADropOfAFreeOneAsksForIt)
{
    ContestFilterStickerView* panel = Panel();
    Step(50);
    Click("btnFilterNext");
    EXPECT_FALSE(Shown(panel->m_ScorllFilter));
    EXPECT_TRUE(Shown(panel->m_ScorllSticker));
    EXPECT_FALSE(Shown(panel->m_btnFilterNext));
    EXPECT_TRUE(Shown(panel->m_TitleSticker));
    // The sticker list holds its 55 items at once when the phase begins, with no frame in between.
    EXPECT_EQ(panel->m_GridSticker->GetTransform().ChildCount(), 55);
    EXPECT_TRUE(Shown(panel->m_btnDownload));
    EXPECT_TRUE(Shown(panel->m_btnStickerNext));
    // The download button is active from the start of the phase but has no size yet; it has grown
    // to full size after the 80 frames below.
    EXPECT_EQ(panel->m_btnDownload->GetTransform().LocalScale(), Engine::Vector3::Zero());
    data->signalChangeStep->Dispatch(ContestStep::Sticker); // a second request lists nothing more
    EXPECT_EQ(panel->m_GridSticker->GetTransform().ChildCount(), 55);
    Step(80);
    EXPECT_EQ(panel->m_btnDownload->GetTransform().LocalScale(), Engine::Vector3::One());

    // The list's scroll rect would pull the grid back into view; there is none here.
    panel->m_GridSticker->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    ContestStickerItemView* free = StickerItem(*panel, 4);
    ASSERT_TRUE(free);
    // A press followed by a click without a drag is a tap. It asks for the sticker once, and the
    // panel places it.
    free->OnButtonPress(true);
    free->OnClick();
    EXPECT_THAT(requests, ElementsAre(4));
    ASSERT_EQ(Stickers().size(), 1u);

    // A drag that ends on the photo places it there; the tap that ends the drag does nothing.
    const Engine::Vector3 target{20, -30, 0};
    free->OnButtonPress(true);
    // The drag begins at the item's own place in the list, and only the move takes it to the
    // photo.
    Engine::PointerEventData e = Pointer(ScreenOf(free->GetTransform().Position()));
    free->OnQzDragStart(e);
    e.position = ScreenOf(WorldOfPhotoPoint(target));
    free->OnQzDragMove(e);
    free->OnQzDragEnd(e);
    free->OnClick();
    EXPECT_THAT(requests, ElementsAre(4, 4));
    ASSERT_EQ(Stickers().size(), 2u);
    // The finger's pixel is turned back into photo space on the way: pixel (700, 500) ends as (20,
    // -30) again.
    EXPECT_NEAR(Stickers()[1]->GetTransform().LocalPosition().x, target.x, 0.01f);
    EXPECT_NEAR(Stickers()[1]->GetTransform().LocalPosition().y, target.y, 0.01f);
    // Its drag image is back home and hidden.
    EXPECT_FALSE(free->m_DragImage->GetSceneObject()->ActiveSelf());
    // The image has to return under its item, or the next drag would start from the wrong parent.
    EXPECT_EQ(free->m_DragImage->GetTransform().Parent(), &free->GetTransform());

    // A drag along the list scrolls it (the list's way is up and down) and asks for nothing.
    panel->m_ScorllSticker->AddComponent<Engine::ScrollRect>()->SetHorizontal(false);
    free->m_ScrollView = panel->m_ScorllSticker->AddComponent<Quorvane::WeppScrollControl>();
    free->OnButtonPress(true);
    e.position = ScreenOf(free->GetTransform().Position());
    free->OnQzDragStart(e);
    // 200 pixels straight down, along the list's own way.
    e.position.y -= 200;
    free->OnQzDragMove(e);
    free->OnQzDragEnd(e);
    EXPECT_THAT(requests, ElementsAre(4, 4));
    EXPECT_EQ(Stickers().size(), 2u);
}

TEST_F(StickerTest, ALockedStickerDroppedOnThePhotoIsOfferedLikeATapAndNotPlaced)
{
    ContestFilterStickerView* panel = Panel();
    Step(50);
    Click("btnFilterNext");
    // The grid is brought to the world's origin, as in the test above, so that the drags start
    // from places on the screen.
    panel->m_GridSticker->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    Step();
    ContestStickerItemView* locked = StickerItem(*panel, 5);
    ASSERT_TRUE(locked && !locked->IsUsable());
    // A whole drag from the item to a world position. No click follows it, so anything the test
    // sees comes from the drop alone.
    auto drop = [&](Engine::Vector3 world) {
        locked->OnButtonPress(true);
        Engine::PointerEventData e = Pointer(ScreenOf(locked->GetTransform().Position()));
        locked->OnQzDragStart(e);
        e.position = ScreenOf(world);
        locked->OnQzDragMove(e);
        locked->OnQzDragEnd(e);
    };
    // Photo point 300 is beyond the limit of 146. A miss must not open the offer, which would
    // surprise a player who only let go of the item.
    drop(WorldOfPhotoPoint({300, 0, 0})); // beside the photo: nothing at all
    EXPECT_THAT(ads->requested, IsEmpty());
    drop(WorldOfPhotoPoint({0, 0, 0}));
    EXPECT_THAT(ads->requested, ElementsAre("Contest_Stickers_5"));
    // The offer goes out in place of the request, so the panel is not asked for a sticker that is
    // still locked.
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(Stickers(), IsEmpty());

    // The watched video counts as a tap on it.
    ads->Watch();
    EXPECT_THAT(requests, ElementsAre(5));
    EXPECT_EQ(Stickers().size(), 1u);
}

TEST_F(StickerTest, TheDownloadWritesThePreviewSavesItOnceAndIgnoresTapsUntilTheSaveAnswers)
{
    ContestFilterStickerView* panel = Panel();
    Step(50);
    Click("btnFilterNext");
    data->signalAddSticker->Dispatch(0, Engine::Vector3::Zero());
    // Lets the download button grow to its full size before it is tapped.
    Step(80);
    Click("btnDownload");
    // The second tap comes while the first download is still running and must not start another;
    // only one path is recorded below.
    Click("btnDownload");
    EXPECT_TRUE(panel->IsSaving());
    Step(40);
    const std::string expected =
        (std::filesystem::path(Engine::Application::TemporaryCachePath()) / "contest_preview.png").string();
    ASSERT_THAT(saved, ElementsAre(expected));
    EXPECT_TRUE(Engine::Files::Exists(expected));
    // The sticker loses its selection for the picture, so that its frame and buttons are not part
    // of the saved photo.
    EXPECT_FALSE(Stickers().at(0)->isSelected());
    EXPECT_TRUE(Shown(panel->m_btnDownload));
    // The captured area lies between the two corner marks. The start at (-400, -300) is pixel
    // (560, 240), and the distance to (400, 300) gives 800 x 600. The panel logs it at error level
    // even when the save goes well.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, expected + "  rect:560  240  800  600"));

    // The file has been written, but the save has not been answered, so the panel still ignores
    // the tap.
    Click("btnDownload");
    Step(40);
    EXPECT_EQ(saved.size(), 1u);
    // A failed save also ends the waiting; otherwise the player could not try again.
    saveDone(false);
    EXPECT_FALSE(panel->IsSaving());
    Click("btnDownload");
    Step(40);
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(StickerTest, ASavedStickerRecordsItsNameCentreSizeAndTurn)
{
    Panel();
    data->signalAddSticker->Dispatch(12, WorldOfPhotoPoint({-40, 25, 0}));
    Step();
    ContestStickerOperateItemView* sticker = Stickers().at(0);
    // (50, 50) is as far from the centre as the resting place (50, -50), so the sticker turns by
    // 90 degrees and keeps its side of about 100.
    sticker->btnScale->GetTransform().SetLocalPosition({50, 50, 0});
    // Size and turn follow the handle only after a frame, so the record is taken after it.
    Step();
    const ContestStickerSaveInfo info = sticker->CreateStickerSaveInfo();
    // The name is built from the index with three digits, 12 giving "icon_012".
    EXPECT_EQ(info.fileName, "icon_012");
    // The centre is recorded in the photo parent's space, as it was dropped, and not as the world
    // position (-380, 70).
    EXPECT_NEAR(info.postion.x, -40, 1e-3f);
    EXPECT_NEAR(info.postion.y, 25, 1e-3f);
    EXPECT_NEAR(info.size.x, 100, 0.1f);
    EXPECT_NEAR(info.size.y, 100, 0.1f);
    EXPECT_NEAR(info.rotation.z, 90, 0.05f);
}

} // namespace
