/*
 * Turns a mesh on an object into world-space batches in a draw list. CollectDraws hands the
 * filter's mesh, the renderer's materials and the object's matrix to AddMeshDraws, which adds a
 * batch for each sub-mesh that has triangles and a material. The material's colour passes through
 * Recoloured, by way of hue, saturation and value, before it tints the vertices. AddLayerDraws
 * then repeats the finished batch for the painted textures the material has. Batches keep plain
 * texture pointers, so something else must hold the textures until the list is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine {

namespace {
const TypeRegistrar<MeshFilter, Component> s_filter("MeshFilter", &MeshFilter::RegisterFields);
const TypeRegistrar<MeshRenderer, Renderer, Component> s_renderer("MeshRenderer", &MeshRenderer::RegisterFields);
} // namespace

void MeshFilter::RegisterFields(TypeBuilder<MeshFilter>& t) { t.Field("mesh", &MeshFilter::m_mesh); }

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_mesh = std::move(mesh);
    // The new mesh may be shared again, so the next GetMesh must clone it rather than hand it out
    // for editing.
    m_instanced = false;
}

// The first call swaps the shared mesh for a clone, so "Body" becomes "Body Instance"; later calls
// return that same clone until another mesh is set. With no mesh it returns null and leaves the
// flag clear, so a mesh set later is still cloned.
std::shared_ptr<Mesh> MeshFilter::GetMesh()
{
    if (m_mesh && !m_instanced) {
        auto copy = m_mesh->Clone();
        copy->SetName(m_mesh->Name() + " Instance");
        m_mesh = std::move(copy);
        m_instanced = true;
    }
    return m_mesh;
}

void MeshRenderer::RegisterFields(TypeBuilder<MeshRenderer>& t) { Renderer::AddBaseFields(t); }

Bounds MeshRenderer::GetBounds() const
{
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh())
        return {GetTransform().Position(), {}};
    return TransformBounds(GetTransform().LocalToWorldMatrix(), filter->SharedMesh()->GetBounds());
}

void MeshRenderer::CollectDraws(const Camera& camera, DrawList& list)
{
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh())
        return;
    AddMeshDraws(*filter->SharedMesh(), m_materials, GetTransform().LocalToWorldMatrix(), camera, *this, list);
}

namespace {

// The painted layers a face material carries over its main texture (the make-up and the spa's
// problems): each is drawn over the same triangles, blended by its alpha, in this order. The spa's
// first detail layer takes its strength from its factor when the material has one.
void AddLayerDraws(const Material& material, DrawBatch base, DrawList& list)
{
    static constexpr const char* Layers[] = {"_LayerTex1", "_LayerTex2", "_DetailTex1", "_DetailTex2"};
    for (const char* layer : Layers) {
        std::shared_ptr<Texture> texture = material.GetTexture(layer);
        if (!texture)
            continue;
        DrawBatch& overlay = list.Add();
        overlay.vertices = base.vertices;
        overlay.indices = base.indices;
        overlay.texture = texture.get();
        overlay.blend = BlendMode::Alpha;
        // The layer lies at exactly the depth its base may have written. The rasterizer's test
        // rejects only greater depths, so equal ones pass.
        overlay.depthTest = true;
        overlay.depthWrite = false;
        // These keys equal the base's, so only the order of adding puts a layer above its base.
        overlay.queue = base.queue;
        overlay.sortingLayer = base.sortingLayer;
        overlay.sortingOrder = base.sortingOrder;
        overlay.distance = base.distance;
        const bool factored = std::string_view(layer) == "_DetailTex1" && material.HasProperty("_DetailTex1Factor");
        // The strength scales alpha alone: a vertex alpha of 0.8 with a factor of 0.5 gives 0.4.
        // The base's tint is replaced by white, so a layer keeps its own colours but still fades
        // with the base.
        const Color strength(1, 1, 1, factored ? material.GetFloat("_DetailTex1Factor") : 1.0f);
        for (DrawVertex& v : overlay.vertices)
            v.color = Color(1, 1, 1, v.color.a) * strength;
    }
}

// A colour as hue (0 to 1), saturation and value, and back.
struct Hsv {
    float h = 0, s = 0, v = 0;
};

Hsv ToHsv(Color c)
{
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), range = high - low;
    // Black gets saturation 0 instead of a division by zero. Greys return below with hue 0, before
    // anything is divided by their zero range.
    Hsv hsv{0, high > 0 ? range / high : 0, high};
    if (range <= 0)
        return hsv;
    // Hue is counted in sixths of the circle from the highest channel. For (1, 0, 0.5) it is -0.5,
    // which becomes -0.083 after the division by 6 and 0.917 after the wrap.
    if (high == c.r)
        hsv.h = (c.g - c.b) / range;
    else if (high == c.g)
        hsv.h = 2 + (c.b - c.r) / range;
    else
        hsv.h = 4 + (c.r - c.g) / range;
    hsv.h /= 6;
    if (hsv.h < 0)
        hsv.h += 1;
    return hsv;
}

Color FromHsv(Hsv hsv, float alpha)
{
    // Whole turns are dropped, so hue 1 reads as 0. Hue 0.917 with full saturation and value gives
    // h 5.5, f 0.5, p 0 and q 0.5, and the last case returns (1, 0, 0.5).
    const float h = (hsv.h - std::floor(hsv.h)) * 6, f = h - std::floor(h);
    const float p = hsv.v * (1 - hsv.s), q = hsv.v * (1 - hsv.s * f), t = hsv.v * (1 - hsv.s * (1 - f));
    // The remainder catches a hue just below zero, whose fraction can round up to 1 and make h
    // exactly 6.
    switch (static_cast<int>(h) % 6) {
    case 0:
        return {hsv.v, t, p, alpha};
    case 1:
        return {q, hsv.v, p, alpha};
    case 2:
        return {p, hsv.v, t, alpha};
    case 3:
        return {p, q, hsv.v, alpha};
    case 4:
        return {t, p, hsv.v, alpha};
    default:
        return {hsv.v, p, q, alpha};
    }
}

// The hair colouring a material may carry: its colour takes the hue of "_Hue", by the strength
// of that colour's alpha (none leaves the natural colour); a saturation below "_SaturMin" becomes
// "_SaturAdd" plus "_SaturRatio" times it, a value above "_LightMax" "_LightAdd" plus
// "_LightRatio" times it.
Color Recoloured(const Material& material, Color color)
{
    const Color hue = material.GetColor("_Hue");
    if (hue.a <= 0)
        return color;
    Hsv hsv = ToHsv(color);
    // Only the hue is taken; the saturation and value of "_Hue" are not used. A grey stays grey
    // under a new hue unless the step below raises its saturation.
    hsv.h = ToHsv(hue).h;
    if (hsv.s < material.GetFloat("_SaturMin"))
        hsv.s = material.GetFloat("_SaturAdd") + material.GetFloat("_SaturRatio") * hsv.s;
    if (hsv.v > material.GetFloat("_LightMax"))
        hsv.v = material.GetFloat("_LightAdd") + material.GetFloat("_LightRatio") * hsv.v;
    // The add and ratio settings can push either number outside 0 to 1, so both are brought back
    // before conversion.
    hsv.s = std::clamp(hsv.s, 0.0f, 1.0f);
    hsv.v = std::clamp(hsv.v, 0.0f, 1.0f);
    const Color replaced = FromHsv(hsv, color.a);
    // Capped so that an alpha above 1 cannot overshoot the replaced colour in the mix. The
    // material colour's own alpha is kept.
    const float k = std::min(hue.a, 1.0f);
    return {color.r + (replaced.r - color.r) * k, color.g + (replaced.g - color.g) * k,
            color.b + (replaced.b - color.b) * k, color.a};
}

} // namespace

void AddMeshDraws(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials,
                  const Matrix4x4& localToWorld, const Camera& camera, const Renderer& renderer, DrawList& list)
{
    const auto& vertices = mesh.Vertices();
    const auto& uvs = mesh.Uv();
    const auto& colors = mesh.Colors();
    // Measured once from the centre of the whole mesh's bounds, so all its sub-meshes share one
    // distance. A centre at view z -5 gives 5.
    float distance =
        -camera.WorldToCameraMatrix().MultiplyPoint3x4(localToWorld.MultiplyPoint3x4(mesh.GetBounds().center)).z;
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const auto& tris = mesh.GetTriangles(sub);
        if (tris.empty())
            continue;
        std::shared_ptr<Material> material;
        // With two materials, sub-meshes 0, 1, 2 and 3 use slots 0, 1, 1 and 1. An empty list
        // leaves the pointer null, and the sub-mesh is skipped.
        if (!materials.empty())
            material = materials[static_cast<size_t>(std::min<int>(sub, static_cast<int>(materials.size()) - 1))];
        if (!material)
            continue; // an empty slot draws nothing, as a missing material would show nothing useful
        auto texture = material->MainTexture();
        Vector2 scale = material->GetTextureScale("_MainTex"), offset = material->GetTextureOffset("_MainTex");
        Color tint = Recoloured(*material, material->GetColor());

        DrawBatch& batch = list.Add();
        batch.texture = texture.get();
        batch.queue = material->RenderQueue();
        bool transparent = batch.queue >= TransparentQueueStart;
        batch.blend = transparent ? BlendMode::Alpha : BlendMode::Opaque;
        batch.depthTest = true;
        batch.depthWrite = !transparent;
        batch.sortingLayer = renderer.SortingLayerID();
        batch.sortingOrder = renderer.SortingOrder();
        batch.distance = distance;
        batch.vertices.reserve(vertices.size());
        // Each batch gets every vertex of the mesh, so the sub-mesh's indices stay valid without
        // renumbering. Positions go to world space here because the rasterizer applies only the
        // view and projection.
        for (size_t i = 0; i < vertices.size(); ++i) {
            DrawVertex v;
            v.position = localToWorld.MultiplyPoint3x4(vertices[i]);
            // Short or absent lists are allowed: a vertex without a uv takes the default one, and
            // a vertex without a colour takes the tint alone.
            Vector2 uv = i < uvs.size() ? uvs[i] : Vector2();
            v.uv = {uv.x * scale.x + offset.x, uv.y * scale.y + offset.y};
            v.color = i < colors.size() ? colors[i] * tint : tint;
            batch.vertices.push_back(v);
        }
        batch.indices.reserve(tris.size());
        for (int index : tris)
            batch.indices.push_back(static_cast<uint32_t>(index));
        // A copy: adding to the list may move the batch.
        AddLayerDraws(*material, batch, list);
    }
}

} // namespace Engine
