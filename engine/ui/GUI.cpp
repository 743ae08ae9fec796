/*
 * Records the calls made from OnGUI as commands and later turns them into screen-space batches.
 * RunPass notes the mouse press, runs the drawers, and then publishes the recording as the last
 * finished pass; the overlay source and Commands() read only that published list. Controls find
 * their result while they are being recorded, by comparing the press point and the pointer with
 * their own rect. One shared state holds the colors, the skin, the window offset and the drags, so
 * drawing calls depend on the order in which they are made.
 */
#include "engine/ui/GUI.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

// Kept by window id from pass to pass, since a drag spans many passes while the window itself is
// declared anew in each one.
struct WindowState {
    Rect rect;
    bool dragging = false;
};

struct State {
    Color color = Color::White();
    Color backgroundColor = Color::White();
    Color contentColor = Color::White();
    int depth = 0;
    bool enabled = true;
    GUISkin skin;
    // The list being filled by the current pass; it replaces `last` only when the pass is over.
    std::vector<GUICommand> recording;
    std::vector<GUICommand> last;
    // Offset of the window being drawn, and its id.
    Vector2 offset;
    // -1 means that no window is being drawn.
    int window = -1;
    std::map<int, WindowState> windows;
    // Where the button went down, in GUI coordinates. DragWindow moves it along with the pointer
    // during a drag.
    Vector2 pressAt;
    bool pressed = false;
};

State& S()
{
    // Built on the first call, which also builds the skin and so asks for the built-in font.
    static State state;
    return state;
}

// The pointer in GUI coordinates (top left origin).
Vector2 Pointer()
{
    // The mouse has y up from the bottom: on a screen 1080 high, a mouse y of 1000 becomes 80
    // here.
    Vector3 m = Input::MousePosition();
    return {m.x, static_cast<float>(Screen::Height()) - m.y};
}

// Edges count as inside, so two rects that touch both contain a point on their shared edge.
bool Contains(Rect r, Vector2 p) { return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax(); }

// Appends a command and returns a reference into the recording. The next Record may move the
// storage, so callers finish with the reference before they record anything else.
GUICommand& Record(GUICommand::Kind kind, Rect rect, const std::string& text, const GUIStyle& style)
{
    State& s = S();
    GUICommand c;
    c.kind = kind;
    // Window contents are stored in screen coordinates: x = 5 in a window at x = 100 is recorded
    // as 105. Hit tests therefore use the command's rect, not the caller's.
    c.rect = {rect.x + s.offset.x, rect.y + s.offset.y, rect.width, rect.height};
    c.text = text;
    c.style = style;
    c.color = s.color * s.contentColor;
    c.depth = s.depth;
    c.windowId = s.window;
    s.recording.push_back(std::move(c));
    return s.recording.back();
}

// Rect in GUI pixels to screen pixels (y up).
Rect ToScreen(Rect r, float screenHeight) { return {r.x, screenHeight - r.y - r.height, r.width, r.height}; }

void DrawText(DrawBatch& batch, const GUICommand& c, float screenHeight)
{
    if (c.text.empty())
        return;
    TextSettings settings;
    settings.fontSize = c.style.EffectiveFontSize();
    settings.alignment = c.style.alignment;
    settings.richText = c.style.richText;
    settings.horizontalOverflow = c.style.wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    // Padding is taken off while y still points down, so the top padding is added to y. With a
    // screen height of 1080, y 10, height 30 and 3 of padding above and below, the inner rect has
    // y 13 and height 24, and ToScreen puts its bottom at 1080 - 13 - 24 = 1043.
    Rect inner{c.rect.x + static_cast<float>(c.style.paddingLeft), c.rect.y + static_cast<float>(c.style.paddingTop),
               c.rect.width - static_cast<float>(c.style.paddingLeft + c.style.paddingRight),
               c.rect.height - static_cast<float>(c.style.paddingTop + c.style.paddingBottom)};
    settings.font = c.style.font.get();
    Color color = c.style.normal.textColor * c.color;
    TextMesh mesh = TextLayout::Build(c.text, settings, ToScreen(inner, screenHeight));
    // A batch has one texture, here the glyph page, so text can't share the batch of its
    // background.
    batch.texture = mesh.page;
    for (const PlacedGlyph& g : mesh.glyphs)
        if (g.hasInk)
            batch.AddQuad({g.quad.XMin(), g.quad.YMin(), 0}, {g.quad.XMax(), g.quad.YMin(), 0},
                          {g.quad.XMax(), g.quad.YMax(), 0}, {g.quad.XMin(), g.quad.YMax(), 0}, g.uv, color);
}

