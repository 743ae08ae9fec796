/*
 * Turns a text script into a list of steps and plays them as injected input, frame by frame. Parse
 * reads line by line, logs and drops what it cannot read, and links a "repeat" and its "end" by
 * step index. Advance, called before each frame, moves the cursor m_next through the steps unless
 * a wait or a drag is under way; Play carries out one step and its Outcome says whether to go on,
 * stop for this frame or ask again. Steps that tap or look for an object go through WhyUnseen,
 * which judges it by the draws RenderSystem reports for one pixel. The hooks behind Finder and
 * Catcher are shared by all scripts. The first failure stops the playing for good.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>

#include <charconv>
#include <sstream>
#include <vector>

namespace Engine {

namespace {
// The whole word must be a number: "12" passes, while "12px" stops at 'p' and an empty word has no
// digits, so both give false. from_chars ignores the locale, so a decimal point is read the same
// on every machine.
bool ParseNumber(const std::string& word, float& out)
{
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

std::string Trimmed(std::string text)
{
    // The cast matters: isspace is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

// What Parse expects after a verb. The counts apply to steps made of plain numbers; verbs that
// take @NAME show zeros because ParseNamed reads them before the counts are checked, and "tap" has
// counts for its X Y form alone.
struct Form {
    const char* verb;
    size_t numbers;  // required
    size_t optional; // more allowed
    bool takesName;
};
const Form Forms[] = {
    {"wait", 1, 0, false},   {"tap", 2, 1, false},   {"down", 3, 0, false},    {"move", 3, 0, false},
    {"up", 1, 0, false},     {"drag", 5, 0, false},  {"key", 0, 0, true},      {"keydown", 0, 0, true},
    {"keyup", 0, 0, true},   {"mouse", 2, 0, false}, {"click", 2, 0, false},   {"type", 0, 0, true},
    {"scene", 0, 0, true},   {"quit", 0, 0, false},  {"waitfor", 0, 0, false}, {"waitgone", 0, 0, false},
    {"repeat", 0, 0, false}, {"end", 0, 0, false},   {"see", 0, 0, false},     {"unseen", 0, 0, false},
};

// As many frames as a main-job run can have.
constexpr float MaxWaitforFrames = 1000000;

// "@NAME" for a tap, "@NAME N" for waitfor and waitgone (N a whole number of frames): the name goes to the
// step's text, N to its numbers. An empty `why` on success.
void ParseNamed(const std::string& verb, std::string rest, std::string& text, std::vector<float>& numbers,
                std::string& why)
{
    // Taken by value, so the text can be cut down in place: first the '@', then the count, until
    // the name alone is left.
    rest = Trimmed(std::move(rest));
    const std::string usage = verb == "tap" || verb == "see" || verb == "unseen"
                                  ? "'" + verb + " @NAME' needs an object name"
                              : verb == "repeat" ? "'repeat' needs @NAME and a round count from 1 to 1000000"
                                                 : "'" + verb + "' needs @NAME and a frame count from 0 to 1000000";
    if (rest.size() < 2 || rest[0] != '@') {
        why = usage;
        return;
    }
    rest.erase(0, 1);
    if (verb == "waitfor" || verb == "waitgone" || verb == "repeat") {
        // The count is what follows the last blank, so a name may hold blanks itself: "Start
        // Button 30" splits into "Start Button" and 30.
        const size_t gap = rest.find_last_of(" \t");
        float frames = -1;
        // The comparison with the bool makes the lower limit 1 for "repeat" and 0 for the others.
        // The range is tested before the cast to int, and a fraction such as 2.5 fails because the
        // cast gives 2. Whole numbers up to the limit are exact in a float.
        if (gap == std::string::npos || !ParseNumber(rest.substr(gap + 1), frames) || frames < (verb == "repeat") ||
            frames > MaxWaitforFrames || frames != static_cast<float>(static_cast<int>(frames))) {
            why = usage;
            return;
        }
        numbers.push_back(frames);
        rest = Trimmed(rest.substr(0, gap));
    }
    // Catches a count without a name: "@ 30" leaves " 30" after the '@', the count is taken off
    // and nothing remains.
    if (rest.empty()) {
        why = usage;
        return;
    }
    text = std::move(rest);
}

// The names "@A | @B | @C" lists, in order (one name alone: that one).
std::vector<std::string> Alternatives(const std::string& names)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        // The separator includes the '@' of the next name, as ParseNamed has removed the first
        // one: "A | @B" gives "A", then skips 4 characters to "B". A bar without " @" behind it
        // stays part of the name.
        const size_t bar = names.find(" | @", start);
        out.push_back(Trimmed(names.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos)
            return out;
        start = bar + 4;
    }
}

// The active objects of that name, in the order Find meets them; a path names one object.
std::vector<const SceneObject*> AllNamed(const std::string& name)
{
    std::vector<const SceneObject*> out;
    // A path goes through Find, because the loop below compares bare object names and would not
    // match one with a slash.
    if (name.find('/') != std::string::npos) {
        if (const SceneObject* found = SceneObject::Find(name))
            out.push_back(found);
        return out;
    }
    for (const SceneObject* object : SceneObject::AllObjects(false))
        if (object->Name() == name)
            out.push_back(object);
    return out;
}

// The first active object of the names.
SceneObject* FindNamed(const std::string& names)
{
    // The order of the names decides, not the order in the scene: with "A | @B" an active A wins
    // even when B exists too.
    for (const std::string& name : Alternatives(names))
        if (SceneObject* found = SceneObject::Find(name))
            return found;
    return nullptr;
}

// The world point seen by the main camera, or by the first screen camera that draws the object's
// layer; nothing behind the camera. When the main camera has the point off its screen, an enabled
// screen camera that draws the layer and shows the point takes over (a flying cupid that a camera
// of its own draws).
std::optional<Vector2> ProjectedPoint(const SceneObject& object, Vector3 world)
{
    Camera* camera = Camera::Main();
    if (!camera || !camera->SeesLayer(object.Layer())) {
        camera = nullptr;
        // Cameras that draw into a texture are passed over, since their points are not screen
        // pixels.
        for (Camera* candidate : Camera::AllCameras())
            if (!candidate->TargetTexture() && candidate->SeesLayer(object.Layer())) {
                camera = candidate;
                break;
            }
    }
    if (!camera)
        return std::nullopt;
    const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Vector3 point = camera->WorldToScreenPoint(world);
    // Reached with the chosen camera's point behind it or off the screen. Another camera replaces
    // it only when it has the point in front of it and on the screen.
    if (point.z <= 0 || !screen.Contains(Vector2(point.x, point.y)))
        for (Camera* other : Camera::AllCameras()) {
            if (other == camera || other->TargetTexture() || !other->IsActiveAndEnabled() ||
                !other->SeesLayer(object.Layer()))
                continue;
            const Vector3 seen = other->WorldToScreenPoint(world);
            if (seen.z > 0 && screen.Contains(Vector2(seen.x, seen.y)))
                return Vector2(seen.x, seen.y);
        }
    // A point in front of the camera but off the screen is still returned; ScreenPointOf and
    // WhyUnseen test the screen rect themselves.
    if (point.z <= 0)
        return std::nullopt;
    return Vector2(point.x, point.y);
}

std::optional<Vector2> ProjectedPoint(const SceneObject& object)
{
    return ProjectedPoint(object, object.GetTransform().Position());
}

// The centre of what the enabled renderers of the object and of everything under it draw, seen
// as its position is; nothing when none draws.
std::optional<Vector2> DrawnCentre(const SceneObject& object)
{
    // The bounds grow to hold each enabled renderer, so the result is the middle of the whole, not
    // the mean of the middles: along one axis, parts at 0 to 2 and 4 to 10 give 5, not 4.
    std::optional<Bounds> drawn;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>())
        if (renderer->Enabled()) {
            if (drawn)
                drawn->Encapsulate(renderer->GetBounds());
            else
                drawn = renderer->GetBounds();
        }
    return drawn ? ProjectedPoint(object, drawn->center) : std::nullopt;
}

// Held in a function so that the hook is built at its first use and can be set from another file's
// static initialiser. Callers get a reference, through which SetScreenPointFinder replaces it, and
// must test it for empty before calling.
InputScript::ScreenPointFinder& Finder()
{
    static InputScript::ScreenPointFinder finder;
    return finder;
}

InputScript::TouchCatcher& Catcher()
{
    static InputScript::TouchCatcher catcher;
    return catcher;
}

// The live scene object with that instance id, or null.
const SceneObject* SceneObjectWithId(int64_t id) { return dynamic_cast<const SceneObject*>(Object::FindById(id)); }

// The name of the object with that instance id, as a script would write it.
std::string NameOfId(int64_t id)
{
    const SceneObject* object = SceneObjectWithId(id);
    return object ? object->Name() : "an object that is gone";
}
} // namespace

// An empty string means seen; anything else is the reason, worded for the failure message. With
// forTouch the point judged is the very one a tap would use, so the second look at the drawn
// middle is left out.
std::string InputScript::WhyUnseen(const SceneObject& object, bool forTouch)
{
    const std::optional<Vector2> point = ScreenPointOf(object);
    if (!point)
        return "'" + object.Name() + "' is not on screen";
    std::string why = WhyUnseenAt(object, *point, forTouch);
    // A scene object's position may lie where nothing of it is drawn (a character's, between its
    // feet): it is seen where its renderers draw, at their middle.
    if (!forTouch && !why.empty() && !(Finder() && Finder()(object)) && !DrawsOfOwn(object, *point)) {
        const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        // When the middle is on the screen its verdict replaces the first one, good or bad;
        // otherwise the first reason stands.
        if (const std::optional<Vector2> centre = DrawnCentre(object); centre && screen.Contains(*centre))
            why = WhyUnseenAt(object, *centre, forTouch);
    }
    return why;
}

bool InputScript::DrawsOfOwn(const SceneObject& object, Vector2 point)
{
    const Transform& own = object.GetTransform();
    // Rounds down to the pixel that holds the point: (10.7, 3.2) asks for the draws at pixel (10,
    // 3). WhyUnseenAt does the same, so both judge the same pixel.
    for (const RenderSystem::PixelDraw& draw :
         RenderSystem::DrawsAt(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)))) {
        const SceneObject* drawer = SceneObjectWithId(draw.owner);
        if (drawer && (drawer == &object || drawer->GetTransform().IsChildOf(own)))
            return true;
    }
    return false;
}

// Relies on DrawsAt listing draws in the order they were made, later ones on top. The tests run
// from not drawn, through faded, to covered, and the first that applies gives the reason.
std::string InputScript::WhyUnseenAt(const SceneObject& object, Vector2 point, bool forTouch)
{
    const int x = static_cast<int>(std::floor(point.x)), y = static_cast<int>(std::floor(point.y));
    const std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    const std::vector<RenderSystem::PixelDraw> draws = RenderSystem::DrawsAt(x, y);
    // Its own draws are those of the object and of everything under it (a button's label).
    const Transform& own = object.GetTransform();
    auto isOwn = [&](int64_t id) {
        const SceneObject* drawer = SceneObjectWithId(id);
        return drawer && (drawer == &object || drawer->GetTransform().IsChildOf(own));
    };
    // The size stands for "no draw of its own". Otherwise this becomes the index of the object's
    // topmost draw, while alpha keeps the strongest of them, so a clear button with a solid label
    // still counts as visible.
    size_t last = draws.size();
    float alpha = 0;
    for (size_t i = 0; i < draws.size(); ++i)
        if (isOwn(draws[i].owner)) {
            last = i;
            alpha = std::max(alpha, draws[i].alpha);
        }
    if (last == draws.size())
        return "'" + object.Name() + "' is not drawn" + at;
    if (alpha < MinSeenAlpha)
        return "'" + object.Name() + "' is faded to nothing" + at;
    // In doubt a draw stops the touch: when its owner is gone, or when no catcher is set.
    auto stopsTouches = [](int64_t id) {
        const SceneObject* drawer = SceneObjectWithId(id);
        return !drawer || !Catcher() || Catcher()(*drawer);
    };
    // Only draws above the object's topmost one can cover it. With background, button, label,
    // panel and the button asked about, last is 2 (the label), so just the panel is tested, and it
    // covers if it is opaque.
    for (size_t i = last + 1; i < draws.size(); ++i)
        if (draws[i].opaque && !isOwn(draws[i].owner) && (!forTouch || stopsTouches(draws[i].owner)))
            return "'" + object.Name() + "' is covered by '" + NameOfId(draws[i].owner) + "'" + at;
    return {};
}

// Replaces the one hook that all scripts share; an empty function brings back the rule that every
// drawing stops a touch.
void InputScript::SetTouchCatcher(TouchCatcher catcher) { Catcher() = std::move(catcher); }

void InputScript::SetScreenPointFinder(ScreenPointFinder finder) { Finder() = std::move(finder); }

// The finder is asked first and the camera is the fallback for objects it does not place. The
// screen test applies to both answers, so a point that is returned lies within the screen rect.
std::optional<Vector2> InputScript::ScreenPointOf(const SceneObject& object)
{
    std::optional<Vector2> point = Finder() ? Finder()(object) : std::nullopt;
    if (!point)
        point = ProjectedPoint(object);
    const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    if (!point || !screen.Contains(*point))
        return std::nullopt;
    return point;
}

// Always returns a script, even when lines were skipped, so a caller learns of bad lines from the
// log alone. Parsing needs no scene: object names are looked up when the steps play.
std::shared_ptr<InputScript> InputScript::Parse(std::string_view text, const std::string& source)
{
    auto script = std::make_shared<InputScript>();
    script->m_source = source;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    // The "repeat" steps whose "end" has not come yet.
    std::vector<size_t> open;
    while (std::getline(lines, line)) {
        // Counts blank and comment lines too, so the number matches the line in the text.
        ++number;
        // Cuts at the first '#' wherever it stands, so typed text cannot contain one. What is left
        // also becomes the step's text in messages.
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        Step step;
        step.line = number;
        step.written = Trimmed(line);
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
        // The rest of the line without leading blanks; it stays empty when nothing follows the
        // verb.
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (step.verb == "end") {
            if (!Trimmed(rest).empty()) {
                fail("'end' takes nothing after it");
                continue;
            }
            if (open.empty()) {
                fail("'end' without a 'repeat' before it");
                continue;
            }
            // Links the innermost open block, which is what lets blocks nest. The size of the list
            // is the index this "end" is about to get: a "repeat" at 2 with two steps inside gets
            // partner 5, and the "end" at 5 gets partner 2.
            step.partner = open.back();
            script->m_steps[open.back()].partner = script->m_steps.size();
            open.pop_back();
            script->m_steps.push_back(std::move(step));
            continue;
        }
        // "tap" has two forms, told apart by the '@': "tap @Start" is read here, "tap 10 20" goes
        // on to the number check below.
        if (step.verb == "waitfor" || step.verb == "waitgone" || step.verb == "repeat" || step.verb == "see" ||
            step.verb == "unseen" || (step.verb == "tap" && rest.starts_with('@'))) {
            std::string why;
            ParseNamed(step.verb, rest, step.text, step.numbers, why);
            if (!why.empty()) {
                fail(why);
                continue;
            }
            if (step.verb == "repeat")
                open.push_back(script->m_steps.size());
            script->m_steps.push_back(std::move(step));
            continue;
        }
        if (form->takesName) {
            step.text = Trimmed(rest);
            if (step.verb == "scene" && step.text.empty()) {
                fail("'scene' needs a scene name");
                continue;
            }
            // Key names are checked here so that Play can dereference the result of
            // KeyCodeFromName without a test.
            if (step.verb != "type" && step.verb != "scene" && !KeyCodeFromName(step.text)) {
                fail("unknown key '" + step.text + "'");
                continue;
            }
            script->m_steps.push_back(std::move(step));
            continue;
        }
        std::istringstream values(rest);
        std::string word;
        bool ok = true;
        while (values >> word) {
            float v = 0;
            if (!ParseNumber(word, v)) {
                ok = false;
                break;
            }
            step.numbers.push_back(v);
        }
        // Extra words are refused as well as missing ones: "tap 5 6 1" fits its 2 numbers plus 1
        // optional, while "quit 1" fails. The checks below index into the numbers and rely on
        // this.
        if (!ok || step.numbers.size() < form->numbers || step.numbers.size() > form->numbers + form->optional) {
            fail("'" + step.verb + "' needs " + std::to_string(form->numbers) + " numbers");
            continue;
        }
        if (step.verb == "wait" && (step.numbers[0] < 0 || step.numbers[0] != std::floor(step.numbers[0]) ||
                                    step.numbers[0] > MaxWaitforFrames)) {
            fail("'wait' needs a whole number of frames from 0");
            continue;
        }
        // Advance divides by the number of moves. A value of at least 1 is still at least 1 after
        // Play casts it to int.
        if (step.verb == "drag" && step.numbers[4] < 1) {
            fail("a drag needs at least one move");
            continue;
        }
        script->m_steps.push_back(std::move(step));
    }
    // A block never closed is reported and its "repeat" dropped; the steps inside play once.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        // Taken from the last open "repeat" to the first, so an erase never shifts an index still
        // waiting in the list.
        const size_t dropped = *it;
        Debug::LogError(source + ":" + std::to_string(script->m_steps[dropped].line) +
                        ": 'repeat' without its 'end'; line skipped");
        script->m_steps.erase(script->m_steps.begin() + static_cast<std::ptrdiff_t>(dropped));
        // Steps behind the gap move down by one, so links pointing past it must follow. Dropping
        // step 1 moves a closed block at 3 and 5 to 2 and 4, and its partners 5 and 3 become 4 and
        // 2.
        for (Step& later : script->m_steps)
            if ((later.verb == "repeat" || later.verb == "end") && later.partner > dropped)
                --later.partner;
    }
    return script;
}

// m_next has already passed a "wait" or "drag" under way, hence the step back by one. A step that
// is asked again, such as "waitfor", has had m_next put back and is named directly.
std::string InputScript::Pending() const
{
    if (Failed() || IsFinished())
        return {};
    // A wait or a drag under way belongs to the step before the next one.
    size_t index = (m_wait > 0 || m_drag.active) && m_next > 0 ? m_next - 1 : m_next;
    if (index >= m_steps.size())
        return {};
    return m_source + ":" + std::to_string(m_steps[index].line) + ": " + m_steps[index].written;
}

// Setting m_failure is what stops the script, as Failed tests whether it is empty. IsFinished
// stays false after a failure, so a loop that plays until the end must test Failed too.
void InputScript::Fail(const Step& step, const std::string& why)
{
    m_failure = m_source + ":" + std::to_string(step.line) + ": " + step.written + ": " + why;
    Debug::LogError("Script failed at " + m_failure);
}

// A drag or a wait takes the whole call, so the blocks' objects are not checked until it is over.
// Otherwise steps play one after another into the same coming frame until one ends it.
void InputScript::Advance()
{
    if (Failed())
        return;
    if (m_drag.active) {
        // One drag event a frame: down, the moves, then up.
        if (m_drag.done == 0) {
            InputDriver::TouchDown(0, m_drag.from);
        } else if (m_drag.done <= m_drag.steps) {
            // The fraction of the way: with 4 moves it is 0.25, 0.5, 0.75 and then exactly 1, so
            // the last move lands on the target before the finger lifts. The whole drag takes 6
            // frames, one down, 4 moves and one up.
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
    while (m_next < m_steps.size() && !Failed()) {
        // Checked before each step, and again after leaving a block, since an outer block may be
        // finished too or the next step may be past the end of the script.
        if (LeaveFinishedBlock())
            continue;
        // Moved on before the step plays, so that Play can overwrite m_next to jump and can find
        // its own index as m_next - 1.
        const Step& step = m_steps[m_next++];
        const Outcome outcome = Play(step);
        if (outcome == Outcome::Retry)
            --m_next; // asked again next frame
        if (outcome != Outcome::Continue)
            return;
    }
}

// Goes from the outermost block inwards. If the outer object exists, resize(0) drops both blocks
// of a nested pair; if only the inner one does, resize(1) keeps the outer block and its rounds.
bool InputScript::LeaveFinishedBlock()
{
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        const Step& repeat = m_steps[m_blocks[i].repeat];
        if (!FindNamed(repeat.text))
            continue;
        m_next = repeat.partner + 1;
        m_blocks.resize(i);
        // The step left behind may be a "waitfor" halfway through its count, which the next one
        // must not inherit.
        m_waited = 0;
        return true;
    }
    return false;
}

InputScript::Outcome InputScript::Play(const Step& s)
{
    const auto& n = s.numbers;
    // A block is entered here and nowhere else, so reaching an "end" means that its own block is
    // the last in m_blocks.
    if (s.verb == "repeat") {
        // Already there: the block is skipped (the check before this step saw blocks under way only).
        if (FindNamed(s.text))
            m_next = s.partner + 1;
        else
            m_blocks.push_back({m_next - 1, 0});
        return Outcome::Continue;
    }
    if (s.verb == "end") {
        Block& block = m_blocks.back();
        const Step& repeat = m_steps[block.repeat];
        // The count includes the round just played: with a limit of 3 the third arrival here
        // fails. The object was looked for just before this step, so one that exists by now has
        // already ended the block.
        if (++block.rounds >= static_cast<int>(repeat.numbers[0])) {
            Fail(repeat,
                 "no active object named '" + repeat.text + "' after " + std::to_string(block.rounds) + " rounds");
            return Outcome::EndFrame;
        }
        // Goes to the first step inside, not to the "repeat" itself, which would push a second
        // entry for the same block.
        m_next = block.repeat + 1;
        // A round ends its frame, so a block of steps that do not wait cannot spin within one.
        return Outcome::EndFrame;
    }
    if (s.verb == "scene") {
        const Scene* active = SceneManager::GetActiveScene();
        return active && active->Name() == s.text ? Outcome::Continue : Outcome::Retry;
    }
    if (s.verb == "waitfor" || s.verb == "waitgone") {
        const bool wantsOne = s.verb == "waitfor";
        // Tested before the limit, so a change that comes in the last allowed frame still counts.
        // With N = 2 the test runs in three frames, m_waited being 0, 1 and 2, and the third
        // fails; with N = 0 it runs once.
        if ((FindNamed(s.text) != nullptr) == wantsOne) {
            m_waited = 0;
            return Outcome::Continue;
        }
        if (m_waited >= static_cast<int>(n[0])) {
            Fail(s, (wantsOne ? "no active object named '" : "an active object is still named '") + s.text +
                        "' after " + std::to_string(m_waited) + " frames");
            return Outcome::EndFrame;
        }
        ++m_waited;
        return Outcome::Retry;
    }
    if (s.verb == "wait") {
        // "wait 0" goes straight on; "wait N" ends this frame's steps and holds the next N - 1 more.
        if (n[0] < 1)
            return Outcome::Continue;
        // One less, because ending this frame already counts: "wait 3" stores 2, the next two
        // calls of Advance use them up, and the following step plays in the third.
        m_wait = static_cast<int>(n[0]) - 1;
        return Outcome::EndFrame;
    }
    if ((s.verb == "tap" && !s.text.empty()) || s.verb == "see" || s.verb == "unseen") {
        // The first alternative that is active and seen, and of the objects sharing its name the
        // first seen (a burst of bubbles, one over another); else why the first active one is not.
        const SceneObject* target = nullptr;
        std::string why;
        bool seen = false;
        for (const std::string& name : Alternatives(s.text)) {
            for (const SceneObject* found : AllNamed(name)) {
                std::string unseen = WhyUnseen(*found, s.verb == "tap");
                // The first active object is kept with its reason until a seen one replaces it, so
                // a failure reports on the first, not on the last one tried.
                if (!target || unseen.empty()) {
                    target = found;
                    why = std::move(unseen);
                }
                if (why.empty()) {
                    seen = true;
                    break;
                }
            }
            if (seen)
                break;
        }
        // Comes before the test for a missing target, because "unseen" passes when no object of
        // that name exists.
        if (s.verb == "unseen") {
            if (seen)
                Fail(s, "'" + target->Name() + "' is seen at its centre");
            return seen ? Outcome::EndFrame : Outcome::Continue;
        }
        if (!target) {
            Fail(s, "no active object named '" + s.text + "'");
            return Outcome::EndFrame;
        }
        if (!seen) {
            Fail(s, why);
            return Outcome::EndFrame;
        }
        if (s.verb == "see")
            return Outcome::Continue;
        // The point exists here: WhyUnseen found nothing against the target, and it does so only
        // after ScreenPointOf gave a point.
        InputDriver::Tap(*ScreenPointOf(*target), 0);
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
        // Injects the finger down in this same frame. The drag is active by now, so the call
        // returns from the drag branch and never re-enters the step loop.
        Advance();
        return Outcome::EndFrame;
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
        // The move goes first so that the press happens at the new place. Down and up are injected
        // together, and the input side spreads them over two frames.
        InputDriver::MouseMove({n[0], n[1]});
        InputDriver::MouseDown(0);
        InputDriver::MouseUp(0);
    } else if (s.verb == "quit") {
        Application::Quit();
    }
    // Steps that only inject events end here, so several in a row reach the same frame; a "wait"
    // between them sets them apart.
    return Outcome::Continue;
}

} // namespace Engine
