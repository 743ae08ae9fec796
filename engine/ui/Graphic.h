#pragma once

// Base of the drawn interface elements (images, raw images, texts). A graphic fills geometry in
// its rect's local space; mesh effects on the same object (shadow, outline) change it; the
// interface layer transforms it into place and draws it in hierarchy order: later siblings over
// earlier ones, children over parents. A graphic with raycastTarget takes pointer hits inside its
// rect. The colour given in code or data is the graphic's own; fades from toggles and cross
// fades change a separate renderer alpha, as game code expects the colour to read back unchanged.

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/ResourceCodecs.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;

struct UIGeometry {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    void AddQuad(Rect rect, Rect uv, Color color);
    void AddFan(const std::vector<DrawVertex>& polygon);
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
};

// What a graphic drawn as one quad is drawn from: equal keys (bit for bit) make equal batches.
struct QuadDrawKey {
    const Texture* texture = nullptr;
    // Names the parent's world matrix: the same name, the same matrix.
    uint64_t parentWorldName = 0;
    Rect rect;
    Rect uv;
    Color color;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Rect clip;
    float alpha = 0;
    float distance = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int flags = 0;
    int unused = 0; // no padding: keys compare as bytes
};

// The batch the interface layer last drew a graphic with for a screen render, kept so that an
// unchanged graphic is drawn from it again: its revision (see NewBatchRevision) and, for a
// graphic drawn as one quad, the key it was made from, held with the graphic so that telling it
// unchanged reads no further memory.
struct KeptDraw {
    std::unique_ptr<DrawBatch> batch;
    uint64_t revision = 0;
    // The render that last took the batch (see DrawList::TakeKeptBatchesFor).
    uint64_t render = 0;
    bool hasKey = false;
    QuadDrawKey key;
};

class Graphic : public Component {
public:
    ~Graphic() override;

    Color GetColor() const { return m_color; }
    void SetColor(Color c)
    {
        m_color = c;
        NoteChange();
    }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material);

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) the object.
    Canvas* GetCanvas() const;
    // Place in the last drawing order of its canvas; -1 before it was laid out.
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    // The renderer alpha, applied on top of the colour.
    float RendererAlpha() const { return m_rendererAlpha; }
    void SetRendererAlpha(float alpha)
    {
        m_rendererAlpha = Mathf::Clamp01(alpha);
        NoteChange();
    }
    // Fades are applied at once (the interface has no animation of its own).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);

    // Redraw marks, kept for code that sets them.
    void SetAllDirty();
    void SetVerticesDirty()
    {
        ++m_dirtyCount;
        NoteChange();
    }
    void SetMaterialDirty()
    {
        ++m_dirtyCount;
        NoteChange();
    }
    int DirtyCount() const { return m_dirtyCount; }

    virtual void SetNativeSize() {}
    // A further hit test after the rect test; true by default.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    virtual const Texture* MainTexture() const { return nullptr; }
    // Fills the geometry in local rect space, colours already multiplied by the colour.
    virtual void Populate(UIGeometry& geometry) const;
    // Whether Populate makes just one quad over `rect` with `uv` in the colour, and which; false
    // when that is not known.
    virtual bool DrawnAsQuad(Rect& rect, Rect& uv) const;

    // The draw the interface layer keeps for this graphic; without a batch before the first.
    KeptDraw& Kept() { return m_kept; }
    // Keeps `batch` under a new revision, without a key; `batch` gets the storage of the batch
    // kept before.
    void Keep(DrawBatch& batch);

    template <class T> static void AddBaseFields(TypeBuilder<T>& t)
    {
        t.template Field<Color>("color", &T::m_color);
        t.template Field<bool>("raycastTarget", &T::m_raycastTarget);
        t.template Field<std::shared_ptr<Material>>("material", &T::m_material);
    }

protected:
    void Awake() override;

    Color m_color = Color::White();
    bool m_raycastTarget = true;
    std::shared_ptr<Material> m_material;

private:
    float m_rendererAlpha = 1;
    int m_depth = -1;
    int m_dirtyCount = 0;
    KeptDraw m_kept;
};

// Changes the geometry of the graphic on the same object.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(UIGeometry& geometry) const = 0;
};

// A copy of the graphic behind it, offset and in another colour.
class Shadow : public BaseMeshEffect {
public:
    Color EffectColor() const { return m_effectColor; }
    void SetEffectColor(Color c)
    {
        m_effectColor = c;
        NoteChange();
    }
    Vector2 EffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(Vector2 d)
    {
        m_effectDistance = d;
        NoteChange();
    }
    bool UseGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value)
    {
        m_useGraphicAlpha = value;
        NoteChange();
    }
    void ModifyMesh(UIGeometry& geometry) const override;

    template <class T> static void AddBaseFields(TypeBuilder<T>& t)
    {
        t.template Field<Color>("effectColor", &T::m_effectColor);
        t.template Field<Vector2>("effectDistance", &T::m_effectDistance);
        t.template Field<bool>("useGraphicAlpha", &T::m_useGraphicAlpha);
    }

protected:
    // Appends a tinted copy of the first `count` vertices, moved by `offset`, drawn first.
    void AddCopy(UIGeometry& geometry, const UIGeometry& original, Vector2 offset) const;

    Color m_effectColor{0, 0, 0, 0.5f};
    Vector2 m_effectDistance{1, -1};
    bool m_useGraphicAlpha = true;
};

// Four shadows around the graphic.
class Outline final : public Shadow {
public:
    void ModifyMesh(UIGeometry& geometry) const override;
};

// Clips the drawing and the hit tests of its children to its rect.
class RectMask2D : public Component {};

// The same, shaped by the graphic on its object (clipped to its rect here).
class Mask final : public RectMask2D {
public:
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool value)
    {
        m_showMaskGraphic = value;
        NoteChange();
    }
    static void RegisterFields(TypeBuilder<Mask>& t);

private:
    bool m_showMaskGraphic = true;
};

} // namespace Engine
