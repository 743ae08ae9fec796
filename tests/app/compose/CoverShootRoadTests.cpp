// The shipped cover shoot entered from the game on a stepped engine: the module binds the scene's
// signals and the shared data while the shoot is open; the mission's main character picks the
// shoot; three shots (counter 3, 2, 1, hidden) each keep a 947 x 1080 photo and a PNG in the
// temporary cache; the photo choice, the filter and sticker step (the first sticker request
// completes the task), the download, the upload bar and the preview's hearts follow; the preview's
// end empties the shared data, drops the filter picked and deletes the shots not sent to the
// gallery.

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/GameRoleDB.h"
#include "game/scenes/covershoot/CSPosingControls.h"
#include "game/scenes/covershoot/ContestFilterStickerView.h"
#include "game/scenes/covershoot/ContestStickerOperateItemView.h"
#include "game/scenes/covershoot/CoverShootCameraControl.h"
#include "game/scenes/covershoot/CoverShootPhotoView.h"
#include "game/scenes/covershoot/CoverShootResultPopup.h"
#include "game/scenes/covershoot/CoverShootSceneControl.h"
#include "game/scenes/covershoot/CoverShootSignals.h"
#include "game/scenes/covershoot/CoverShootStepPanels.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/SaveImageCommand.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/app/compose/GameRoadTest.h"
#include "tests/game/shell/CurrentMission.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace Game;
using Quorvane::WeppRoot;

namespace {

std::vector<bool> ShootBindings()
{
    auto& binder = WeppRoot::Context()->GetInjectionBinder();
    return {binder.HasBinding<CSCoverShowSingal>(), binder.HasBinding<CSStartSelectedSingal>(),
            binder.HasBinding<CSRetrySingal>(), binder.HasBinding<CSCreateStarSignal>(),
            binder.HasBinding<CoverShootData>()};
}

// The "shot_*.png" files in the temporary cache folder.
std::set<std::string> ShotFiles()
{
    std::set<std::string> shots;
    for (const std::string& file : Engine::Files::ListFiles(Engine::Application::TemporaryCachePath())) {
        const std::string name = std::filesystem::path(file).filename().string();
        if (name.starts_with("shot_") && name.ends_with(".png"))
            shots.insert(file);
    }
    return shots;
}

class CoverShootRoadTest : public Testing::GameRoadTest {
protected:
    void TearDown() override
    {
        if (m_width > 0 && m_height > 0)
            Engine::Screen::SetResolution(m_width, m_height);
        GameRoadTest::TearDown();
    }
    // The game on a 1920 x 1080 screen in the cover shoot, with the main character asked for.
    CoverShootSceneControl* EnterShoot(GameRoleID main, CoverShootType chosen = CoverShootType::Girls)
    {
        m_width = Engine::Screen::Width();
        m_height = Engine::Screen::Height();
        Engine::Screen::SetResolution(1920, 1080);
        // A mission whose only open task is the cover shoot's, with that main character.
        m_missions.Put({Testing::OpenTask(WeppSceneID::CoverShoot)},
                       GameRoleDB(main, main == GameRoleID::Wepp ? "Wepp" : "Mark"));
        StartGame();
        EXPECT_THAT(ShootBindings(), ::testing::Each(false));
        // What a stage popup would have chosen; the mission's character decides.
        WeppRoot::GetInstance<GameGlobalData>()->CurShootType = chosen;
        Enter(WeppSceneID::CoverShoot);
        EXPECT_EQ(ActiveScene(), "CoverShoot");
        Step(2);
        return Engine::FindObjectOfType<CoverShootSceneControl>();
    }
    // Clicks the active button of that object name as a tap would.
    static void Click(const std::string& name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<Quorvane::WeppUINormalButton>();
        ASSERT_NE(button, nullptr) << name;
        button->OnButtonClick();
    }
    // One press of the shutter, stepped until the shot has flown into its slot (touch comes back
    // then, but for the last shot, whose photo choice holds it while its photos fly in).
    void Shoot()
    {
        Click("TakePhoto");
        EXPECT_FALSE(Quorvane::WeppMainController::Instance()->TouchEnable());
        Step(100);
    }
    static std::string Counter(const CoverShootSceneControl& scene)
    {
        return scene._shotCounter->GetSceneObject()->ActiveInHierarchy() ? scene._shotCounter->GetText() : "hidden";
    }

