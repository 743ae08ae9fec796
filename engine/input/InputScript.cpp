#include "engine/input/InputScript.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

#include <cctype>

#include <charconv>
#include <sstream>

namespace Engine {

namespace {
bool ParseNumber(const std::string& word, float& out)
{
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

struct Form {
    const char* verb;
    size_t numbers;  // required
    size_t optional; // more allowed
    bool takesName;
};
const Form Forms[] = {
    {"wait", 1, 0, false}, {"tap", 2, 1, false},   {"down", 3, 0, false},  {"move", 3, 0, false},
    {"up", 1, 0, false},   {"drag", 5, 0, false},  {"key", 0, 0, true},    {"keydown", 0, 0, true},
    {"keyup", 0, 0, true}, {"mouse", 2, 0, false}, {"click", 2, 0, false}, {"type", 0, 0, true},
    {"scene", 0, 0, true}, {"quit", 0, 0, false},
};
} // namespace

std::shared_ptr<InputScript> InputScript::Parse(std::string_view text, const std::string& source)
{
    auto script = std::make_shared<InputScript>();
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        Step step;
        if (!(words >> step.verb))
            continue;
        const Form* form = nullptr;
        for (const auto& f : Forms)
            if (step.verb == f.verb)
                form = &f;
        auto fail = [&](const std::string& why) {
            Debug::LogError(source + ":" + std::to_string(number) + ": " + why + "; line skipped");
        };
        if (!form) {
            fail("unknown step '" + step.verb + "'");
            continue;
        }
        if (form->takesName) {
            std::getline(words >> std::ws, step.text);
            while (!step.text.empty() && std::isspace(static_cast<unsigned char>(step.text.back())))
                step.text.pop_back();
            if (step.verb == "scene" && step.text.empty()) {
                fail("'scene' needs a scene name");
                continue;
            }
            if (step.verb != "type" && step.verb != "scene" && !KeyCodeFromName(step.text)) {
                fail("unknown key '" + step.text + "'");
                continue;
            }
            script->m_steps.push_back(std::move(step));
            continue;
        }
        std::string word;
        bool ok = true;
        while (words >> word) {
            float v = 0;
            if (!ParseNumber(word, v)) {
                ok = false;
                break;
            }
            step.numbers.push_back(v);
        }
        if (!ok || step.numbers.size() < form->numbers || step.numbers.size() > form->numbers + form->optional) {
            fail("'" + step.verb + "' needs " + std::to_string(form->numbers) + " numbers");
            continue;
        }
        if (step.verb == "drag" && step.numbers[4] < 1) {
            fail("a drag needs at least one move");
            continue;
        }
        script->m_steps.push_back(std::move(step));
    }
    return script;
}

void InputScript::Advance()
{
    if (m_drag.active) {
        // One drag event a frame: down, the moves, then up.
        if (m_drag.done == 0) {
            InputDriver::TouchDown(0, m_drag.from);
        } else if (m_drag.done <= m_drag.steps) {
            float t = static_cast<float>(m_drag.done) / static_cast<float>(m_drag.steps);
            InputDriver::TouchMove(0, m_drag.from + (m_drag.to - m_drag.from) * t);
        } else {
            InputDriver::TouchUp(0);
            m_drag.active = false;
        }
        ++m_drag.done;
        return;
    }
    if (m_wait > 0) {
        --m_wait;
        return;
    }
    while (m_next < m_steps.size()) {
        const Step& s = m_steps[m_next++];
        const auto& n = s.numbers;
        if (s.verb == "scene") {
            const Scene* active = SceneManager::GetActiveScene();
            if (!active || active->Name() != s.text) {
                --m_next; // asked again next frame
                return;
            }
        } else if (s.verb == "wait") {
            m_wait = static_cast<int>(n[0]) - 1;
            if (m_wait >= 0)
                return;
            m_wait = 0;
        } else if (s.verb == "tap") {
            InputDriver::Tap({n[0], n[1]}, n.size() > 2 ? static_cast<int>(n[2]) : 0);
        } else if (s.verb == "down") {
            InputDriver::TouchDown(static_cast<int>(n[0]), {n[1], n[2]});
        } else if (s.verb == "move") {
            InputDriver::TouchMove(static_cast<int>(n[0]), {n[1], n[2]});
        } else if (s.verb == "up") {
            InputDriver::TouchUp(static_cast<int>(n[0]));
        } else if (s.verb == "drag") {
            m_drag = {true, {n[0], n[1]}, {n[2], n[3]}, static_cast<int>(n[4]), 0};
            Advance();
            return;
        } else if (s.verb == "key") {
            InputDriver::KeyPress(*KeyCodeFromName(s.text));
        } else if (s.verb == "keydown") {
            InputDriver::KeyDown(*KeyCodeFromName(s.text));
        } else if (s.verb == "keyup") {
            InputDriver::KeyUp(*KeyCodeFromName(s.text));
        } else if (s.verb == "type") {
            InputDriver::TypeText(s.text);
        } else if (s.verb == "mouse") {
            InputDriver::MouseMove({n[0], n[1]});
        } else if (s.verb == "click") {
            InputDriver::MouseMove({n[0], n[1]});
            InputDriver::MouseDown(0);
            InputDriver::MouseUp(0);
        } else if (s.verb == "quit") {
            Application::Quit();
        }
    }
}

} // namespace Engine
