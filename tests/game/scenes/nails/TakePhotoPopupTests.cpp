// The take-photo popup: the 4:3 photo and its PNG in the cache folder, one save per showing, the
// close, the back key, and the gallery save's failure through the game's save signal.

#include "game/scenes/nails/TakePhotoPopup.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/SaveImageCommand.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzTool.h"
#include "tests/studio/core/FakeButton.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

using namespace Game;
using Platform::Native::AndroidBridge;
using Platform::Native::PermissionAnswer;

namespace {

// Wires the popup's fields by hand and shares one click signal with it, so Click reaches the popup
// as a real button would. Permission answers, toasts, the text lookup and the screen size are
// global state, and TearDown puts them back for the next test.
class TakePhotoPopupTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AndroidBridge::Reset();
        auto* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>();
        m_controller = Engine::SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        Quorvane::SaveImageCommand::SetTextLookup(nullptr);
        Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        // The cache folder belongs to this test's fresh data folder.
        std::error_code error;
        // The error_code form does not throw when the folder was never created. It runs before the
        // base TearDown, while the test's folders are still set up.
        std::filesystem::remove_all(Engine::Application::TemporaryCachePath(), error);
        EngineTest::TearDown();
    }
    // A test that listens for saves must bind the signal as a singleton before calling this, or
    // the popup may not hold the instance it listens to. The first Step comes after the fields are
    // filled.
    TakePhotoPopup* MakePopup()
    {
        auto* popup = Engine::SceneObject::Create("TakePhotoPopup")->AddComponent<TakePhotoPopup>();
        auto* parent = Engine::SceneObject::Create("ScaleParent");
        parent->GetTransform().SetParent(&popup->GetTransform(), false);
        popup->m_ScaleParent = parent;
        popup->PhotoImage = Engine::SceneObject::Create("Photo")->AddComponent<Engine::Image>();
        popup->m_SavePhotoSingalModified = m_injection.GetInstance<Quorvane::SaveImageSignalModified>();
        popup->uiButtonClickSignal = m_clicks;
        Step();
        return popup;
    }
    void Click(const Quorvane::IWeppUIButton& button)
    {
        // Dispatch takes a non-const pointer, while the tests keep their buttons const.
        m_clicks->Dispatch(const_cast<Quorvane::IWeppUIButton*>(&button));
    }

    Platform::Ioc::InjectionBinder m_injection;
    // Built from m_injection, so it must stay declared after it.
    Platform::Ioc::CommandBinder m_commands{m_injection};
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> m_clicks = std::make_shared<Quorvane::WeppUIButtonClickSignal>();
    Quorvane::WeppMainController* m_controller = nullptr;
};

TEST_F(TakePhotoPopupTest, ThePhotoIsTheLargestCentredFourByThreeOfTheScreen)
{
    struct Case {
        int screenWidth, screenHeight, width, height;
    };
    // On 1920 x 1080 the height limits the photo: 1080 * 4 / 3 = 1440 wide. On 768 x 1024 the
    // width does: 768 * 3 / 4 = 576 high. A height of 1 allows 1.33 pixels of width, which is cut
    // to 1.
    const Case cases[] = {{1920, 1080, 1440, 1080}, {1024, 768, 1024, 768}, {768, 1024, 768, 576}, {1081, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
        Engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
        auto photo =
            TakePhotoPopup::GetScreenShotWithRatio(TakePhotoPopup::PhotoRatio, nullptr, Engine::TextureFormat::RGBA32);
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->Width(), c.width);
        EXPECT_EQ(photo->Height(), c.height);
        // The photo comes out without an alpha channel although RGBA32 was passed in.
        EXPECT_EQ(photo->Format(), Engine::TextureFormat::RGB24);
    }
}

