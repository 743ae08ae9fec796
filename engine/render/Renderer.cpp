/*
 * Manages a renderer's material slots and tests whether its bounds are in view. m_instanced runs
 * beside m_materials and marks the slots that already hold the renderer's own material, so the
 * getters copy a shared one once and return the same copy afterwards. Setting shared materials
 * clears the marks.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
std::shared_ptr<Material> MakeInstance(const std::shared_ptr<Material>& shared)
{
    auto copy = Material::Copy(*shared);
    copy->SetName(shared->Name() + " (Instance)");
    return copy;
}
} // namespace

const std::shared_ptr<Material>& Renderer::SharedMaterial() const
{
    // The function returns a reference, so the null it gives for no materials has to outlive the
    // call.
    static const std::shared_ptr<Material> none;
    return m_materials.empty() ? none : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (m_materials.empty())
        m_materials.resize(1);
    m_materials[0] = std::move(material);
    m_instanced.resize(m_materials.size());
    m_instanced[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    m_materials = std::move(materials);
    m_instanced.assign(m_materials.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial()
{
    if (m_materials.empty() || !m_materials[0])
        return nullptr;
    // The field table fills m_materials without touching m_instanced, so the sizes can differ;
    // added slots start as not copied.
    m_instanced.resize(m_materials.size());
    if (!m_instanced[0]) {
        m_materials[0] = MakeInstance(m_materials[0]);
        m_instanced[0] = true;
    }
    return m_materials[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    SetSharedMaterial(std::move(material));
    // Counts as the renderer's own, so GetMaterial() returns this very object and not a copy.
    m_instanced[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials()
{
    m_instanced.resize(m_materials.size());
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i] && !m_instanced[i]) {
            m_materials[i] = MakeInstance(m_materials[i]);
            m_instanced[i] = true;
        }
    return m_materials;
}

bool Renderer::IsVisible() const
{
    if (!IsActiveAndEnabled())
        return false;
    Bounds b = GetBounds();
    for (Camera* camera : Camera::AllCameras()) {
        if (!camera->SeesLayer(GetSceneObject()->Layer()))
            continue;
        Vector3 mn = b.Min(), mx = b.Max();
        // The x and y start values lie outside the 0 to 1 view, so they cannot make a box visible:
        // with every corner at x = 3, vx0 stays 2 and the test below fails.
        float vx0 = 2, vy0 = 2, vx1 = -1, vy1 = -1, z0 = Mathf::Infinity, z1 = -Mathf::Infinity;
        for (int i = 0; i < 8; ++i) {
            Vector3 v = camera->WorldToViewportPoint({i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z});
            vx0 = std::min(vx0, v.x);
            vx1 = std::max(vx1, v.x);
            vy0 = std::min(vy0, v.y);
            vy1 = std::max(vy1, v.y);
            z0 = std::min(z0, v.z);
            z1 = std::max(z1, v.z);
        }
        if (vx1 >= 0 && vx0 <= 1 && vy1 >= 0 && vy0 <= 1 && z1 >= camera->NearClipPlane() &&
            z0 <= camera->FarClipPlane())
            return true;
    }
    return false;
}

} // namespace Engine
