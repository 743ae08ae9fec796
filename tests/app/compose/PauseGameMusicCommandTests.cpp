// The command that mutes every sound layer while native content plays and unmutes them after.

#include "app/compose/PauseGameMusicCommand.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

// Adds nothing to RoadTest; the alias gives these tests a suite name of their own.
class PauseGameMusicCommandTest : public Testing::RoadTest {};

TEST_F(PauseGameMusicCommandTest, MuteSilencesEveryLayerAndUnmuteRestoresThem)
{
    // MainBinder dereferences Root(), which is null until the application has its module
    // container, so the start-up must finish first.
    ASSERT_TRUE(RunStartUp());
    auto sounds = MainBinder().GetInstance<SoundManager>();
    ASSERT_NE(sounds, nullptr);
    // Muting comes first, so the unmute pass starts from layers that are really muted. Clearing
    // the log on each pass keeps the first pass's "executed!" line from satisfying the second.
    for (bool mute : {true, false}) {
        SCOPED_TRACE(mute);
        Log().Clear();
        PauseGameMusicCommand command;
        command.soundManager = sounds;
        command.mute = mute;
        command.Execute();
        EXPECT_EQ(sounds->IsLayerMuted(SoundLayer::Music), mute);
        EXPECT_EQ(sounds->IsLayerMuted(SoundLayer::Main), mute);
        EXPECT_TRUE(Log().ContainsAny("PauseGameMusicCommand executed!"));
        EXPECT_TRUE(Log().ContainsAny(mute ? "PauseGameMusicCommand - Attempting to mute game sounds"
                                           : "PauseGameMusicCommand - Attempting to unmute game sounds"));
    }
    // With no sound manager set, Execute has to log the lack and return.
    PauseGameMusicCommand orphan;
    orphan.mute = true;
    orphan.Execute();
    EXPECT_TRUE(Log().ContainsAny("PauseGameMusicCommand: no sound manager"));
}

} // namespace