    Testing::CurrentMission m_missions;
    int m_width = 0;
    int m_height = 0;
};

TEST_F(CoverShootRoadTest, AGirlsShootTakesThreePhotosAndItsFirstStickerCompletesTheTask)
{
    CoverShootSceneControl* scene = EnterShoot(GameRoleID::Wepp, CoverShootType::Boys);
    ASSERT_NE(scene, nullptr);
    EXPECT_THAT(ShootBindings(), ::testing::Each(true));
    CoverShootData& data = *CoverShootData::Instance();
    EXPECT_EQ(WeppRoot::GetInstance<CoverShootData>().get(), &data);
    EXPECT_EQ(WeppRoot::GetInstance<GameGlobalData>()->CurShootType, CoverShootType::Girls);
    EXPECT_EQ(scene->RoleAnimatorName(), "GirlPhotoAnimator");
    ASSERT_NE(scene->FansTypeControl(), nullptr);
    EXPECT_EQ(scene->JudgeControl(), nullptr);
    EXPECT_NE(scene->FansTypeControl()->PhoneAnimation(), nullptr);
    EXPECT_NE(scene->FansTypeControl()->CameraFollowRig(), nullptr);
    ASSERT_NE(scene->CameraControl(), nullptr);
    EXPECT_FALSE(scene->CameraControl()->Enabled());
    Quorvane::WeppRoleEntity* role = scene->CurRole();
    ASSERT_NE(role, nullptr);
    EXPECT_TRUE(role->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(&scene->FansTypeControl()->PhotoObject()->GetTransform().Parent()->GetSceneObject(),
              role->GetSceneObject());
    EXPECT_NE(Engine::SceneObject::Find("GameStarHUD"), nullptr);

    // Three shots: the counter counts down and each photo is kept as a texture and a file.
    const std::vector<std::string> counter = {"2", "1", "hidden"};
    const std::set<std::string> before = ShotFiles();
    EXPECT_EQ(Counter(*scene), "3");
    // The shutter's white flash: up over 0.1 s, down over the next 0.1 s.
    Engine::Image* flash = scene->m_Camera_White.Get();
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->GetColor().a, 0);
    Click("TakePhoto");
    Step(6);
    EXPECT_NEAR(flash->GetColor().a, 1, 0.01);
    EXPECT_FALSE(scene->m_CameraEffect->ActiveSelf());
    Step(6);
    EXPECT_NEAR(flash->GetColor().a, 0, 0.01);
    Step(90);
    EXPECT_TRUE(scene->m_CameraEffect->ActiveSelf());
    for (int shot = 0; shot < 3; ++shot) {
        SCOPED_TRACE(shot);
        if (shot > 0)
            Shoot();
        EXPECT_EQ(Quorvane::WeppMainController::Instance()->TouchEnable(), shot < 2);
        EXPECT_EQ(Counter(*scene), counter[shot]);
        ASSERT_EQ(data.PlayerPhotoDict.size(), static_cast<size_t>(shot + 1));
        const auto& photo = data.PlayerPhotoDict.at(static_cast<CoverPhotoID>(shot));
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->Width(), 947);
        EXPECT_EQ(photo->Height(), 1080);
        const std::string& path = scene->ShotView(static_cast<CoverPhotoID>(shot))->SavePath();
        EXPECT_TRUE(Engine::Files::Exists(path)) << path;
        std::set<std::string> added;
        for (const std::string& file : ShotFiles())
            if (!before.count(file))
                added.insert(file);
        EXPECT_EQ(added.size(), static_cast<size_t>(shot + 1));
    }
    // The photo choice opens at once; the set, the posing control and the character go once the
    // background has faded in.
    EXPECT_FALSE(scene->m_ShotButton->ActiveSelf());
    ASSERT_NE(scene->CurUIPrefab(), nullptr);
    EXPECT_EQ(scene->CurUIPrefab()->Name(), "SelectPhoto(Clone)");
    EXPECT_NE(Engine::SceneObject::Find("Set"), nullptr);
    Step(60);
    EXPECT_EQ(Engine::SceneObject::Find("Set"), nullptr);
    EXPECT_EQ(scene->FansTypeControl(), nullptr);
    EXPECT_FALSE(role->GetSceneObject()->ActiveSelf());

