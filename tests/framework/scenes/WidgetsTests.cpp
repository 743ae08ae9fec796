/*
 * Exercises small scene components one at a time: swipe detection, camera framing, an inner panel,
 * the sound toggles and the debug canvas. Each test creates its scene objects, fills the
 * component's public fields by hand and then drives it by direct calls, simulated taps or frame
 * steps. Results are read from signals, transforms, label texts, stored settings and the log. The
 * toggle test also goes through a real sound manager, so it covers the path from a click to the
 * stored mute and the playing source.
 */
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/scenes/Widgets.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Vostrel;

namespace {

class WidgetsTest : public Testing::FrameworkTest {};

TEST_F(WidgetsTest, APressReportsAtMostOneSwipeAndOnlyPastTheThreshold)
{
    auto* gestures = Engine::SceneObject::Create("Gestures")->AddComponent<GestureController>();
    int swipes = 0;
    gestures->OnSwipeEvent().Subscribe([&] { ++swipes; });
    struct Case {
        std::vector<float> moves;
        int expected;
    };
    // Moves are measured from a touch at the origin: 0.05 is too short and 0.06 is enough. The
    // last case passes the threshold three times within one press and must still count once.
    for (const Case& c : {Case{{0.01f, 0.05f}, 0}, Case{{0.06f}, 1}, Case{{0.2f, 1.0f, 5.0f}, 1}}) {
        swipes = 0;
        // The controller is shared by all cases, so the previous press is cleared before the next
        // begins.
        gestures->Reset();
        gestures->OnTouchBegin({0, 0, 0});
        for (float x : c.moves)
            gestures->OnTouchMove({x, 0, 0});
        gestures->OnTouchEnd({});
        EXPECT_EQ(swipes, c.expected);
    }
}

TEST_F(WidgetsTest, AnEndedTouchOnAPhoneComparesTheFirstAndLastRecordedPositions)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    auto* gestures = Engine::SceneObject::Create("Gestures")->AddComponent<GestureController>();
    int swipes = 0;
    gestures->OnSwipeEvent().Subscribe([&] { ++swipes; });
    Step();
    // A tap without movement leaves touchPositions empty, so the end of the touch has nothing to
    // compare and must not log.
    Engine::InputDriver::Tap({5, 5});
    Step(3);
    EXPECT_EQ(swipes, 0) << "nothing recorded, nothing compared";
    EXPECT_FALSE(Log().ContainsAny("Last touch pos"));

    // Three recorded points are put in directly. Only the ends are compared, (0, 0, 0) with (1, 0,
    // 0), and the middle point does not appear in the log line.
    gestures->touchPositions = {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}};
    Engine::InputDriver::Tap({5, 5});
    Step(3);
    EXPECT_EQ(swipes, 1);
    EXPECT_THAT(Log().Messages(Engine::LogType::Log),
                testing::Contains("Last touch pos: (1, 0, 0) , first touch pos: (0, 0, 0)"));
}

TEST_F(WidgetsTest, TheSceneCameraStandsAlongTheBackgroundsRotatedNormal)
{
    Engine::SceneObject* background = Engine::SceneObject::Create("Background");
    background->GetTransform().SetPosition({1, 2, 3});
    background->GetTransform().SetEulerAngles({0, 90, 0});
    Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(60);
    auto* framing = object->AddComponent<SceneCamera>();
    framing->background = background;
    framing->orthographicSize = 4;
    // The expected distance uses the larger of aspect and 1, half the size of 4, and the tangent
    // of the full 60 degree field, with 0.017453292 turning degrees into radians. At an aspect of
    // 1 that is 2 * 1.732, about 3.46, which puts the camera at x = -2.46.
    const float distance = std::max(camera->Aspect(), 1.0f) * 4 * 0.5f * std::tan(60 * 0.017453292f);
    Step(2);
    const Engine::Vector3 placed = object->GetTransform().Position();
    // The normal (0, 0, 1) turned 90 degrees about y points along x.
    EXPECT_NEAR(placed.x, 1 - distance, 1e-3);
    EXPECT_NEAR(placed.y, 2, 1e-3);
    EXPECT_NEAR(placed.z, 3, 1e-3);
    // The field keeps the unrotated normal; the background's rotation is applied only for placing
    // the camera.
    EXPECT_NEAR(framing->normal.z, 1, 1e-6);
}

