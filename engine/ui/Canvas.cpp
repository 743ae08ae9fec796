#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace Engine {

namespace {
const TypeRegistrar<Canvas, Component> s_canvas("Canvas", &Canvas::RegisterFields);
const TypeRegistrar<CanvasScaler, Component> s_scaler("CanvasScaler", &CanvasScaler::RegisterFields);
const TypeRegistrar<CanvasGroup, Component> s_group("CanvasGroup", &CanvasGroup::RegisterFields);
} // namespace

Canvas::Canvas() { Registry().Add(this); }
Canvas::~Canvas() { Registry().Remove(this); }

ComponentRegistry<Canvas>& Canvas::Registry()
{
    static ComponentRegistry<Canvas> canvases;
    return canvases;
}

void Canvas::RegisterFields(TypeBuilder<Canvas>& t)
{
    t.Field("renderMode", &Canvas::m_renderMode)
        .Field("worldCamera", &Canvas::m_worldCamera)
        .Field("planeDistance", &Canvas::m_planeDistance)
        .Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("overrideSorting", &Canvas::m_overrideSorting)
        .Field("sortingLayer", &Canvas::m_sortingLayer)
        .Field("scaleFactor", &Canvas::m_scaleFactor)
        .Field("referencePixelsPerUnit", &Canvas::m_referencePixelsPerUnit)
        .Field("pixelPerfect", &Canvas::m_pixelPerfect);
}

void Canvas::Awake()
{
    UISystem::Ensure();
    if (!GetComponent<RectTransform>())
        GetSceneObject()->AddComponent<RectTransform>();
}

float Canvas::ScaleFactor() const
{
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled() && IsRootCanvas())
        return scaler->ComputeScaleFactor(Vector2(PixelRect().width, PixelRect().height));
    return m_scaleFactor;
}

bool Canvas::IsRootCanvas() const
{
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (Canvas* c : t->GetSceneObject().GetComponents<Canvas>())
            if (c->Enabled())
                return false;
    return true;
}

Canvas* Canvas::RootCanvas() const
{
    const Canvas* root = this;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (Canvas* c : t->GetSceneObject().GetComponents<Canvas>())
            if (c->Enabled())
                root = c;
    return const_cast<Canvas*>(root);
}

RenderMode Canvas::EffectiveMode() const
{
    const Canvas* root = RootCanvas();
    if (root->m_renderMode == RenderMode::ScreenSpaceCamera && !root->m_worldCamera)
        return RenderMode::ScreenSpaceOverlay;
    return root->m_renderMode;
}

Rect Canvas::PixelRect() const
{
    const Canvas* root = RootCanvas();
    if (root->EffectiveMode() == RenderMode::ScreenSpaceCamera)
        return root->m_worldCamera->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Camera* Canvas::EventCamera() const
{
    const Canvas* root = RootCanvas();
    switch (root->EffectiveMode()) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->m_worldCamera.Get();
    case RenderMode::WorldSpace:
    default:
        return root->m_worldCamera ? root->m_worldCamera.Get() : Camera::Main();
    }
}

RectTransform* Canvas::GetRectTransform() const { return GetComponent<RectTransform>(); }

void Canvas::ForceUpdateCanvases() { UISystem::LayoutAll(); }

void CanvasScaler::RegisterFields(TypeBuilder<CanvasScaler>& t)
{
    t.Field("uiScaleMode", &CanvasScaler::m_mode)
        .Field("scaleFactor", &CanvasScaler::m_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::m_referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::m_matchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::m_match)
        .Field("referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const
{
    switch (m_mode) {
    case ScaleMode::ScaleWithScreenSize: {
        if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
            return 1;
        float sx = screen.x / m_referenceResolution.x, sy = screen.y / m_referenceResolution.y;
        switch (m_matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Interpolated in log space, so that halving and doubling weigh the same.
            float logWidth = std::log2(sx), logHeight = std::log2(sy);
            return std::pow(2.0f, logWidth + (logHeight - logWidth) * m_match);
        }
        }
    }
    case ScaleMode::ConstantPhysicalSize: {
        float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : 96.0f;
        return dpi / 96.0f;
    }
    case ScaleMode::ConstantPixelSize:
    default:
        return m_scaleFactor > 0 ? m_scaleFactor : 1;
    }
}

void CanvasGroup::RegisterFields(TypeBuilder<CanvasGroup>& t)
{
    t.Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

namespace {
template <class F> void VisitGroups(const SceneObject& object, F&& visit)
{
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetSceneObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled())
                continue;
            if (!visit(*g))
                return;
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop)
            return;
    }
}
} // namespace

float CanvasGroup::CombinedAlpha(const SceneObject& object)
{
    float alpha = 1;
    VisitGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object)
{
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        allowed = allowed && g.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        allowed = allowed && g.Interactable();
        return allowed;
    });
    return allowed;
}

} // namespace Engine
