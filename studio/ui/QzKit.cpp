/*
 * Applies small display settings to objects handed in, shows the native toast, and times waits and
 * spins by the engine's clocks. The wait compares unscaled time with a fixed end, while the spin
 * uses scaled frame time and so follows the game's speed.
 */
#include "studio/ui/QzKit.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/native/AndroidBridge.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<QzRotate, Engine::Component> s_rotate("QzRotate", [](Engine::TypeBuilder<QzRotate>& t) {
    t.Field("speed", &QzRotate::speed)
        .Field("m_Rotate_X", &QzRotate::m_Rotate_X)
        .Field("m_Rotate_Y", &QzRotate::m_Rotate_Y)
        .Field("m_Rotate_Z", &QzRotate::m_Rotate_Z);
});
const Engine::TypeRegistrar<QzLog, Engine::Component> s_log("QzLog");

// Null for a value outside the enum, which Set takes as a sign to leave the material alone.
const char* ShaderName(QzShaderType type)
{
    switch (type) {
    case QzShaderType::Transparent_Non:
        return "CUSTOM/Toon/Transparent";
    case QzShaderType::Transparent_Half:
        return "CUSTOM/Toon/Transparent (Queue Deferred)";
    case QzShaderType::Transparent_All:
        return "CUSTOM/Toon/Transparent_Cutout";
    }
    return nullptr;
}

} // namespace

void QzShader::Set(Engine::MeshRenderer* renderer, QzShaderType type)
{
    const char* name = ShaderName(type);
    if (!renderer || !name || !renderer->SharedMaterial())
        return;
    // The material is shared, so every renderer using it changes its look, not just this one.
    renderer->SharedMaterial()->SetShader(Engine::Shader::Find(name));
}

void QzGridExtensions::SetInfo(Engine::GridLayoutGroup& grid, const GridInfo& info)
{
    grid.SetPadding(info.padding);
    grid.SetCellSize(info.cellSize);
    grid.SetSpacing(info.spacing);
}

void QzLog::ShowPopMsg(const std::string& message, float /*duration*/)
{
    Platform::Native::AndroidBridge::ShowToast(message, true);
}

// The end is fixed at construction, not at the first check: built at 10 s with 2.5, it waits until
// 12.5 s.
QzWait::QzWait(float seconds) : m_end(Engine::Time::UnscaledTime() + seconds) {}

bool QzWait::MoveNext() const { return Engine::Time::UnscaledTime() < m_end; }

void QzRotate::Update()
{
    const float d = speed * Engine::Time::DeltaTime();
    Engine::Transform& transform = GetTransform();
    if (m_Rotate_X && m_Rotate_Y && m_Rotate_Z) {
        // At speed 90 and a frame of 0.02 s this is 1.8 degrees.
        transform.Rotate(Engine::Vector3(0, 0, d));
        return;
    }
    if (m_Rotate_X)
        transform.Rotate(Engine::Vector3(d, 0, 0));
    // With two axes chosen the turns are applied one after the other, so their order affects the
    // result.
    if (m_Rotate_Y)
        transform.Rotate(Engine::Vector3(0, d, 0));
    if (m_Rotate_Z)
        transform.Rotate(Engine::Vector3(0, 0, d));
}

} // namespace Quorvane