    // A pick, its confirmation, the filter and sticker step.
    auto* choice = scene->CurUIPrefab()->GetComponent<CoverShootResultPopup>();
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->mBtnOk->ActiveSelf());
    Click("Photo02");
    EXPECT_EQ(data.SelectPhotoId, CoverPhotoID::CS_Cover_02);
    EXPECT_EQ(choice->SelectedItem(), choice->Item(CoverPhotoID::CS_Cover_02));
    Click("SureSelect");
    Step(2);
    ASSERT_NE(scene->CurUIPrefab(), nullptr);
    EXPECT_EQ(scene->CurUIPrefab()->Name(), "Prefab_FilterSticker(Clone)");
    Step(120);
    data.signalChangeFilter->Dispatch(2);
    EXPECT_EQ(data.PlayerFilterType, 2);
    Click("btnFilterNext");
    Step(90);

    // The first sticker request completes the task and shows the next button; later ones do not
    // count again.
    EXPECT_FALSE(scene->nextButton->ActiveSelf());
    data.signalAddSticker->Dispatch(0, Engine::Vector3::Zero());
    EXPECT_THAT(Testing::CurrentMission::Completed(), ::testing::ElementsAre(WeppSceneID::CoverShoot));
    EXPECT_TRUE(scene->nextButton->ActiveSelf());
    // Open again, so that only the scene keeps a later request from completing it.
    Testing::CurrentMission::Task(WeppSceneID::CoverShoot)->m_completeState = ETaskCompleteState::Accepted;
    data.signalAddSticker->Dispatch(2, Engine::Vector3::Zero());
    EXPECT_TRUE(Testing::CurrentMission::Completed().empty());
    ASSERT_EQ(data.Stickers.size(), 2u);
    // Tapped stickers go to a random place beside the middle of the photo, and that place is always
    // on the photo; a drop is taken anywhere inside the drop area, which the photo covers too.
    Engine::Transform* content = data.Stickers.front()->GetTransform().Parent();
    ASSERT_NE(content, nullptr);
    Engine::Transform* photo = content->Find("Photo");
    ASSERT_NE(photo, nullptr);
    auto* photoRect = photo->GetSceneObject().GetComponent<Engine::RectTransform>();
    ASSERT_NE(photoRect, nullptr);
    Engine::Rect onPhoto = photoRect->GetRect();
    onPhoto.x += photo->LocalPosition().x;
    onPhoto.y += photo->LocalPosition().y;
    const auto covers = [&onPhoto](Engine::Vector3 p) {
        return p.x >= onPhoto.XMin() && p.x <= onPhoto.XMax() && p.y >= onPhoto.YMin() && p.y <= onPhoto.YMax();
    };
    for (const auto& sticker : data.Stickers)
        EXPECT_TRUE(covers(sticker->GetTransform().LocalPosition()));
    for (int draw = 0; draw < 500; ++draw) {
        const Engine::Vector3 spot = CoverShootData::GetRandomStickerPostion();
        ASSERT_TRUE(covers(spot)) << spot.x << ", " << spot.y;
    }
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            EXPECT_TRUE(
                covers({x * ContestFilterStickerView::DropHalfWidth, y * ContestFilterStickerView::DropHalfHeight, 0}));
    Engine::Object::Destroy(data.Stickers.back()->GetSceneObject());
    Step();

    // The download button shows with the sticker step's next control.
    EXPECT_NE(Engine::SceneObject::Find("btnDownload"), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("btnStickerNext"), nullptr);
    // The download hands the decorated photo to the gallery save, once.
    std::vector<std::string> saved;
    WeppRoot::GetInstance<Quorvane::SaveImageSignalModified>()->AddListener(
        *scene, [&saved](const std::string& path, const std::function<void(bool)>&) { saved.push_back(path); });
    Click("btnDownload");
    Step(60);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(std::filesystem::path(saved[0]).filename(), "contest_preview.png");
    // Without a device the save is done a second after the hand-over: the notice tells it, and the
    // file is gone.
    Step(40);
    EXPECT_EQ(LinesWith("SaveImageCommand: [" + saved[0] + "] saved: ").size(), 1u);
    EXPECT_FALSE(Engine::Files::Exists(saved[0]));

    // Uploading: over the sticker panel, with the one live sticker saved; the preview follows.
    Click("btnStickerNext");
    Step();
    EXPECT_NE(Engine::SceneObject::Find("UpLoadingPanel(Clone)"), nullptr);
    EXPECT_EQ(scene->CurUIPrefab()->Name(), "Prefab_FilterSticker(Clone)");
    ASSERT_EQ(data.PlayerStickerSaveInfos.size(), 1u);
    EXPECT_EQ(data.PlayerStickerSaveInfos[0].fileName, "icon_000");
    for (int frame = 0; frame < 150 && scene->CurUIPrefab()->Name() != "PreviewPanel(Clone)"; ++frame)
        Step();
    EXPECT_EQ(scene->CurUIPrefab()->Name(), "PreviewPanel(Clone)");
    Step();
    auto* preview = scene->CurUIPrefab()->GetComponent<CSPreviewPanel>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->_heartNumText->GetText(), "400");
    Step(125);
    EXPECT_EQ(preview->_heartNumText->GetText(), "500");

    // The preview's end: the shared data is empty, the filter forgotten, the shots deleted.
    const std::string kept = scene->ShotView(CoverPhotoID::CS_Cover_01)->SavePath();
    Click("btnPreviewNext");
    EXPECT_TRUE(data.Stickers.empty());
    EXPECT_TRUE(data.PlayerStickerSaveInfos.empty());
    EXPECT_TRUE(data.PlayerPhotoDict.empty());
    EXPECT_EQ(data.PlayerFilterType, -1);
    EXPECT_FALSE(Engine::Files::Exists(kept));
    EXPECT_EQ(ActiveScene(), "CoverShoot");

    Enter(WeppSceneID::Map);
    EXPECT_THAT(ShootBindings(), ::testing::Each(false));
}

