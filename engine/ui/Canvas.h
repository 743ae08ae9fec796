#pragma once

// The root of an interface tree. A screen-space overlay canvas covers the screen, one canvas unit
// to one pixel times its scale factor, and is drawn over every camera; a screen-space camera
// canvas stands in front of its camera at the plane distance, filling its view; a world-space
// canvas is placed by its transform and drawn by the cameras that see its layer. Canvas scalers
// set the scale factor; canvas groups fade and block the parts below them. A nested canvas with
// override sorting is drawn and hit after the rest of its root canvas, by its sorting order, and
// leaves the clipping of the masks above it. The interface layout (rects, layout groups, size
// fitters) runs every frame before input and rendering, and on ForceUpdateCanvases.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

class Camera;
class RectTransform;

// Numbered as game code stores them.
enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    // Every live canvas, so the frame's layout and drawing need not scan the scenes.
    static ComponentRegistry<Canvas>& Registry();

    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode)
    {
        m_renderMode = mode;
        NoteChange();
    }
    Camera* WorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera)
    {
        m_worldCamera = camera;
        NoteChange();
    }
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d)
    {
        m_planeDistance = d;
        NoteChange();
    }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order)
    {
        m_sortingOrder = order;
        NoteChange();
    }
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value)
    {
        m_overrideSorting = value;
        NoteChange();
    }
    int SortingLayerID() const { return m_sortingLayer; }
    void SetSortingLayerID(int layer)
    {
        m_sortingLayer = layer;
        NoteChange();
    }
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { m_scaleFactor = factor > 0 ? factor : m_scaleFactor; }
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu)
    {
        m_referencePixelsPerUnit = ppu;
        NoteChange();
    }
    bool PixelPerfect() const { return m_pixelPerfect; }
    void SetPixelPerfect(bool value)
    {
        m_pixelPerfect = value;
        NoteChange();
    }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The screen rectangle the canvas covers.
    Rect PixelRect() const;
    // The camera that turns screen points into this canvas' space; null for overlays.
    Camera* EventCamera() const;
    // The effective render mode: a camera canvas without a camera acts as an overlay.
    RenderMode EffectiveMode() const;
    RectTransform* GetRectTransform() const;

    // Lays out every canvas now.
    static void ForceUpdateCanvases();

    static void RegisterFields(TypeBuilder<Canvas>& t);

protected:
    void Awake() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    int m_sortingLayer = 0;
    float m_scaleFactor = 1;
    float m_referencePixelsPerUnit = 100;
    bool m_pixelPerfect = false;
};

// Sets the canvas' scale factor from the screen size every layout.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode : int { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode UiScaleMode() const { return m_mode; }
    void SetUiScaleMode(ScaleMode mode) { m_mode = mode; }
    float GetScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor) { m_scaleFactor = factor; }
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 r) { m_referenceResolution = r; }
    ScreenMatchMode GetScreenMatchMode() const { return m_matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_matchMode = mode; }
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match) { m_match = Mathf::Clamp01(match); }
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }

    // The factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screenSize) const;

    static void RegisterFields(TypeBuilder<CanvasScaler>& t);

private:
    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1;
    Vector2 m_referenceResolution{800, 600};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0;
    float m_referencePixelsPerUnit = 100;
};

// Fades its subtree and switches its interaction and hit tests off. Groups multiply down the
// hierarchy until one ignores its parents.
class CanvasGroup final : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha)
    {
        m_alpha = Mathf::Clamp01(alpha);
        NoteChange();
    }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value)
    {
        m_ignoreParentGroups = value;
        NoteChange();
    }

    // The combined effect of the groups on an object and its ancestors.
    static float CombinedAlpha(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);

    static void RegisterFields(TypeBuilder<CanvasGroup>& t);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace Engine
