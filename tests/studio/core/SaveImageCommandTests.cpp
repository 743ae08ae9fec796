// Saving a picture to the gallery: permission, the plug-in's answer, the notice, the file and the
// callback.

#include "studio/core/SaveImageCommand.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/WeppMainController.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <optional>

using namespace Quorvane;
using Platform::Native::AndroidBridge;
using Platform::Native::PermissionAnswer;
using ::testing::ElementsAre;

namespace {

// Runs a save from the dispatched signal to its callback and checks what is left behind on each
// path. SetUp binds SaveImageSignal to SaveImageCommand and writes a small picture file. A test
// then sets the answers AndroidBridge will give, calls Save() and steps frames until the outcome
// lands in m_result. The bridge also records the gallery saves and toasts that the tests read
// back. Its state and the command's text lookup are static, so TearDown clears both before the
// next test.
class SaveImageCommandTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AndroidBridge::Reset();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        // The controller is in the scene and has had one frame before any test dispatches a save.
        Engine::SceneObject::Create("WeppMainController")->AddComponent<WeppMainController>();
        Step();
        m_commands.Bind<SaveImageSignal>().To<SaveImageCommand>();
        // The title expected in the gallery is this name without its extension, photo_01. A save
        // deletes the file, so a test that saves more than once has to write it again.
        m_image = (DataDir() / "photo_01.png").string();
        ASSERT_TRUE(Engine::Files::WriteAllText(m_image, "png"));
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        // With no lookup set the notices come from the shipped table, which other tests here
        // compare against, so a test's own lookup must not outlive it.
        SaveImageCommand::SetTextLookup(nullptr);
        EngineTest::TearDown();
    }

    void Save()
    {
        m_injection.GetInstance<SaveImageSignal>()->Dispatch(m_image, [this](bool ok) { m_result = ok; });
    }
    // Steps whole seconds of frames.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Must stay declared before m_commands, which is constructed from it: members are initialized
    // in declaration order.
    Platform::Ioc::InjectionBinder m_injection;
    Platform::Ioc::CommandBinder m_commands{m_injection};
    std::string m_image;
    // Empty until the callback runs, which lets a test tell a save still under way from one that
    // reported false.
    std::optional<bool> m_result;
};

TEST_F(SaveImageCommandTest, AGrantedSaveShowsTheNoticeDeletesTheFileAndReportsSuccess)
{
    AndroidBridge::SetPermissionAnswer(SaveImageCommand::StoragePermission, PermissionAnswer::Granted);
    Save();
    EXPECT_FALSE(m_result.has_value()) << "the permission is asked again half a second later";
    // 0.6 s is 36 frames, a little past the half second after which the permission is asked again.
    StepSeconds(0.6f);
    ASSERT_EQ(m_result, true);
    // An assertion rather than an expectation, because the next lines index the first element.
    ASSERT_EQ(AndroidBridge::GallerySaves().size(), 1u);
    EXPECT_EQ(AndroidBridge::GallerySaves()[0].path, m_image);
    EXPECT_EQ(AndroidBridge::GallerySaves()[0].title, "photo_01");
    // The shipped localization table's text.
    EXPECT_THAT(AndroidBridge::Toasts(), ElementsAre("Photo saved to your album"));
    EXPECT_FALSE(Engine::Files::Exists(m_image));
    EXPECT_EQ(m_commands.WaitingCount(), 0u);
}