TEST_F(TakePhotoPopupTest, ShowingWritesTheShotSaveRaisesOneSignalAndTheSaveEndClosesIt)
{
    Engine::Screen::SetResolution(1920, 1080);
    std::vector<std::string> saved;
    // Holds the popup's completion callback, so the test decides when the save ends.
    std::function<void(bool)> finish;
    m_injection.Bind<Quorvane::SaveImageSignalModified>().ToSingleton();
    m_injection.GetInstance<Quorvane::SaveImageSignalModified>()->AddListener(
        [&](std::string path, std::function<void(bool)> done) {
            saved.push_back(path);
            finish = std::move(done);
        });
    TakePhotoPopup* popup = MakePopup();
    EXPECT_EQ(popup->GetTransform().LocalScale(), Engine::Vector3::Zero());

    popup->ShowPopup();
    ASSERT_TRUE(popup->PhotoTexture());
    EXPECT_EQ(popup->PhotoTexture()->Width(), 1440);
    EXPECT_EQ(popup->PhotoTexture()->Height(), 1080);
    EXPECT_TRUE(popup->PhotoImage->GetSprite());
    const std::filesystem::path path(popup->SavePath());
    EXPECT_EQ(path.parent_path(), std::filesystem::path(Engine::Application::TemporaryCachePath()));
    const std::string name = path.filename().string();
    // "shot_.png" has 9 characters, so a longer name has something in between. The ASSERT also
    // protects the size() - 9 below from wrapping: "shot_12.png" has 11 characters and yields the
    // 2 characters "12".
    ASSERT_GT(name.size(), std::string("shot_.png").size());
    EXPECT_EQ(name.substr(0, 5), "shot_");
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
    const std::string seconds = name.substr(5, name.size() - 9);
    EXPECT_TRUE(std::all_of(seconds.begin(), seconds.end(), [](char c) { return c >= '0' && c <= '9'; })) << name;
    // Allows five seconds between naming the file and this check.
    EXPECT_NEAR(std::stoll(seconds), Quorvane::QzTool::GetTime(), 5);
    EXPECT_TRUE(Engine::Files::Exists(popup->SavePath()));
    // Enough frames for the opening animation to reach full scale.
    Step(40);
    EXPECT_EQ(popup->m_ScaleParent->GetTransform().LocalScale(), Engine::Vector3::One());

    const Testing::FakeButton save("Save"), other("Share");
    Click(other);
    Click(save);
    Click(save);
    // Of the three clicks, the unrelated button is ignored and the second Save is dropped, which
    // leaves one signal.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], popup->SavePath());

    finish(false); // closes whatever the save's result
    Step(40);
    EXPECT_EQ(popup->GetTransform().LocalScale(), Engine::Vector3::Zero());
    // Closing lets go of both the texture and the sprite made from it.
    EXPECT_FALSE(popup->PhotoTexture());
    EXPECT_FALSE(popup->PhotoImage->GetSprite());
    // Closed, it no longer hears the buttons; shown again, it may save again.
    Click(save);
    EXPECT_EQ(saved.size(), 1u);
    popup->ShowPopup();
    Click(save);
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(TakePhotoPopupTest, CloseLeavesTheShotAndTheBackKeyIsTakenEvenWithTouchOff)
{
    TakePhotoPopup* popup = MakePopup();
    popup->ShowPopup();
    Step(40);

    // With touch off, the back key is still reported as handled, so nothing else acts on it, but
    // the popup stays open at full scale.
    m_controller->SetTouchEnable(false);
    EXPECT_TRUE(popup->HandleBackButtonPress());
    Step(40);
    EXPECT_EQ(popup->m_ScaleParent->GetTransform().LocalScale(), Engine::Vector3::One());

    m_controller->SetTouchEnable(true);
    const Testing::FakeButton close(WeppUIButtonID::Popup_Close);
    Click(close);
    Step(40);
    EXPECT_EQ(popup->GetTransform().LocalScale(), Engine::Vector3::Zero());
    // Closing without saving does not delete the PNG.
    EXPECT_TRUE(Engine::Files::Exists(popup->SavePath()));
}

TEST_F(TakePhotoPopupTest, ARefusedGallerySaveShowsTheShippedFailureTextDeletesTheShotAndReportsFailure)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    AndroidBridge::SetPermissionAnswer(Quorvane::SaveImageCommand::StoragePermission, PermissionAnswer::Refused);
    // Returns the key as its own text, so the toast can be matched without depending on a
    // language.
    Quorvane::SaveImageCommand::SetTextLookup([](const std::string& key) { return key; });
    m_commands.Bind<Quorvane::SaveImageSignalModified>().To<Quorvane::SaveImageCommandModified>();
    Step();
    const std::string shot = (DataDir() / "shot_1.png").string();
    ASSERT_TRUE(Engine::Files::WriteAllText(shot, "png"));
    // Empty until the callback runs, which tells a callback that never came from one that reported
    // false.
    std::optional<bool> result;
    m_injection.GetInstance<Quorvane::SaveImageSignalModified>()->Dispatch(shot, [&](bool ok) { result = ok; });
    Step(2);
    EXPECT_EQ(result, std::optional<bool>(false));
    EXPECT_FALSE(Engine::Files::Exists(shot));
    ASSERT_FALSE(AndroidBridge::Toasts().empty());
    EXPECT_NE(AndroidBridge::Toasts().back().find(Quorvane::SaveImageCommand::FailedKey), std::string::npos);

    // The shipped table has a row for the failure text.
    std::ifstream table(std::string(HOUSE_SOURCE_DIR) + "/assets/Resources/GameLocalization.csv");
    std::stringstream text;
    text << table.rdbuf();
    // The newline before the key and the comma after it demand a row that begins with exactly this
    // key. A longer key that merely contains it does not match, nor does the table's first line.
    EXPECT_NE(text.str().find(std::string("\n") + Quorvane::SaveImageCommand::FailedKey + ","), std::string::npos);
}

} // namespace
