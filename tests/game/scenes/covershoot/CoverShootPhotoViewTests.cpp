// The cover shoot's photo slots: the photo's size on landscape and portrait screens, the texture
// in the shared photos, the PNG in the cache folder, the show signal around the capture, one
// photo per slot, the flight into the slot, and the texture dropped when the slot is disabled.

#include "game/scenes/covershoot/CoverShootPhotoView.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/scenes/covershoot/CSCoverShowSingal.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzTool.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace Game;

namespace {

// Takes photos through real CoverShootPhotoView slots and checks what each capture leaves behind.
// The fixture puts up a main camera and a controller, and MakeSlot wires a slot by hand to one
// shared CoverShootData and one show signal. A capture is then followed through its traces: the
// signal pair, the entry in PlayerPhotoDict, the slot's own texture and sprite, and the PNG in the
// cache folder. Resolution and cache folder are global to the process, so TearDown puts both back
// before the engine goes down.
class CoverShootPhotoViewTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>();
        m_controller = Engine::SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
    }
    void TearDown() override
    {
        Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        // With an error_code, remove_all reports a failure in the code and does not throw, so a
        // folder that can't be removed doesn't stop the rest of the tear-down.
        std::error_code error;
        std::filesystem::remove_all(Engine::Application::TemporaryCachePath(), error);
        EngineTest::TearDown();
    }

    // Builds a slot with its photo and its hidden mark as children, then fills in by hand the data
    // and the signal that injection would supply. The frame at the end comes after all the fields
    // are set, so the slot starts with every part in place.
    CoverShootPhotoView* MakeSlot(CoverPhotoID id)
    {
        auto* slot = Engine::SceneObject::Create("Photo_" + std::to_string(static_cast<int>(id)))
                         ->AddComponent<CoverShootPhotoView>();
        slot->m_PhotoID = id;
        auto* photo = Engine::SceneObject::Create("Photo");
        photo->GetTransform().SetParent(&slot->GetTransform(), false);
        slot->m_Photo = photo->AddComponent<Engine::Image>();
        auto* mark = Engine::SceneObject::Create("Selected");
        mark->GetTransform().SetParent(&slot->GetTransform(), false);
        mark->SetActive(false);
        slot->m_Selected = mark;
        slot->contestData = m_data;
        slot->m_CoverShowSingal = m_show;
        Step();
        return slot;
    }

    // Every slot made in a test gets this same data and signal, so one slot's photo is visible
    // beside another's. GoogleTest builds a new fixture for each test, so nothing carries over
    // between tests.
    std::shared_ptr<CoverShootData> m_data = std::make_shared<CoverShootData>();
    std::shared_ptr<CSCoverShowSingal> m_show = std::make_shared<CSCoverShowSingal>();
    Quorvane::WeppMainController* m_controller = nullptr;
};

TEST_F(CoverShootPhotoViewTest, ThePhotoIsTheLargestCoverRectangleOfTheScreen)
{
    struct Case {
        int screenWidth, screenHeight, width, height;
    };
    // The photo's width is a little over 0.877 of its height, with fractions cut off. 1920 x 1080
    // is bound by its height and gives 947 wide; 1080 x 1920 is bound by its width and gives 1230
    // high. 878 x 1000 is just one pixel too wide, so it still loses that pixel. At 100 x 1 the
    // width comes to less than one pixel.
    const Case cases[] = {{1920, 1080, 947, 1080}, {1080, 1920, 1080, 1230}, {878, 1000, 877, 1000}, {100, 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
        Engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
        auto photo = CoverShootPhotoView::GetScreenShotWithRatio(CoverShootPhotoView::PhotoRatio, nullptr,
                                                                 Engine::TextureFormat::RGBA32);
        // A photo with no whole pixel in its width is expected to be null, not an empty texture.
        if (c.width == 0) {
            EXPECT_FALSE(photo);
            continue;
        }
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->Width(), c.width);
        EXPECT_EQ(photo->Height(), c.height);
        // The call passes RGBA32, yet the photo comes back in RGB24, without an alpha channel.
        EXPECT_EQ(photo->Format(), Engine::TextureFormat::RGB24);
    }
}