void DrawOverlay(DrawList& list, Vector2 size)
{
    // Sorts a copy, so Commands() keeps the order of the calls. The sort is stable: depths 0, 5, 0
    // are drawn as 5, 0, 0, with the two zeros still in call order and the later one on top.
    auto commands = S().last;
    // Higher depths are further back.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const GUICommand& a, const GUICommand& b) { return a.depth > b.depth; });
    for (const GUICommand& c : commands) {
        Rect r = ToScreen(c.rect, size.y);
        Vector3 bl(r.XMin(), r.YMin(), 0), br(r.XMax(), r.YMin(), 0), tr(r.XMax(), r.YMax(), 0),
            tl(r.XMin(), r.YMax(), 0);
        // Labels and toggles get no backing quad, only their text.
        if (c.kind == GUICommand::Kind::Box || c.kind == GUICommand::Kind::Button ||
            c.kind == GUICommand::Kind::Window || c.kind == GUICommand::Kind::TextField) {
            DrawBatch& back = list.Add();
            back.screenSpace = true;
            back.depthTest = false;
            back.texture = c.style.normal.background.get();
            // Without a background texture the panel is dark grey and takes only the alpha of the
            // command's color: an alpha of 0.5 gives 0.3.
            Color shade = c.style.normal.background ? c.color : Color(0.1f, 0.1f, 0.1f, 0.6f * c.color.a);
            back.AddQuad(bl, br, tr, tl, {0, 0, 1, 1}, shade);
        }
        if (c.kind == GUICommand::Kind::Texture && c.texture) {
            DrawBatch& image = list.Add();
            image.screenSpace = true;
            image.depthTest = false;
            image.texture = c.texture.get();
            image.AddQuad(bl, br, tr, tl, {0, 0, 1, 1}, c.color);
        }
        // Added after the background or image of the same command, so that the text is drawn over
        // it.
        DrawBatch& text = list.Add();
        text.screenSpace = true;
        text.depthTest = false;
        DrawText(text, c, size.y);
    }
}

// Hooks the pass, the overlay and the reset into the renderer during static initialization. A
// reset replaces the whole state, so skin edits, colors, window places and recorded commands all
// go back to their defaults.
const bool s_registered = [] {
    RenderSystem::AddFramePass(&GUI::RunPass);
    RenderSystem::AddOverlaySource(100, &DrawOverlay);
    RenderSystem::AddResetHandler([] { S() = State(); });
    return true;
}();

} // namespace

// Only the label style wraps, so among these defaults it is the one whose CalcHeight depends on
// the width.
GUISkin::GUISkin()
{
    box.name = "box";
    box.alignment = TextAnchor::UpperCenter;
    box.paddingLeft = box.paddingRight = box.paddingTop = box.paddingBottom = 4;
    label.name = "label";
    label.paddingLeft = label.paddingRight = 2;
    label.paddingTop = label.paddingBottom = 3;
    label.wordWrap = true;
    button.name = "button";
    button.alignment = TextAnchor::MiddleCenter;
    button.paddingLeft = button.paddingRight = 6;
    button.paddingTop = button.paddingBottom = 3;
    window.name = "window";
    window.alignment = TextAnchor::UpperCenter;
    window.paddingLeft = window.paddingRight = window.paddingBottom = 8;
    window.paddingTop = 18;
    textField.name = "textfield";
    textField.paddingLeft = textField.paddingRight = textField.paddingTop = textField.paddingBottom = 3;
    toggle.name = "toggle";
    toggle.paddingLeft = 15;
    font = Font::Builtin();
}

