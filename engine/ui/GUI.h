#pragma once

// The immediate-mode overlay: components draw debug panels from OnGUI with calls such as
// GUI::Label and GUI::DrawTexture. Every frame the engine runs each active component's OnGUI
// once (after cameras with targets render) and records the calls; tests read the last frame's
// commands, and screen captures draw them over everything. Coordinates are pixels from the top
// left of the screen, y down. GUI::Button reports a click when the pointer pressed and released
// inside its rect; windows call their function at once, with their contents placed inside.

#include "engine/core/Math.h"
#include "engine/render/Font.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture;
struct RectOffset;

struct GUIContent {
    std::string text;
    std::shared_ptr<Texture> image;
    std::string tooltip;
    GUIContent() = default;
    GUIContent(std::string t) : text(std::move(t)) {}
};

struct GUIStyleState {
    Color textColor = Color::White();
    std::shared_ptr<Texture> background;
};

class GUIStyle {
public:
    GUIStyle() = default;
    GUIStyle(const GUIStyle&) = default;
    GUIStyle& operator=(const GUIStyle&) = default;

    std::string name;
    GUIStyleState normal;
    // 0 uses the default size.
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    std::shared_ptr<Font> font;

    int EffectiveFontSize() const { return fontSize > 0 ? fontSize : 13; }
    // The size the content needs, padding included.
    Vector2 CalcSize(const GUIContent& content) const;
    float CalcHeight(const GUIContent& content, float width) const;
};

struct GUISkin {
    GUIStyle box, label, button, window, textField, toggle;
    std::shared_ptr<Font> font;
    GUISkin();
};

struct GUICommand {
    enum class Kind { Label, Box, Button, Texture, Window, TextField, Toggle };
    Kind kind = Kind::Label;
    // Screen pixels from the top left, windows' offsets applied.
    Rect rect;
    std::string text;
    std::shared_ptr<Texture> texture;
    Color color = Color::White();
    GUIStyle style;
    int depth = 0;
    int windowId = -1;
};

namespace GUI {
Color GetColor();
void SetColor(Color color);
Color GetBackgroundColor();
void SetBackgroundColor(Color color);
Color GetContentColor();
void SetContentColor(Color color);
int GetDepth();
void SetDepth(int depth);
bool GetEnabled();
void SetEnabled(bool enabled);
GUISkin& Skin();

void Label(Rect rect, const std::string& text);
void Label(Rect rect, const std::string& text, const GUIStyle& style);
void Box(Rect rect, const std::string& text);
void Box(Rect rect, const std::string& text, const GUIStyle& style);
bool Button(Rect rect, const std::string& text);
bool Button(Rect rect, const std::string& text, const GUIStyle& style);
void DrawTexture(Rect rect, const std::shared_ptr<Texture>& texture);
std::string TextField(Rect rect, const std::string& text);
bool Toggle(Rect rect, bool value, const std::string& text);
// Draws a window and runs `contents(id)` inside it; returns its rect, moved if dragged.
Rect Window(int id, Rect rect, const std::function<void(int)>& contents, const std::string& title);
// Inside a window: dragging in `area` (window coordinates) moves the window.
void DragWindow(Rect area);
void DragWindow();

// The commands of the last finished pass, in drawing order.
const std::vector<GUICommand>& Commands();
// Runs one pass now (the render pass does it every frame).
void RunPass();
} // namespace GUI

} // namespace Engine