TEST_F(CoverShootPhotoViewTest, EachShotAddsItsTextureAndAShotFileBetweenTheShowSignals)
{
    struct Case {
        int screenWidth, screenHeight, width, height;
    };
    for (const Case& c : {Case{1920, 1080, 947, 1080}, Case{1080, 1920, 1080, 1230}}) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
        Engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
        // Both passes use the same id and the same data. A photo left from the first pass would
        // make the second capture refuse.
        m_data->PlayerPhotoDict.clear();
        std::vector<std::string> shows;
        auto connection = m_show->AddListener([&](bool show) {
            // Each entry joins the signal's value with the number of photos stored at that moment.
            // "show:0" then "hide:1" proves that the photo is stored between the two signals, and
            // not after them.
            shows.push_back(std::string(show ? "show" : "hide") + ":" + std::to_string(m_data->PlayerPhotoDict.size()));
        });
        CoverShootPhotoView* slot = MakeSlot(CoverPhotoID::CS_Cover_02);
        slot->CaptureScreenshot();
        connection.Disconnect();
        EXPECT_EQ(shows, (std::vector<std::string>{"show:0", "hide:1"}));

        const auto photo = m_data->PlayerPhotoDict.at(CoverPhotoID::CS_Cover_02);
        ASSERT_TRUE(photo);
        // The slot and the shared data hold the same texture object, not two equal copies.
        EXPECT_EQ(photo, slot->ShotTexture());
        EXPECT_EQ(photo->Width(), c.width);
        EXPECT_EQ(photo->Height(), c.height);
        ASSERT_TRUE(slot->Photo()->GetSprite());
        EXPECT_EQ(slot->Photo()->GetSprite()->GetTexture(), photo);

        const std::filesystem::path path(slot->SavePath());
        EXPECT_EQ(path.parent_path(), std::filesystem::path(Engine::Application::TemporaryCachePath()));
        const std::string name = path.filename().string();
        // The prefix "shot_" takes 5 characters and ".png" takes 4, so more than 9 leaves at least
        // one character for the number. Without this check the substr calls below could run on too
        // short a name.
        ASSERT_GT(name.size(), 9u);
        EXPECT_EQ(name.substr(0, 5), "shot_");
        EXPECT_EQ(name.substr(name.size() - 4), ".png");
        // The part between prefix and extension is the time of the shot. The margin of 5 allows
        // for the time that passes between the capture and this check.
        EXPECT_NEAR(std::stoll(name.substr(5, name.size() - 9)), Quorvane::QzTool::GetTime(), 5);
        // Reading the file back shows that it decodes as an image of the right size, which its
        // mere existence would not.
        const auto file = Engine::Texture2D::LoadFromFile(path);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->Width(), c.width);
        EXPECT_EQ(file->Height(), c.height);
        // The slot goes, and a frame passes, before the next screen size makes another slot with
        // the same name and id.
        Engine::Object::Destroy(slot->GetSceneObject());
        Step();
    }
}

TEST_F(CoverShootPhotoViewTest, ASlotTakesOnePhotoAndASecondCaptureKeepsIt)
{
    Engine::Screen::SetResolution(1920, 1080);
    CoverShootPhotoView* slot = MakeSlot(CoverPhotoID::CS_Cover_01);
    slot->CaptureScreenshot();
    // This is a copy of the shared pointer. It keeps the first texture alive, so the comparisons
    // below can't be fooled by a new texture at the same address.
    const auto first = m_data->PlayerPhotoDict.at(CoverPhotoID::CS_Cover_01);
    const std::string firstPath = slot->SavePath();
    int shows = 0;
    auto connection = m_show->AddListener([&](bool) { ++shows; });
    slot->CaptureScreenshot();
    EXPECT_EQ(shows, 2); // the scene's hidden parts come back all the same
    EXPECT_EQ(m_data->PlayerPhotoDict.at(CoverPhotoID::CS_Cover_01), first);
    EXPECT_EQ(slot->ShotTexture(), first);
    EXPECT_EQ(slot->SavePath(), firstPath);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "holds a photo already"));
}