TEST_F(CoverShootRoadTest, ABoysMissionGivesTheJudgesShootWhateverThePopupChose)
{
    CoverShootSceneControl* scene = EnterShoot(GameRoleID::Mark, CoverShootType::Training);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(WeppRoot::GetInstance<GameGlobalData>()->CurShootType, CoverShootType::Boys);
    EXPECT_EQ(scene->RoleAnimatorName(), "BoyPhotoAnimator");
    EXPECT_EQ(scene->FansTypeControl(), nullptr);
    ASSERT_NE(scene->JudgeControl(), nullptr);
    Quorvane::WeppRoleEntity* role = scene->CurRole();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->GetTransform().Position(), scene->_typeJudgesPos->Position());
}

TEST_F(CoverShootRoadTest, AShotSentToTheGallerySurvivesTheEndAndABackPressEndsAgainOnEmptyData)
{
    CoverShootSceneControl* scene = EnterShoot(GameRoleID::Wepp);
    ASSERT_NE(scene, nullptr);
    for (int shot = 0; shot < 3; ++shot)
        Shoot();
    Step(60);
    // Each slot gets a file of the test's own.
    const std::string cache = Engine::Application::TemporaryCachePath();
    std::vector<std::string> files;
    for (int slot = 0; slot < 3; ++slot) {
        files.push_back(cache + "/shot_test_" + std::to_string(slot) + ".png");
        ASSERT_TRUE(Engine::Files::WriteAllText(files.back(), "png"));
        scene->ShotView(static_cast<CoverPhotoID>(slot))->SetSavePath(files.back());
    }
    WeppRoot::GetInstance<Quorvane::SaveImageSignalModified>()->Dispatch(files[2], [](bool) {});
    EXPECT_EQ(scene->ShotView(CoverPhotoID::CS_Cover_03)->SavePath(), "");
    // The file is the gallery save's now (which deletes it itself when done); the end leaves it.
    ASSERT_TRUE(Engine::Files::WriteAllText(files[2], "png"));
    scene->PlayEnd();
    EXPECT_FALSE(Engine::Files::Exists(files[0]));
    EXPECT_FALSE(Engine::Files::Exists(files[1]));
    EXPECT_TRUE(Engine::Files::Exists(files[2]));
    // The back button ends the shoot again, on empty data, and leaves for the map.
    Click("ButtonBack");
    for (int frame = 0; frame < 300 && ActiveScene() != "Map"; ++frame)
        Step();
    EXPECT_EQ(ActiveScene(), "Map");
    Engine::Files::Delete(files[2]);
}

TEST_F(CoverShootRoadTest, OnceTheFirstTaskIsDoneTheBackButtonStaysInSightBesideTheMissionButton)
{
    // Once the game's first task is done the mission card's button stands at the top left of the
    // scene; the back button must not lie under it, on the player's upright screen.
    m_missions.Put({Testing::OpenTask(WeppSceneID::CoverShoot)}, GameRoleDB(GameRoleID::Mark, "Mark"));
    StartGame();
    WeppRoot::GetInstance<GameRecordStateModel>()->SetIsFirstTaskComplete(true);
    Enter(WeppSceneID::CoverShoot);
    ASSERT_EQ(ActiveScene(), "CoverShoot");
    Step(120);
    // A development build lays its debug overlay over the top left; the player's game has none.
    if (Engine::SceneObject* overlay = Engine::SceneObject::Find("DebugCanvas(Clone)"))
        overlay->SetActive(false);
    for (const char* name : {"ButtonBack", "MissionButton"}) {
        Engine::SceneObject* object = Engine::SceneObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(Engine::InputScript::WhyUnseen(*object, true), "") << name;
    }
}

} // namespace
