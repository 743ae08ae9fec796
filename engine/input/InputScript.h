#pragma once

// A scripted player: a text of input steps that injects touches, keys and mouse events frame by
// frame, for the main job and for tests that read better as a script. One step a line, '#'
// starts a comment:
//   wait N              the next step comes N frames after the one before
//   scene NAME          the next step comes once NAME is the active scene (the run's frame
//                       limit bounds the wait)
//   waitfor @NAME N     the next step comes once an active object named NAME exists, after at
//                       most N frames; else the script fails
//   waitgone @NAME N    the same, once no active object is named NAME
//   tap X Y [FINGER]    finger down now, up next frame
//   tap @NAME           a tap on the first active object named NAME that `see` finds: the centre
//                       of an interface element's rect, else the object's position seen by the
//                       camera that draws it; the script fails when there is no such object or
//                       `see` would fail on each (a finger there would hit what covers it)
//   see @NAME           fails unless an active object named NAME is drawn in the last frame at
//                       that point: on screen, not scaled or faded to nothing, and not under an
//                       opaque element drawn after it (what is under it, its label say, is part
//                       of it); of several objects of one name (a burst of bubbles, one over
//                       another) the first seen counts, and a failure names why the first is not
//   unseen @NAME        fails when `see @NAME` would pass
//   down FINGER X Y     finger down
//   move FINGER X Y     finger moves
//   up FINGER           finger lifts
//   drag X0 Y0 X1 Y1 N  finger 0 down at (X0,Y0), N moves to (X1,Y1), one a frame, then up
//   key NAME            key pressed and released ("escape" is the back key)
//   keydown NAME / keyup NAME
//   type TEXT           typed text (the rest of the line)
//   mouse X Y           pointer moves; "click X Y" moves and clicks button 0
//   quit                asks the application to quit, which ends a main-job run
//   repeat @NAME N      the steps up to the matching "end" play round after round until an active
//   ...                 object named NAME exists: that is checked before every step of the block
//   end                 (and every frame a step waits), and the script then goes on after "end";
//                       after N rounds without it the script fails. Blocks may nest. For a game
//                       whose number of rounds is drawn at random (an onlooker's watches).
// A NAME is the rest of the line (before N for waitfor and waitgone) and may be a path ("Canvas/Start").
// Where a NAME is asked for, "@A | @B | @C" names alternatives: the first of them that is active
// counts, and for tap and see the first that is also seen (for a line-up the game draws at random).
// Lines it cannot read are reported with their number and skipped. A failed step is logged as
// an error with its line, and the script plays nothing more.

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

class InputScript {
public:
    // Where a tap on an object lands in screen pixels, for a layer above the input that places
    // its objects itself (the interface layer, whose elements have rects); nothing for an object
    // it does not place, which is then seen through a camera.
    using ScreenPointFinder = std::function<std::optional<Vector2>(const SceneObject&)>;
    static void SetScreenPointFinder(ScreenPointFinder finder);
    // The screen point a scripted tap on the object uses, or nothing when it is not on screen.
    static std::optional<Vector2> ScreenPointOf(const SceneObject& object);
    // Whether a touch on what the object draws stops there, for a layer whose drawings may let
    // touches through (an interface image that takes no pointer hits); without one, every
    // drawing stops a touch.
    using TouchCatcher = std::function<bool(const SceneObject&)>;
    static void SetTouchCatcher(TouchCatcher catcher);
    // Why a player would not see the object at that point, or nothing when they would: it is
    // off screen, nothing of it (the object or anything under it) is drawn there, what is drawn
    // there is all but transparent, or an opaque draw of something else comes after it there.
    // For a touch, a cover that lets touches through (a hand hint over a button) is passed over.
    // Looking (not touching), a scene object of which nothing is drawn at its position is looked
    // for at the middle of what its renderers draw: a character stands between its feet.
    static std::string WhyUnseen(const SceneObject& object, bool forTouch = false);
    // Below this alpha at its point an object is faded to nothing.
    static constexpr float MinSeenAlpha = 0.1f;

    // Parses a script; errors are logged with `source` and the line number.
    static std::shared_ptr<InputScript> Parse(std::string_view text, const std::string& source = "script");

    // Injects the steps due in the coming frame; call once before each frame.
    void Advance();
    bool IsFinished() const { return m_next >= m_steps.size() && m_wait == 0 && !m_drag.active && !Failed(); }
    size_t StepCount() const { return m_steps.size(); }
    // A step that could not be played ends the script: "source:line: step: why".
    bool Failed() const { return !m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }
    // The step that plays next or is waiting, as "source:line: step"; empty once finished.
    std::string Pending() const;

private:
    // WhyUnseen at that screen point.
    static std::string WhyUnseenAt(const SceneObject& object, Vector2 point, bool forTouch);
    // Whether the object or anything under it is drawn at the screen point.
    static bool DrawsOfOwn(const SceneObject& object, Vector2 point);

    struct Step {
        std::string verb;
        std::vector<float> numbers;
        std::string text;
        int line = 0;
        std::string written;
        // A "repeat" step's "end" and an "end" step's "repeat", as step indexes.
        size_t partner = 0;
    };
    // A repeat block under way: its "repeat" step and the rounds it has played.
    struct Block {
        size_t repeat = 0;
        int rounds = 0;
    };
    struct Drag {
        bool active = false;
        Vector2 from, to;
        int steps = 1;
        int done = 0;
    };
    // What comes after a step: the next one in this frame, the next one in a later frame, or
    // this one again next frame.
    enum class Outcome { Continue, EndFrame, Retry };
    Outcome Play(const Step& step);
    void Fail(const Step& step, const std::string& why);
    // Leaves the outermost block whose object exists, with the blocks inside it; true when one was left.
    bool LeaveFinishedBlock();

    std::string m_source;
    std::vector<Step> m_steps;
    Drag m_drag;
    std::vector<Block> m_blocks;
    size_t m_next = 0;
    int m_wait = 0;
    int m_waited = 0;
    std::string m_failure;
};

} // namespace Engine