TEST_F(CoverShootPhotoViewTest, TheShotFliesIntoTheSlotWithTouchOffAndMarksIt)
{
    Engine::Screen::SetResolution(1920, 1080);
    CoverShootPhotoView* slot = MakeSlot(CoverPhotoID::CS_Cover_03);
    // The photo starts hidden so that the check after the first frame shows the routine bringing
    // it up.
    slot->m_Photo->GetSceneObject()->SetActive(false);
    // With the slot away from the origin, a photo that ends at local 0, 0 has landed on the slot
    // and not at the middle of the world.
    slot->GetTransform().SetPosition({300, 200, 0});
    m_controller->SetTouchEnable(true);
    Engine::RoutineHandle shot = slot->StartRoutine(CoverShootPhotoView::TakeShoot(Engine::Ref(slot)));
    Step();
    EXPECT_TRUE(m_data->PlayerPhotoDict.count(CoverPhotoID::CS_Cover_03));
    EXPECT_FALSE(m_controller->TouchEnable());
    EXPECT_TRUE(slot->m_Photo->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(slot->m_Selected->ActiveSelf());
    Step(20); // a third of a second: the photo has grown
    // The scale passes 1.1 on the way to its final 0.3, so the photo first grows and then shrinks
    // into the slot.
    EXPECT_GT(slot->m_Photo->GetTransform().LocalScale().x, 1.1f);
    EXPECT_FALSE(shot.IsDone());
    Step(62); // 1.3 s and a frame after the start
    EXPECT_TRUE(shot.IsDone());
    const Engine::Transform& photo = slot->m_Photo->GetTransform();
    EXPECT_NEAR(photo.LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(photo.LocalPosition().y, 0, 1e-3);
    EXPECT_NEAR(photo.LocalScale().x, 0.3f, 1e-3);
    EXPECT_TRUE(slot->m_Selected->ActiveSelf());
    // Touch stays off until the scene's shot is over.
    EXPECT_FALSE(m_controller->TouchEnable());
}

TEST_F(CoverShootPhotoViewTest, ThreeShotsInOneSecondKeepThreeFiles)
{
    Engine::Screen::SetResolution(1920, 1080);
    // A set drops duplicates, so a size of 3 means that no two shots share a file name, even when
    // they are taken at the same time.
    std::set<std::string> paths;
    for (const CoverPhotoID id : {CoverPhotoID::CS_Cover_01, CoverPhotoID::CS_Cover_02, CoverPhotoID::CS_Cover_03}) {
        CoverShootPhotoView* slot = MakeSlot(id);
        slot->CaptureScreenshot();
        paths.insert(slot->SavePath());
    }
    ASSERT_EQ(paths.size(), 3u);
    for (const std::string& path : paths) {
        EXPECT_TRUE(Engine::Files::Exists(path)) << path;
        const std::string name = std::filesystem::path(path).filename().string();
        EXPECT_EQ(name.substr(0, 5), "shot_");
        // A name moved on to stay unique must still lie within 5 of the current time.
        EXPECT_NEAR(std::stoll(name.substr(5, name.size() - 9)), Quorvane::QzTool::GetTime(), 5);
    }
    EXPECT_EQ(m_data->PlayerPhotoDict.size(), 3u);
}

TEST_F(CoverShootPhotoViewTest, ADisabledSlotDropsItsPhotoAndClearImageHidesIt)
{
    Engine::Screen::SetResolution(1920, 1080);
    CoverShootPhotoView* slot = MakeSlot(CoverPhotoID::CS_Cover_01);
    slot->CaptureScreenshot();
    ASSERT_TRUE(slot->ShotTexture());
    // Disabling the slot releases both its texture and the sprite made from it.
    slot->SetEnabled(false);
    EXPECT_FALSE(slot->ShotTexture());
    EXPECT_FALSE(slot->Photo()->GetSprite());
    // The shared photo outlives the slot's hold on it.
    EXPECT_TRUE(m_data->PlayerPhotoDict.at(CoverPhotoID::CS_Cover_01));

    // The slot is enabled again first. ClearImage then hides the photo's object, which disabling
    // the slot is not checked for.
    slot->SetEnabled(true);
    slot->ClearImage();
    EXPECT_FALSE(slot->Photo()->GetSceneObject()->ActiveSelf());
    slot->SetSelectedEnable(true);
    EXPECT_TRUE(slot->m_Selected->ActiveSelf());
    slot->SetSelectedEnable(false);
    EXPECT_FALSE(slot->m_Selected->ActiveSelf());
}

} // namespace
