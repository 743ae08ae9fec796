#pragma once

// Small pieces of the utility kit: shader switching, grid settings from a record, the native toast,
// a wait on unscaled time, and a component that spins its object.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

#include <string>

namespace Engine {
class MeshRenderer;
}

namespace Quorvane {

enum class QzShaderType : int32_t { Transparent_Non = 0, Transparent_Half = 1, Transparent_All = 2 };

class QzShader {
public:
    static constexpr const char* MainTexture = "_MainTex";
    // Gives the renderer's shared material the shader of the kind; nothing for a missing renderer
    // or an unknown kind.
    static void Set(Engine::MeshRenderer* renderer, QzShaderType type);
};

struct GridInfo {
    Engine::RectOffset padding;
    Engine::Vector2 cellSize;
    Engine::Vector2 spacing;
};

class QzGridExtensions {
public:
    static void SetInfo(Engine::GridLayoutGroup& grid, const GridInfo& info);
};

class QzLog : public Engine::Component {
public:
    // A long native toast; the duration is not used.
    static void ShowPopMsg(const std::string& message, float duration);
};

// A wait that ends once unscaled time reaches its end; Reset ends it at once.
class QzWait : public Engine::CustomYieldInstruction {
public:
    explicit QzWait(float seconds);
    bool KeepWaiting() override { return MoveNext(); }
    bool MoveNext() const;
    bool Current() const { return MoveNext(); }
    void Reset() { m_end = 0; }

private:
    float m_end;
};

// Turns its object in its own space every frame by `speed` degrees per second, about the axes
// chosen; with all three chosen it turns about z only.
class QzRotate : public Engine::Component {
public:
    void Update() override;

    float speed = 2;
    bool m_Rotate_X = false;
    bool m_Rotate_Y = false;
    bool m_Rotate_Z = false;
};

} // namespace Quorvane
