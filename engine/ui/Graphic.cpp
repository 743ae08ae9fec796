/*
 * Holds the shared behavior of interface graphics and the mesh effects that alter their geometry.
 * A graphic makes sure it has a rect transform when it wakes, fills a UIGeometry with a quad by
 * default, and can hold on to a finished batch for reuse. Shadow and Outline then rewrite such
 * geometry in place, adding tinted, shifted copies in front of the original in the index list so
 * that they are drawn beneath it.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <utility>

namespace Engine {

namespace {
void RegisterShadow(TypeBuilder<Shadow>& t) { Shadow::AddBaseFields(t); }
void RegisterOutline(TypeBuilder<Outline>& t) { Shadow::AddBaseFields(t); }
const TypeRegistrar<Shadow, BaseMeshEffect, Component> s_shadow("Shadow", &RegisterShadow);
const TypeRegistrar<Outline, Shadow, BaseMeshEffect, Component> s_outline("Outline", &RegisterOutline);
const TypeRegistrar<RectMask2D, Component> s_rectMask("RectMask2D");
const TypeRegistrar<Mask, RectMask2D, Component> s_mask("Mask", &Mask::RegisterFields);
} // namespace

void UIGeometry::AddQuad(Rect r, Rect uv, Color color)
{
    // Corners run from the lower left through lower right and upper right to the upper left, with
    // the same color at each.
    AppendQuad(vertices, indices,
               {{r.XMin(), r.YMin(), 0}, {r.XMax(), r.YMin(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMin(), r.YMax(), 0}}, uv,
               {color, color, color, color});
}

void UIGeometry::AddFan(const std::vector<DrawVertex>& polygon) { AppendFan(vertices, indices, polygon); }

// A kept batch may still be listed for the screen render under way: it is let go only once
// that render is drawn.
Graphic::~Graphic()
{
    if (m_kept.batch)
        UISystem::RetireKeptBatch(std::move(m_kept.batch));
}

// Takes the batch's contents by swapping, so the caller's batch is left with the previously kept
// contents, or an empty batch the first time, and must not be read as the new one.
void Graphic::Keep(DrawBatch& batch)
{
    if (!m_kept.batch)
        m_kept.batch = std::make_unique<DrawBatch>();
    std::swap(*m_kept.batch, batch);
    // New contents need a new revision, and a key recorded for the old contents no longer
    // describes them.
    m_kept.revision = NewBatchRevision();
    m_kept.hasKey = false;
}

void Graphic::Awake()
{
    UISystem::Ensure();
    // Added when missing, so that Populate has a rect to draw.
    if (!GetComponent<RectTransform>())
        GetSceneObject()->AddComponent<RectTransform>();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material)
{
    m_material = std::move(material);
    SetMaterialDirty();
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const
{
    // The nearest enabled canvas wins, starting with the graphic's own object; disabled ones are
    // passed over. The walk is repeated on each call, and it gives null when no ancestor has one.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (Canvas* c : t->GetSceneObject().GetComponents<Canvas>())
            if (c->Enabled())
                return c;
    return nullptr;
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) { SetRendererAlpha(alpha); }

void Graphic::CrossFadeColor(Color target, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha)
{
    if (useAlpha)
        SetRendererAlpha(target.a);
}

void Graphic::SetAllDirty()
{
    SetVerticesDirty();
    SetMaterialDirty();
}

bool Graphic::Raycast(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const { return true; }

void Graphic::Populate(UIGeometry& geometry) const
{
    auto* rect = GetRectTransform();
    if (!rect)
        return;
    geometry.AddQuad(rect->GetRect(), {0, 0, 1, 1}, m_color);
}

// Kinds that make their geometry otherwise say so themselves.
bool Graphic::DrawnAsQuad(Rect& /*rect*/, Rect& /*uv*/) const { return false; }

void Shadow::AddCopy(UIGeometry& geometry, const UIGeometry& original, Vector2 offset) const
{
    // Indices count from the start of the vertex list, so those of a copy are shifted by the
    // vertices already there: a second copy of a quad uses 4 to 7.
    auto base = static_cast<uint32_t>(geometry.vertices.size());
    for (DrawVertex v : original.vertices) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        // Copies drop the graphic's own color but can follow its alpha: 0.5 on the vertex and 0.5
        // on the effect give 0.25, or 0.5 when the graphic's alpha is not used.
        float alpha = m_useGraphicAlpha ? v.color.a * m_effectColor.a : m_effectColor.a;
        v.color = Color(m_effectColor.r, m_effectColor.g, m_effectColor.b, alpha);
        geometry.vertices.push_back(v);
    }
    for (uint32_t i : original.indices)
        geometry.indices.push_back(base + i);
}

namespace {
// Puts the effect's copies behind the original geometry.
void Behind(UIGeometry& geometry, const UIGeometry& original, const UIGeometry& copies)
{
    // Triangles listed later are drawn over earlier ones, so the copies go first. With the 16
    // vertices of a quad's outline ahead of it, the quad's index 0 becomes 16.
    geometry = copies;
    auto base = static_cast<uint32_t>(geometry.vertices.size());
    geometry.vertices.insert(geometry.vertices.end(), original.vertices.begin(), original.vertices.end());
    for (uint32_t i : original.indices)
        geometry.indices.push_back(base + i);
}
} // namespace

void Shadow::ModifyMesh(UIGeometry& geometry) const
{
    // Works from a snapshot, since the geometry is overwritten. If another effect has already
    // changed the geometry, its copies are part of the snapshot and are copied too.
    UIGeometry original = geometry, copies;
    AddCopy(copies, original, m_effectDistance);
    Behind(geometry, original, copies);
}

void Outline::ModifyMesh(UIGeometry& geometry) const
{
    UIGeometry original = geometry, copies;
    Vector2 d = m_effectDistance;
    // One copy toward each diagonal, so the signs of the distance don't matter. A quad grows from
    // 4 vertices to 20, which makes an outline much dearer than a shadow's 8 on long text.
    for (Vector2 offset : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)})
        AddCopy(copies, original, offset);
    Behind(geometry, original, copies);
}

void Mask::RegisterFields(TypeBuilder<Mask>& t) { t.Field("showMaskGraphic", &Mask::m_showMaskGraphic); }

} // namespace Engine
