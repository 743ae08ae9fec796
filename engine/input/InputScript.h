#pragma once

// A scripted player: a text of input steps that injects touches, keys and mouse events frame by
// frame, for the main job and for tests that read better as a script. One step a line, '#'
// starts a comment:
//   wait N              the next step comes N frames after the one before
//   scene NAME          the next step comes once NAME is the active scene (the run's frame
//                       limit bounds the wait)
//   tap X Y [FINGER]    finger down now, up next frame
//   down FINGER X Y     finger down
//   move FINGER X Y     finger moves
//   up FINGER           finger lifts
//   drag X0 Y0 X1 Y1 N  finger 0 down at (X0,Y0), N moves to (X1,Y1), one a frame, then up
//   key NAME            key pressed and released ("escape" is the back key)
//   keydown NAME / keyup NAME
//   type TEXT           typed text (the rest of the line)
//   mouse X Y           pointer moves; "click X Y" moves and clicks button 0
//   quit                asks the application to quit, which ends a main-job run
// Lines it cannot read are reported with their number and skipped.

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputScript {
public:
    // Parses a script; errors are logged with `source` and the line number.
    static std::shared_ptr<InputScript> Parse(std::string_view text, const std::string& source = "script");

    // Injects the steps due in the coming frame; call once before each frame.
    void Advance();
    bool IsFinished() const { return m_next >= m_steps.size() && m_wait == 0 && !m_drag.active; }
    size_t StepCount() const { return m_steps.size(); }

private:
    struct Step {
        std::string verb;
        std::vector<float> numbers;
        std::string text;
    };
    struct Drag {
        bool active = false;
        Vector2 from, to;
        int steps = 1;
        int done = 0;
    };
    std::vector<Step> m_steps;
    Drag m_drag;
    size_t m_next = 0;
    int m_wait = 0;
};

} // namespace Engine
