// The sound manager's layers: the stored mute, pausing, the growing source pool per layer, timed
// sounds and stopping by list.

#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "framework/scenes/SoundManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Vostrel;

namespace {

class SoundManagerTest : public Testing::EngineTest {
protected:
    // Init runs here and not in a SetUp override, so a test can write stored settings before the
    // manager reads them. Call it once per test, after any such writes.
    SoundManager& Started()
    {
        m_manager.Init();
        return m_manager;
    }
    static SoundManagerPlayer& Player() { return *SoundManager::Player(); }

    SoundManager m_manager;
};

TEST_F(SoundManagerTest, AStoredMuteMutesNewSoundsOfItsLayerAndMutingIsStored)
{
    // Must precede Started(): the mute of Music has to come from storage, while Main has no stored
    // value and stays audible.
    Engine::StoredSettings::SetInt("soundMute/Music", 1);
    SoundManager& manager = Started();
    EXPECT_TRUE(manager.IsLayerMuted(SoundLayer::Music));
    EXPECT_FALSE(manager.IsLayerMuted(SoundLayer::Main));
    EXPECT_TRUE(manager.PlaySound({"general_button"}, SoundLayer::Music, true)->Source()->Mute());
    EXPECT_FALSE(manager.PlaySound({"general_button"}, SoundLayer::Main, false)->Source()->Mute());

    manager.MuteSoundLayer(SoundLayer::Main);
    EXPECT_EQ(Engine::StoredSettings::GetInt("soundMute/Main"), 1);
    // Both keys return to 0, including the Music one, which was written straight to storage and
    // not by a mute call.
    manager.UnMuteAllLayers(false);
    EXPECT_EQ(Engine::StoredSettings::GetInt("soundMute/Music"), 0);
    EXPECT_EQ(Engine::StoredSettings::GetInt("soundMute/Main"), 0);
    // A second manager reads the stored state anew and keeps the one player object.
    SoundManager again;
    again.Init();
    EXPECT_FALSE(again.IsLayerMuted(SoundLayer::Music));
    int players = 0;
    for (Engine::SceneObject* object : Engine::SceneObject::AllObjects(true))
        players += object->Name() == "SoundManagerPlayer" ? 1 : 0;
    EXPECT_EQ(players, 1);
}

TEST_F(SoundManagerTest, ASoundOnAPausedLayerStartsPausedAndResumesWithTheLayer)
{
    SoundManager& manager = Started();
    manager.PauseSoundLayer(SoundLayer::Main);
    // The layer is paused before the sound is asked for, so the pause has to reach an entry that
    // was not playing when PauseSoundLayer ran.
    auto* entry = manager.PlaySound({"general_button"}, SoundLayer::Main, true);
    EXPECT_TRUE(entry->IsPaused());
    EXPECT_FALSE(entry->IsPlaying());
    manager.UnPauseSoundLayer(SoundLayer::Main);
    EXPECT_FALSE(entry->IsPaused());
    EXPECT_TRUE(entry->IsPlaying());
}

TEST_F(SoundManagerTest, TheSameClipRestartsOnItsBusySourceAndAnotherClipAddsASource)
{
    SoundManager& manager = Started();
    auto* first = manager.PlaySound({"general_button"}, SoundLayer::Main, true);
    auto* again = manager.PlaySound({"general_button"}, SoundLayer::Main, true);
    EXPECT_EQ(first->Source(), again->Source());
    // Two plays of one clip share one source, yet the layer holds two entries, so the size is not
    // a count of sounding clips.
    EXPECT_EQ(Player().Layer(SoundLayer::Main).size(), 2u);
    auto* other = manager.PlaySound({"other"}, SoundLayer::Main, true);
    EXPECT_NE(other->Source(), first->Source());
    // A free entry is reused as it is.
    manager.StopSoundLayer(SoundLayer::Main);
    // Every entry of the layer is free after the stop, so the first one is handed out again,
    // although it last held a different clip.
    EXPECT_EQ(manager.PlaySound({"other"}, SoundLayer::Main, false), first);
}

TEST_F(SoundManagerTest, ATimedSoundIsExtendedNotRestartedAndEndsOnTime)
{
    SoundManager& manager = Started();
    auto* entry = manager.PlayTimedSound({"general_button"}, SoundLayer::Main, 0.5f);
    Step(15);
    EXPECT_EQ(manager.PlayTimedSound({"general_button"}, SoundLayer::Main, 0.5f), entry);
    Step(20);
    // This is 35 steps after the first call and 20 after the second, and the clip still plays
    // because the second call moved its end. At 40 steps after the second it must be over, so the
    // check needs 0.5 s to last more than 20 and fewer than 35 steps.
    EXPECT_TRUE(entry->IsPlaying());
    Step(20);
    EXPECT_FALSE(entry->IsPlaying());

    // Paused with its layer, it is stopped and forgotten on the next frame.
    auto* paused = manager.PlayTimedSound({"general_button"}, SoundLayer::Main, 10);
    manager.PauseSoundLayer(SoundLayer::Main);
    // The drop happens on a frame, so without this step the ten second sound could simply resume
    // with its layer.
    Step();
    manager.UnPauseSoundLayer(SoundLayer::Main);
    EXPECT_FALSE(paused->IsPlaying());
}

TEST_F(SoundManagerTest, StopSoundStopsTheLayersSourcesHoldingAnyNameOfTheList)
{
    SoundManager& manager = Started();
    auto* main = manager.PlaySound({"general_button"}, SoundLayer::Main, true);
    auto* music = manager.PlaySound({"general_button"}, SoundLayer::Music, true);
    // A missing clip plays nothing.
    EXPECT_FALSE(manager.PlaySound({"missing"}, SoundLayer::Main, true)->IsPlaying());
    // The query takes the full path with the Sounds/ prefix, while PlaySound and StopSound are
    // given the bare clip name.
    EXPECT_TRUE(manager.IsClipPlaying("Sounds/general_button", SoundLayer::Main));
    // The first name matches nothing and must not end the search. The same clip on Music plays on,
    // which shows that the stop is limited to the given layer.
    manager.StopSound({"missing", "general_button"}, SoundLayer::Main);
    EXPECT_FALSE(main->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
}

} // namespace