TEST_F(SaveImageCommandTest, AFailedOrRefusedSaveShowsTheFailureNoticeDeletesTheFileAndReportsFailure)
{
    // Echoes the key in angle brackets, so the expected notices name the key and do not depend on
    // the wording of a table.
    SaveImageCommand::SetTextLookup([](const std::string& key) { return "<" + key + ">"; });
    struct Case {
        const char* name;
        PermissionAnswer permission;
        bool gallery;
        const char* notice;
    };
    // The notice is the failure text, a line break and then a reason; a gallery failure has no
    // reason, so its notice ends at the line break. The refused case leaves the gallery willing,
    // so its failure can only come from the permission.
    const Case cases[] = {
        {"gallery fails", PermissionAnswer::Granted, false, "<txt_prompt_info_share_photo_album_failed>\n"},
        {"permission refused", PermissionAnswer::Refused, true,
         "<txt_prompt_info_share_photo_album_failed>\nstorage permission refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's toasts, without which the single-element match below would see
        // two.
        AndroidBridge::Reset();
        AndroidBridge::SetPermissionAnswer(SaveImageCommand::StoragePermission, c.permission);
        AndroidBridge::SetGallerySaveAnswer(c.gallery);
        // The save of the previous case deleted the file.
        ASSERT_TRUE(Engine::Files::WriteAllText(m_image, "png"));
        m_result.reset();
        Save();
        StepSeconds(1);
        EXPECT_EQ(m_result, false);
        EXPECT_THAT(AndroidBridge::Toasts(), ElementsAre(c.notice));
        EXPECT_FALSE(Engine::Files::Exists(m_image));
        // Comparing the two booleans checks both directions: the warning appears for the refusal
        // and is absent when only the gallery fails.
        EXPECT_EQ(Log().Contains(Engine::LogType::Warning, "SaveImageCommand: the storage permission was refused"),
                  c.permission == PermissionAnswer::Refused);
        Log().Clear();
    }
    EXPECT_TRUE(AndroidBridge::GallerySaves().empty()) << "nothing reaches the gallery without the permission";
}

TEST_F(SaveImageCommandTest, AnUnansweredPermissionIsAwaitedForABoundedTime)
{
    AndroidBridge::SetPermissionAnswer(SaveImageCommand::StoragePermission, PermissionAnswer::Pending);
    Save();
    // Stops one second short of the limit; the 1.5 seconds stepped further down end half a second
    // past it.
    StepSeconds(SaveImageCommand::PermissionWaitSeconds - 1);
    EXPECT_FALSE(m_result.has_value());
    EXPECT_TRUE(Engine::Files::Exists(m_image));
    StepSeconds(1.5f);
    EXPECT_EQ(m_result, false) << "it never waits for ever";
    EXPECT_FALSE(Engine::Files::Exists(m_image));
    EXPECT_TRUE(AndroidBridge::GallerySaves().empty());

    // Granted while the routine waits: the save goes on at the next question.
    ASSERT_TRUE(Engine::Files::WriteAllText(m_image, "png"));
    m_result.reset();
    AndroidBridge::SetPermissionAnswer(SaveImageCommand::StoragePermission, PermissionAnswer::Pending);
    Save();
    StepSeconds(2);
    AndroidBridge::SetPermissionAnswer(SaveImageCommand::StoragePermission, PermissionAnswer::Granted);
    // 66 frames leave room for the next question and for the save that follows the grant.
    StepSeconds(1.1f);
    EXPECT_EQ(m_result, true);
    // The bridge is not reset between the two halves, so this also shows that the save that timed
    // out added nothing.
    EXPECT_EQ(AndroidBridge::GallerySaves().size(), 1u);
}

TEST_F(SaveImageCommandTest, WithoutADeviceTheSaveReportsSuccessAfterASecondWithoutTheGallery)
{
    for (Engine::RuntimePlatform platform : {Engine::RuntimePlatform::OSXEditor, Engine::RuntimePlatform::LinuxEditor,
                                             Engine::RuntimePlatform::LinuxPlayer}) {
        SCOPED_TRACE(static_cast<int>(platform));
        AndroidBridge::Reset();
        m_result.reset();
        ASSERT_TRUE(Engine::Files::WriteAllText(m_image, "png"));
        Engine::Application::SetPlatform(platform);
        Save();
        // 54 frames pass here and 12 more below, so the callback has to fall between frames 54 and
        // 66, around the one-second mark at frame 60.
        StepSeconds(0.9f);
        EXPECT_FALSE(m_result.has_value());
        StepSeconds(0.2f);
        EXPECT_EQ(m_result, true);
        EXPECT_TRUE(AndroidBridge::GallerySaves().empty());
        // Off Android the permission is not even asked for, yet the notice, the deletion and the
        // callback match a successful save.
        EXPECT_TRUE(AndroidBridge::RequestedPermissions().empty());
        EXPECT_THAT(AndroidBridge::Toasts(), ElementsAre("Photo saved to your album"));
        EXPECT_FALSE(Engine::Files::Exists(m_image));
    }
}

} // namespace

namespace {

TEST_F(SaveImageCommandTest, SavesRunSideBySideAndTakeTheirTitlesFromTheFileNames)
{
    AndroidBridge::SetPermissionAnswer(SaveImageCommand::StoragePermission, PermissionAnswer::Granted);
    // A name without an extension is used whole as the title.
    const std::string bare = (DataDir() / "contest_preview").string();
    ASSERT_TRUE(Engine::Files::WriteAllText(bare, "png"));
    Save();
    // A null callback is allowed.
    m_injection.GetInstance<SaveImageSignal>()->Dispatch(bare, nullptr);
    // Both saves were dispatched with no frame between them. 36 frames are enough for two
    // overlapping half-second waits but not for two in a row, so one save does not hold up the
    // other.
    StepSeconds(0.6f);
    EXPECT_EQ(m_result, true);
    ASSERT_EQ(AndroidBridge::GallerySaves().size(), 2u);
    EXPECT_EQ(AndroidBridge::GallerySaves()[0].title, "photo_01");
    EXPECT_EQ(AndroidBridge::GallerySaves()[1].title, "contest_preview");
    EXPECT_EQ(AndroidBridge::Toasts().size(), 2u);
    EXPECT_FALSE(Engine::Files::Exists(bare));
    EXPECT_EQ(m_commands.WaitingCount(), 0u);
}

TEST_F(SaveImageCommandTest, AFileGoneBeforeTheSaveIsAFailedSave)
{
    SaveImageCommand::SetTextLookup([](const std::string& key) { return "<" + key + ">"; });
    AndroidBridge::SetPermissionAnswer(SaveImageCommand::StoragePermission, PermissionAnswer::Granted);
    Save();
    // Deleted after the dispatch but before any frame, so the command has to notice the loss when
    // it comes to save, not when it is started.
    ASSERT_TRUE(Engine::Files::Delete(m_image));
    StepSeconds(0.6f);
    EXPECT_EQ(m_result, false);
    EXPECT_TRUE(AndroidBridge::GallerySaves().empty());
    EXPECT_THAT(AndroidBridge::Toasts(), ElementsAre("<txt_prompt_info_share_photo_album_failed>\nno image file"));
    // A failed save must let go of its command just as a successful one does.
    EXPECT_EQ(m_commands.WaitingCount(), 0u);
}

} // namespace
