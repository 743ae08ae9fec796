/*
 * Plays clips through audio sources frame by frame and checks their play state, position and
 * effective volume, along with reading clip files and routing sources through mixer groups. The
 * playback tests share a fixture clip of two seconds; they set up a source, start it, then advance
 * the engine with Step, where 60 frames make one second of sound. Expected positions therefore
 * follow from frame counts. The file test instead writes byte buffers, some of them built by Wav,
 * to the data folder and loads them back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class AudioTest : public Testing::EngineTest {
protected:
    // The sample count is per channel, so the length is 88200 / 44100 = 2 s and the two channels
    // do not halve it.
    std::shared_ptr<AudioClip> m_clip = AudioClip::Create("tone", 88200, 2, 44100); // 2 s
    // Play on awake is off unless asked for, so a source made here stays silent until the test
    // itself calls Play.
    AudioSource* MakeSource(bool playOnAwake = false)
    {
        auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(m_clip);
        return source;
    }
};

// Builds a wave file in memory, field by field, with dataBytes zero bytes as its samples. Format,
// channels, rate and bits go into the header as given, so a test can also describe a file the
// loader has to refuse.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataBytes)
{
    std::vector<uint8_t> b;
    // Low byte first, whatever the byte order of the machine: 22050 is 0x5622 and becomes 22 56 00
    // 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    // Copies exactly four characters without the terminator, so a tag must have at least four;
    // hence the trailing space in "fmt ".
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    text("RIFF");
    u32(36 + dataBytes);
    text("WAVE");
    text("LIST"); // a chunk readers must skip
    u32(2);
    u16(0);
    text("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    // Bytes per second, multiplied before dividing so that 4-bit samples do not round to nothing:
    // 22050 * 1 * 4 / 8 = 11025.
    u32(rate * channels * bits / 8);
    u16(uint16_t(channels * bits / 8));
    u16(bits);
    text("data");
    u32(dataBytes);
    b.resize(b.size() + dataBytes);
    return b;
}

TEST_F(AudioTest, APausedSourceResumesWhereItPaused)
{
    AudioSource* source = MakeSource();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // 30 frames are 0.5 s. The 60 frames spent paused must add nothing, so the last 30 end at 1.0
    // s, which is sample 44100.
    Step(30);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Step(60);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Step(30);
    EXPECT_NEAR(source->Time(), 1.0f, 1e-4f);
    EXPECT_EQ(source->TimeSamples(), 44100);
}

TEST_F(AudioTest, AClipThatRunsOutStopsAndRewindsUnlessItLoops)
{
    AudioSource* once = MakeSource();
    AudioSource* looped = MakeSource();
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    Time::SetTimeScale(0.25f); // sounds keep their speed
    // 119 frames are 1.983 s and 121 are 2.017 s, one frame either side of the clip's end. Were
    // sounds slowed by the time scale, only about 0.5 s would have played and the first source
    // would still be running.
    Step(119);
    EXPECT_TRUE(once->IsPlaying());
    Step(2);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->Time(), 0.0f);
    EXPECT_TRUE(looped->IsPlaying());
    // The looping source carries its overshoot into the next round: 121/60 - 2 = 1/60 s, not 0.
    EXPECT_NEAR(looped->Time(), 1.0f / 60.0f, 1e-3f);
}

TEST_F(AudioTest, PlayOnAwakeStartsAnEnabledSourceAndDisablingStopsIt)
{
    SceneObject* holder = SceneObject::Create("Holder");
    // Held inactive while the sources are set up, so that both have their clip and flag in place
    // when activation wakes them. The first source leaves the flag alone, which shows that it is
    // on by default.
    holder->SetActive(false);
    auto* automatic = holder->AddComponent<AudioSource>();
    automatic->SetClip(m_clip);
    auto* manual = holder->AddComponent<AudioSource>();
    manual->SetClip(m_clip);
    manual->SetPlayOnAwake(false);
    holder->SetActive(true);
    EXPECT_TRUE(automatic->IsPlaying());
    EXPECT_FALSE(manual->IsPlaying());
    Step(10);
    // Unlike Pause, disabling also rewinds: the ten frames already played are lost.
    automatic->SetEnabled(false);
    EXPECT_FALSE(automatic->IsPlaying());
    EXPECT_EQ(automatic->Time(), 0.0f);
}

TEST_F(AudioTest, OneShotsPlayOverTheSourceWithoutCountingAsPlaying)
{
    AudioSource* source = MakeSource();
    auto blip = AudioClip::Create("blip", 4410, 1, 44100); // 0.1 s
    source->PlayOneShot(blip, 0.5f);
    source->PlayOneShot(blip);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShots().size(), 2u);
    // One-shots count towards the effective volume even though the source itself is not playing;
    // it falls to 0 once the last has ended, after 0.1 s or 6 frames.
    EXPECT_GT(source->EffectiveVolume(), 0.0f);
    Step(6);
    EXPECT_TRUE(source->OneShots().empty());
    EXPECT_EQ(source->EffectiveVolume(), 0.0f);
}

TEST_F(AudioTest, PlayWithoutAClipWarnsAndPlaysNothing)
{
    // Made by hand, because MakeSource would give it a clip.
    auto* source = SceneObject::Create("Empty")->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Log().Contains(LogType::Warning, "Play without a clip"));
}

TEST_F(AudioTest, ClipAtAPointPlaysOnceAndCleansUp)
{
    auto blip = AudioClip::Create("blip", 4410, 1, 44100);
    AudioSource::PlayClipAtPoint(blip, {1, 2, 3});
    EXPECT_NE(SceneObject::Find("One shot audio"), nullptr);
    // 10 frames are 0.167 s, past the 0.1 s clip, so the object made to carry the sound must be
    // gone by then.
    Step(10);
    EXPECT_EQ(SceneObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioTest, ClipFilesGiveTheirLengthFromTheHeaderOrTheDescription)
{
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
        float length; // < 0: refused
    };
    std::string desc = R"({"length": 1.26, "frequency": 22050, "channels": 1})";
    // A wave's length is its data bytes over its bytes per second: 16000 / (8000 * 2 * 1) = 1 s,
    // and 576000 / (48000 * 2 * 4) = 1.5 s. A .clip file states its length outright in JSON.
    std::vector<Case> cases = {
        {"pcm16.wav", Wav(1, 1, 22050, 16, 22050), 0.5f},
        {"stereo8.wav", Wav(1, 2, 8000, 8, 16000), 1.0f},
        {"float.wav", Wav(3, 2, 48000, 32, 48000 * 8 * 3 / 2), 1.5f},
        {"compressed.wav", Wav(2, 1, 22050, 4, 100), -1},
        {"noise.wav", std::vector<uint8_t>(64, 7), -1},
        {"button.clip", std::vector<uint8_t>(desc.begin(), desc.end()), 1.26f},
        {"broken.clip", {'{', 'x'}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto path = DataDir() / c.file;
        ASSERT_TRUE(Files::WriteAllBytes(path, c.bytes));
        // Cleared for each file, so that the single error expected below belongs to this one.
        Log().Clear();
        auto loaded = Audio::LoadClipFile(path);
        if (c.length < 0) {
            EXPECT_EQ(loaded, nullptr);
            EXPECT_EQ(Log().Count(LogType::Error), 1u);
        } else {
            ASSERT_NE(loaded, nullptr);
            EXPECT_NEAR(loaded->Length(), c.length, 1e-4f);
        }
    }
}

TEST_F(AudioTest, MixerGroupsAreFoundByPathAndScaleTheSourcesSentToThem)
{
    auto mixer = AudioMixer::FromJson(nlohmann::json::parse(R"({
        "groups": [{"name": "Master", "children": [{"name": "Music", "volume": -6}, {"name": "Main"}]}],
        "exposed": {"MusicVolume": 0}})"),
                                      "QvMasterMixer", "test");
    ASSERT_NE(mixer, nullptr);
    auto music = mixer->FindMatchingGroups("Music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]->Path(), "Master/Music");
    // The text is matched against the whole path, so "Master" also finds "Master/Music" and
    // "Master/Main".
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 3u) << "breadth first: Master, then its children";
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());

    float value = 1;
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -20));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -20.0f);
    // Clearing drops the -20 set above and brings back the 0 given in the JSON.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(mixer->SetFloat("Unknown", 1));

    AudioSource* source = MakeSource();
    source->SetOutputAudioMixerGroup(music[0]);
    source->SetVolume(0.5f);
    source->Play();
    // The source's volume times the group's gain; -6 dB is a factor of about 0.501, giving about
    // 0.25.
    EXPECT_NEAR(source->EffectiveVolume(), 0.5f * Audio::DecibelsToGain(-6), 1e-5f);
    source->SetMute(true);
    EXPECT_EQ(source->EffectiveVolume(), 0.0f);

    std::weak_ptr<AudioMixer> weak = mixer;
    // The source and the music list still hold the group here, so the mixer can only expire if
    // groups refer back to it weakly. Code that asks a group for its mixer must expect null.
    mixer.reset();
    EXPECT_TRUE(weak.expired()) << "a group kept by a source does not keep its mixer";
    EXPECT_EQ(source->OutputAudioMixerGroup()->Mixer(), nullptr);
}

} // namespace
