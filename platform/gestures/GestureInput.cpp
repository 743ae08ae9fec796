/*
 * Turns the engine's touches, or the mouse, into a list of fingers and feeds it to the enabled
 * recognizers. One frame listener drives everything: ReadFingers updates the shared list, then
 * ProcessFrame hands a copy to each recognizer. The list, the recognizers and the enabled switches
 * share one static state, which holds plain pointers and owns none of them, so each object must
 * take itself out before it goes.
 */
#include "platform/gestures/GestureInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RuntimeModule.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/gestures/GestureRecognizers.h"

#include <algorithm>

namespace Platform::Gestures {
namespace {

using Engine::Input;
using Engine::TouchPhase;

struct State {
    std::vector<Finger> fingers;
    std::vector<GestureRecognizer*> recognizers;
    std::vector<GestureInput*> inputs;
};

// Built on first use, so it is ready even for code that runs during static initialization.
State& S()
{
    static State state;
    return state;
}

// The value is unused; initializing it hooks ProcessFrame into the input phase once at program
// start.
const bool s_listener = [] {
    Input::AddFrameListener([] { GestureInput::ProcessFrame(); });
    return true;
}();

const Engine::TypeRegistrar<GestureInput, Engine::Component> s_type("GestureInput");

// Fingers belong to one runtime's input; a new runtime starts with none down.
Engine::RuntimeModule& Module()
{
    static Engine::RuntimeModule module([](Engine::Runtime&) { Input::Ensure(); }, [] { S().fingers.clear(); });
    return module;
}

void ReadFingers()
{
    auto& fingers = S().fingers;
    // A lifted finger stays listed for one frame so that recognizers can see wentUp. As wentUp is
    // only ever set together with clearing down, the fingers that survive this need no reset of
    // it.
    std::erase_if(fingers, [](const Finger& f) { return !f.down; });
    for (auto& f : fingers) {
        f.wentDown = false;
        f.previousPosition = f.position;
    }
    const float now = Engine::Time::UnscaledTime();
    auto touch = [&](int id, Engine::Vector2 position, bool began, bool ended) {
        auto it = std::find_if(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; });
        if (it == fingers.end()) {
            // An end for a finger that is not listed has nothing to close. A finger first met in
            // mid-touch is still taken in, starting where it is now.
            if (!began && ended)
                return;
            Finger f;
            f.id = id;
            f.position = f.previousPosition = f.startPosition = position;
            f.startTime = now;
            f.down = true;
            f.wentDown = true;
            fingers.push_back(f);
            // push_back may have moved the storage, so the iterator is taken again.
            it = fingers.end() - 1;
        }
        it->position = position;
        // A mouse click pressed and released within one frame passes through both branches and
        // ends with wentDown and wentUp set but down false.
        if (ended) {
            it->down = false;
            it->wentUp = true;
        }
    };
    if (Input::TouchCount() > 0) {
        for (const auto& t : Input::Touches())
            touch(t.fingerId, t.position, t.phase == TouchPhase::Began,
                  t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
    } else if (Input::MousePresent()) {
        Engine::Vector3 m = Input::MousePosition();
        // The release frame counts too, so the finger gets its final position along with its end.
        if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))
            touch(0, {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    }
    // A finger that vanished without an end (input reset) ends now.
    for (auto& f : fingers) {
        bool seen = Input::TouchCount() > 0
                        ? std::any_of(Input::Touches().begin(), Input::Touches().end(),
                                      [&](const Engine::Touch& t) { return t.fingerId == f.id; })
                        : Input::MousePresent() && (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0));
        if (!seen && f.down) {
            f.down = false;
            f.wentUp = true;
        }
    }
}

} // namespace

GestureInput::~GestureInput() { std::erase(S().inputs, this); }

void GestureInput::OnEnable()
{
    if (std::find(S().inputs.begin(), S().inputs.end(), this) == S().inputs.end())
        S().inputs.push_back(this);
    Module().Ensure();
}

void GestureInput::OnDisable()
{
    std::erase(S().inputs, this);
    // With the last switch gone Process is no longer called, so gestures under way are dropped;
    // otherwise they would resume later from an old start.
    if (S().inputs.empty())
        for (GestureRecognizer* r : S().recognizers)
            r->Reset();
}

bool GestureInput::IsOn() { return !S().inputs.empty(); }
const std::vector<Finger>& GestureInput::Fingers() { return S().fingers; }

int GestureInput::FingersDown()
{
    return static_cast<int>(
        std::count_if(S().fingers.begin(), S().fingers.end(), [](const Finger& f) { return f.down; }));
}

void GestureInput::Add(GestureRecognizer* recognizer)
{
    Module().Ensure();
    // A second entry would run the recognizer twice a frame.
    if (std::find(S().recognizers.begin(), S().recognizers.end(), recognizer) == S().recognizers.end())
        S().recognizers.push_back(recognizer);
}

void GestureInput::Remove(GestureRecognizer* recognizer) { std::erase(S().recognizers, recognizer); }

void GestureInput::ProcessFrame()
{
    // Fingers are followed even while recognition is off, so one already held when it is switched
    // on does not count as newly down.
    ReadFingers();
    if (!IsOn())
        return;
    const float now = Engine::Time::UnscaledTime();
    // Listeners may destroy, disable or add recognizers during the loop. The references read null
    // for destroyed ones, the enabled check skips disabled ones, and added ones wait for the next
    // frame.
    std::vector<Engine::Ref<GestureRecognizer>> recognizers(S().recognizers.begin(), S().recognizers.end());
    const auto fingers = S().fingers;
    for (auto& ref : recognizers)
        if (GestureRecognizer* r = ref.Get(); r && r->IsActiveAndEnabled())
            r->SafeCall("gesture recognition", [&] { r->Process(fingers, now); });
}

} // namespace Platform::Gestures
