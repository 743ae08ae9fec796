/*
 * Shows the frame rate in a small window. Update sums the rate of each frame, the FPS routine has
 * TakeReading turn the sums into text and colour and reset them, and OnGUI draws the latest
 * reading. displayRect holds the window in pixels, while startPos holds its corner as a fraction
 * of the screen.
 */
#include "studio/core/WeppHudFPS.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppDebugSettingsData.h"

#include <algorithm>
#include <cstdio>

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppHudFPS, Engine::Component> s_type("WeppHudFPS", [](Engine::TypeBuilder<WeppHudFPS>& t) {
    t.Field("startPos", &WeppHudFPS::startPos)
        .Field("displayRect", &WeppHudFPS::displayRect)
        .Field("updateColor", &WeppHudFPS::updateColor)
        .Field("allowDrag", &WeppHudFPS::allowDrag)
        .Field("frequency", &WeppHudFPS::frequency)
        .Field("nbDecimal", &WeppHudFPS::nbDecimal);
});

} // namespace

bool WeppHudFPS::IsSwitchOn() const { return WeppDebugSettingsData::Instance().IsFPSHudEnabled(); }

void WeppHudFPS::Start()
{
    if (!IsSwitchOn()) {
        Engine::Object::Destroy(this);
        return;
    }
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // The inner max keeps the upper bound from falling below 0 when the window is wider than the
    // screen, as clamp requires. On a 1000-pixel screen with a 100-pixel window, a startPos.x of
    // 0.95 gives 950, is clamped to 900 and is stored back as 0.9.
    displayRect.x = std::clamp(startPos.x * width, 0.0f, std::max(0.0f, width - displayRect.width));
    displayRect.y = std::clamp(startPos.y * height, 0.0f, std::max(0.0f, height - displayRect.height));
    StorePosition();
    StartRoutine(FPS(), "FPS");
}

void WeppHudFPS::StorePosition()
{
    startPos = {displayRect.x / static_cast<float>(Engine::Screen::Width()),
                displayRect.y / static_cast<float>(Engine::Screen::Height())};
}

void WeppHudFPS::Update()
{
    // A paused frame (no time passed) has no rate.
    if (Engine::Time::DeltaTime() <= 0)
        return;
    // Dividing the time scale by a frame time that includes it cancels it out: at scale 2, a 1/60
    // s frame lasts 2/60, and 2 / (2/60) is 60.
    accum += Engine::Time::TimeScale() / Engine::Time::DeltaTime();
    ++frames;
}

void WeppHudFPS::TakeReading()
{
    // This is the mean of the frames' rates, not frames over elapsed time: frames of 1/60 s and
    // 1/20 s give (60 + 20) / 2 = 40.
    const float rate = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(nbDecimal, 0, 10), static_cast<double>(rate));
    sFPS = text;
    if (rate >= 30)
        color = Engine::Color::Green();
    else if (rate > 15)
        color = Engine::Color::Yellow();
    else
        color = Engine::Color::Red();
    accum = 0;
    frames = 0;
}

Engine::Routine WeppHudFPS::FPS()
{
    for (;;) {
        // Reading before the first wait gives the window text at once; with no frames counted it
        // is 0, shown in red.
        TakeReading();
        co_yield Engine::WaitForSeconds{frequency};
    }
}

void WeppHudFPS::OnGUI()
{
    if (!style) {
        style = Engine::GUI::Skin().label;
        style->normal.textColor = Engine::Color::White();
        style->alignment = Engine::TextAnchor::MiddleCenter;
    }
    Engine::GUI::SetColor(updateColor ? color : Engine::Color::White());
    // The returned rect carries any drag made by DoMyWindow, so the position is stored again after
    // each draw.
    displayRect = Engine::GUI::Window(
        0, displayRect, [this](int id) { DoMyWindow(id); }, "");
    StorePosition();
}

void WeppHudFPS::DoMyWindow(int /*windowID*/)
{
    Engine::GUI::Label(Engine::Rect(0, 0, displayRect.width, displayRect.height), sFPS + " FPS",
                       style ? *style : Engine::GUI::Skin().label);
    if (allowDrag)
        Engine::GUI::DragWindow(Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()),
                                             static_cast<float>(Engine::Screen::Height())));
}

} // namespace Quorvane