Vector2 GUIStyle::CalcSize(const GUIContent& content) const
{
    TextSettings settings;
    settings.fontSize = EffectiveFontSize();
    settings.richText = richText;
    settings.font = font.get();
    float w = TextLayout::PreferredWidth(content.text, settings);
    // Empty text is measured as a space, so it still gets the height of a line.
    float h = TextLayout::PreferredHeight(content.text.empty() ? " " : content.text, settings);
    return {w + static_cast<float>(paddingLeft + paddingRight), h + static_cast<float>(paddingTop + paddingBottom)};
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const
{
    TextSettings settings;
    settings.fontSize = EffectiveFontSize();
    settings.richText = richText;
    settings.font = font.get();
    settings.horizontalOverflow = wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    // The same width that DrawText leaves for the text: 200 with 2 of padding on each side gives
    // 196, so measured and drawn lines break alike.
    float inner = width - static_cast<float>(paddingLeft + paddingRight);
    return TextLayout::PreferredHeight(content.text.empty() ? " " : content.text, settings, inner) +
           static_cast<float>(paddingTop + paddingBottom);
}

namespace GUI {

// The colors, depth and enabled flag stay until they are set again; RunPass doesn't restore them.
// A component that changes one for its own drawing should put it back, or the drawers after it
// inherit the value.
Color GetColor() { return S().color; }
void SetColor(Color color) { S().color = color; }
Color GetBackgroundColor() { return S().backgroundColor; }
void SetBackgroundColor(Color color) { S().backgroundColor = color; }
Color GetContentColor() { return S().contentColor; }
void SetContentColor(Color color) { S().contentColor = color; }
int GetDepth() { return S().depth; }
void SetDepth(int depth) { S().depth = depth; }
bool GetEnabled() { return S().enabled; }
void SetEnabled(bool enabled) { S().enabled = enabled; }
GUISkin& Skin() { return S().skin; }

void Label(Rect rect, const std::string& text) { Label(rect, text, Skin().label); }
void Label(Rect rect, const std::string& text, const GUIStyle& style)
{
    Record(GUICommand::Kind::Label, rect, text, style);
}
void Box(Rect rect, const std::string& text) { Box(rect, text, Skin().box); }
void Box(Rect rect, const std::string& text, const GUIStyle& style)
{
    Record(GUICommand::Kind::Box, rect, text, style);
}
bool Button(Rect rect, const std::string& text) { return Button(rect, text, Skin().button); }

bool Button(Rect rect, const std::string& text, const GUIStyle& style)
{
    // Recorded before the enabled test, so a disabled button is still drawn.
    GUICommand& c = Record(GUICommand::Kind::Button, rect, text, style);
    State& s = S();
    if (!s.enabled)
        return false;
    // True only in the pass that sees the release. Testing the press point too rejects a press
    // that began elsewhere: for a rect from x 40 to 140, a press at 20 released at 60 is no click.
    return Input::GetMouseButtonUp(0) && s.pressed && Contains(c.rect, s.pressAt) && Contains(c.rect, Pointer());
}

void DrawTexture(Rect rect, const std::shared_ptr<Texture>& texture)
{
    GUICommand& c = Record(GUICommand::Kind::Texture, rect, {}, GUIStyle());
    c.texture = texture;
    // Replaces the color set by Record, so images are tinted by the GUI color alone and not by the
    // content color.
    c.color = S().color;
}

std::string TextField(Rect rect, const std::string& text)
{
    Record(GUICommand::Kind::TextField, rect, text, Skin().textField);
    return text;
}

bool Toggle(Rect rect, bool value, const std::string& text)
{
    // The mark shows the value passed in. After a click the caller must store the returned value
    // and pass it next time for the mark to change.
    GUICommand& c = Record(GUICommand::Kind::Toggle, rect, (value ? "[x] " : "[ ] ") + text, Skin().toggle);
    State& s = S();
    if (s.enabled && Input::GetMouseButtonUp(0) && s.pressed && Contains(c.rect, s.pressAt) &&
        Contains(c.rect, Pointer()))
        return !value;
    return value;
}

Rect Window(int id, Rect rect, const std::function<void(int)>& contents, const std::string& title)
{
    State& s = S();
    // A map reference stays valid when other windows are inserted, so contents may open windows of
    // their own while `w` is in use.
    auto& w = s.windows[id];
    // A window being dragged keeps the place the drag gave it.
    if (w.dragging)
        rect = w.rect;
    w.rect = rect;
    // Record tags the command with the enclosing window, so the frame's own id is set afterwards.
    Record(GUICommand::Kind::Window, rect, title, Skin().window).windowId = id;
    Vector2 savedOffset = s.offset;
    int savedWindow = s.window;
    // Offsets add up for nested windows. The origin is the window's corner, without the padding of
    // the window style.
    s.offset = {savedOffset.x + rect.x, savedOffset.y + rect.y};
    s.window = id;
    if (contents) {
        // An exception from the contents must not skip the two restoring lines below, or
        // everything drawn afterwards would be shifted and tagged as part of this window.
        try {
            contents(id);
        } catch (...) {
            Debug::LogError("GUI.Window " + std::to_string(id) + ": " + Debug::DescribeCurrentException());
        }
    }
    s.offset = savedOffset;
    s.window = savedWindow;
    // The contents may have called DragWindow, so this can differ from the rect just recorded; the
    // frame is drawn at the new place from the next pass. Callers keep the result and pass it in
    // again, because once the drag is over their rect counts.
    return w.rect;
}

void DragWindow() { DragWindow({0, 0, 10000, 10000}); }

void DragWindow(Rect area)
{
    State& s = S();
    if (s.window < 0)
        return;
    WindowState& w = s.windows[s.window];
    // The area is cut to the window's size, so the 10000 by 10000 default means the whole window
    // when it starts at the corner.
    Rect screenArea{area.x + s.offset.x, area.y + s.offset.y, std::min(area.width, w.rect.width),
                    std::min(area.height, w.rect.height)};
    Vector2 pointer = Pointer();
    if (Input::GetMouseButtonDown(0) && Contains(screenArea, pointer))
        w.dragging = true;
    if (w.dragging && Input::GetMouseButton(0)) {
        // The press point is moved up to the pointer after each step, so delta is the movement
        // since the last pass: a press at x 100 followed by 110 and 115 moves the window by 10,
        // then 5.
        Vector2 delta = pointer - s.pressAt;
        w.rect = {w.rect.x + delta.x, w.rect.y + delta.y, w.rect.width, w.rect.height};
        s.pressAt = pointer;
    }
    if (!Input::GetMouseButton(0))
        w.dragging = false;
}

const std::vector<GUICommand>& Commands() { return S().last; }

void RunPass()
{
    State& s = S();
    // Done before the drawers run, so that controls and windows see a press in the same pass.
    if (Input::GetMouseButtonDown(0)) {
        s.pressed = true;
        s.pressAt = Pointer();
    }
    s.recording.clear();
    s.offset = {};
    s.window = -1;
    // Only types that may override OnGUI are walked, in scene and hierarchy order.
    std::vector<Ref<Component>> drawers;
    // Weak references are gathered first, because an OnGUI call may destroy or disable components
    // that are still to come; each one is checked again just before its call.
    for (Component* c : Component::GUIDrawers().Ordered())
        drawers.emplace_back(c);
    for (auto& ref : drawers)
        if (Component* c = ref.Get(); c && !c->IsDestroying() && c->IsActiveAndEnabled())
            c->SafeCall("OnGUI", [&] { c->OnGUI(); });
    // Published only after the last drawer, so Commands() called inside OnGUI still gives the
    // previous pass.
    s.last = std::move(s.recording);
    s.recording.clear();
    // The press must outlive the pass of the release, where Button and Toggle test it. It is
    // dropped in the first pass with the button neither held nor just released.
    if (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0))
        s.pressed = false;
}

} // namespace GUI

} // namespace Engine
