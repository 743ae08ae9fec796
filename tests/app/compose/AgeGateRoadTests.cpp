// The age gate and the game services on the start-up road: the first start records the age 13,
// opens no popup and signs in (through the stand-by provider, or through the SDK when the bindings
// name SocialService); the shipped popup opens through the modal stack when no age is recorded;
// achievements report by the shipped table's ids; the realtime stand-by is served by the resolver.

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "framework/kernel/GameApplication.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/GameAgeGateRecord.h"
#include "game/shell/GameCenterRecordModel.h"
#include "platform/native/AndroidBridge.h"
#include "platform/native/VoveSdk.h"
#include "publishing/sdk/QvPCore.h"
#include "publishing/views/GameAgeGateViews.h"
#include "publishing/views/WeppGcGpgsService.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

#include <map>

using Platform::Native::VoveSdk;
using Vostrel::Publishing::GameAgeGateManagerView;
using Vostrel::Publishing::WeppGcGpgsService;

namespace {

class AgeGateRoadTest : public Testing::GameRoadTest {};

TEST_F(AgeGateRoadTest, TheFirstStartRecords13OpensNoPopupAndSignsInThroughTheStandByProvider)
{
    StartGame();
    auto record = Quorvane::WeppRoot::GetInstance<Game::GameRecordStateModel>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetInt("GameAgeGateAgeKey"), 13);
    EXPECT_EQ(Engine::FindObjectOfType<GameAgeGateManagerView>(), nullptr);
    EXPECT_FALSE(WeppGcGpgsService::Instance().IsProcessingAgeGate());
    EXPECT_EQ(LinesWith("Initialize social service").size(), 1u);
    EXPECT_EQ(LinesWith("SocialService.Init").size(), 1u);
    EXPECT_EQ(LinesWith("init called").size(), 1u);
    EXPECT_TRUE(WeppGcGpgsService::Instance().IsGcGpgsAllowed());
}

TEST_F(AgeGateRoadTest, BoundToSocialServiceTheFirstStartSignsInThroughTheSdkUnforced)
{
    ShipDatabase(R"([{"id": "Bindings", "data": {"id": "Bindings", "bindings": [
        {"Bind": "ISocialService", "To": "SocialService", "Options": ["ToSingleton", "CrossContext"]}]}}])");
    // The plug-in layer starts afresh with this run, as in a new process.
    Vostrel::QvPlugins::QvPCore::Reset();
    VoveSdk::Reset();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Platform::Native::AndroidBridge::SetOnline(true);
    StartGame();
    const auto signIns = VoveSdk::CallsOf("getSocial", "signIn");
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_THAT(signIns[0].args, testing::ElementsAre("false"));
    EXPECT_TRUE(LinesWith("init called").empty());
    // The shipped bindings start no SDK core; the plug-in layer's own set-up stands in for it here, so
    // that the SDK's answer reaches the game.
    Vostrel::QvPlugins::QvPCore::Setup();
    VoveSdk::Send("OnSocialSignInSuccess");
    Step(2);
    EXPECT_EQ(LinesWith("SocialService:: Init:: SignIn:: success = True").size(), 1u);
    EXPECT_EQ(LinesWith("onAuthenticateEvent True").size(), 1u);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    Platform::Native::AndroidBridge::Reset();
    Vostrel::QvPlugins::QvPCore::Reset();
    VoveSdk::Reset();
}

// A record without an age, in place of the game's.
class EmptyAgeRecord : public Vostrel::Publishing::IAgeGateRecord {
public:
    bool HasKey(const std::string& key) const override { return values.contains(key); }
    int GetInt(const std::string& key) const override { return values.contains(key) ? values.at(key) : 0; }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    std::map<std::string, int> values;
};

TEST_F(AgeGateRoadTest, WithoutAnAgeTheShippedPopupOpensAndItsSkipKeepsSignInOff)
{
    StartGame();
    auto record = std::make_shared<EmptyAgeRecord>();
    Vostrel::Publishing::IAgeGateRecord::Install(record);
    Log().Clear();
    WeppGcGpgsService::Instance().ShowAgeGatePopup();
    Step(30);
    auto* popup = Engine::FindObjectOfType<GameAgeGateManagerView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Rows().size(), 82u);
    EXPECT_EQ(popup->CurAge(), -1);

    popup->OnButtonClickWithButtonName("age_skip");
    Step(60);
    EXPECT_EQ(Engine::FindObjectOfType<GameAgeGateManagerView>(), nullptr);
    EXPECT_EQ(record->values.at("GameAgeGateAgeKey"), 11);
    EXPECT_FALSE(WeppGcGpgsService::Instance().IsProcessingAgeGate());
    EXPECT_TRUE(LinesWith("Initialize social service").empty());
    Vostrel::Publishing::IAgeGateRecord::Install(std::make_shared<Game::GameAgeGateRecord>());
}

TEST_F(AgeGateRoadTest, AchievementsReportByTheShippedIdsAtTheirCounts)
{
    StartGame();
    Log().Clear();
    Game::GameCenterData::Instance().StylishCupid();
    EXPECT_EQ(Engine::StoredSettings::GetInt("StylishCupid"), 2);
    EXPECT_EQ(LinesWith("reporting achievement achievement_new_look_cupid: 100").size(), 1u);
    for (int i = 0; i < 6; ++i)
        Game::GameCenterData::Instance().SuperCupid();
    EXPECT_EQ(LinesWith("reporting achievement achievement_excellent_cupid: 100").size(), 1u);
    EXPECT_EQ(LinesWith("reporting achievement ").size(), 2u) << "the sixth reports nothing";
    for (int i = 0; i < 3; ++i)
        Game::GameCenterData::Instance().PillowKisser();
    EXPECT_EQ(LinesWith("reporting achievement achievement_pillow_student: 100").size(), 1u);
}

TEST_F(AgeGateRoadTest, TheResolverServesTheRealtimeStandByOfTheApplicationObject)
{
    StartGame();
    auto* app = Engine::FindObjectOfType<Vostrel::GameApplication>();
    ASSERT_NE(app, nullptr);
    auto* realtime = app->ServiceResolver()->Get<Vostrel::IRealtimeMultiplayerService>();
    ASSERT_NE(realtime, nullptr);
    EXPECT_NE(dynamic_cast<Vostrel::NullRealtimeService*>(realtime), nullptr);
    EXPECT_TRUE(realtime->IsMaster());
}

} // namespace