TEST_F(WidgetsTest, AnInnerPanelShowsItsMaskAndSignalsOnlyWhenAsked)
{
    auto* panel = Engine::SceneObject::Create("Panel")->AddComponent<InnerPopUpOpenClose>();
    panel->mask = Engine::SceneObject::Create("Mask");
    panel->mask->SetActive(false);
    panel->hideHudElementsSignal = std::make_shared<InnerPopUpHideHudElementsSignal>();
    std::vector<bool> heard;
    panel->hideHudElementsSignal->AddListener([&](bool hide) { heard.push_back(hide); });
    panel->OpenPanel();
    EXPECT_TRUE(panel->mask->ActiveSelf());
    EXPECT_TRUE(heard.empty());
    // Set between opening and closing, so only the close sends a signal. Its value is false,
    // meaning the HUD elements are no longer hidden.
    panel->hideHudElements = true;
    panel->ClosePanel();
    EXPECT_FALSE(panel->mask->ActiveSelf());
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(WidgetsTest, ALayerToggleFlipsTheStoredMuteAndClicksOnlyWhenItUnmutes)
{
    auto sounds = std::make_shared<SoundManager>();
    sounds->Init();
    Engine::SceneObject* object = Engine::SceneObject::Create("Toggles");
    struct Case {
        SoundLayerToggleView* toggle;
        SoundLayer layer;
        const char* onText;
        const char* offText;
    };
    for (Case c : {Case{object->AddComponent<MusicToggleButtonView>(), SoundLayer::Music, "MUSIC ON", "MUSIC OFF"},
                   Case{object->AddComponent<SoundToggleButtonView>(), SoundLayer::Main, "SOUND ON", "SOUND OFF"}}) {
        // The key is built from the layer's name, so it matches what the sound manager stores,
        // such as soundMute/Music.
        const std::string key = std::string("soundMute/") + SoundLayerName(c.layer);
        c.toggle->soundManager = sounds;
        auto* label = Engine::SceneObject::Create("Label")->AddComponent<Engine::Text>();
        c.toggle->_label = label;
        c.toggle->_OnIcon = Engine::SceneObject::Create("On")->AddComponent<Engine::Image>();
        // Init comes after the manager, label and icon are assigned, since it already writes the
        // label for the current mute state.
        c.toggle->Init();
        EXPECT_EQ(label->GetText(), c.onText);

        // Muting is silent; the icons follow.
        c.toggle->OnClick();
        EXPECT_EQ(label->GetText(), c.offText);
        EXPECT_FALSE(c.toggle->_OnIcon->Enabled());
        EXPECT_EQ(Engine::StoredSettings::GetInt(key), 1);
        // The layer is muted by this click, and no click sound may have been started on it.
        EXPECT_FALSE(SoundManager::Player()->IsPlaying("Sounds/general_button", c.layer));

        // Unmuting plays the click on the layer, unmuted, so it is heard.
        c.toggle->OnClick();
        EXPECT_EQ(label->GetText(), c.onText);
        EXPECT_EQ(Engine::StoredSettings::GetInt(key), 0);
        ASSERT_TRUE(SoundManager::Player()->IsPlaying("Sounds/general_button", c.layer));
        // The layer may hold several entries, so the check covers each one and rejects only an
        // entry that is both playing and muted.
        for (const auto& entry : SoundManager::Player()->Layer(c.layer))
            EXPECT_FALSE(entry->IsPlaying() && entry->Source()->Mute());
    }
}

TEST_F(WidgetsTest, TheDebugCanvasTrimsThePlayerId)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Canvas");
    auto* canvas = object->AddComponent<DebugCanvas>();
    auto* input = Engine::SceneObject::Create("Input")->AddComponent<Engine::InputField>();
    // Spaces on both sides have to go, and the trimmed text must be written back to the field as
    // well as logged.
    input->SetText("  42 ");
    canvas->playerIdInput = input;
    canvas->SelectPlayerId();
    EXPECT_EQ(input->GetText(), "42");
    EXPECT_TRUE(Log().ContainsAny("Debug - set player ID to 42"));
}

} // namespace
