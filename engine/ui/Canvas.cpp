/*
 * Answers, for UI elements, which canvas governs them, at what scale and through which camera, and
 * how groups fade or block them. Canvases and groups enter a per-type index when constructed and
 * leave it when destroyed; queries then walk from an object up through its parents, asking the
 * index at each step. Render mode, pixel area and camera come from the topmost enabled canvas, so
 * a nested canvas's own settings for these are ignored. A scaler on that root derives its factor
 * from the root's pixel area.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {
const TypeRegistrar<Canvas, Component> s_canvas("Canvas", &Canvas::RegisterFields);
const TypeRegistrar<CanvasScaler, Component> s_scaler("CanvasScaler", &CanvasScaler::RegisterFields);
const TypeRegistrar<CanvasGroup, Component> s_group("CanvasGroup", &CanvasGroup::RegisterFields);

// Which objects hold components of one kind, for the walks up the hierarchy that every frame
// makes for each element (its root canvas, its groups' fade), which would otherwise look through
// every component of every ancestor. Rebuilt after a member joins or leaves.
template <class T> class OwnerIndex {
public:
    // Runs from the member's constructor, before it may have an object, so the owner is not asked
    // for here but at the next lookup.
    void Add(T* member)
    {
        m_members.push_back(member);
        m_stale = true;
    }
    void Remove(T* member)
    {
        // The map still holds the dying pointer after this; the stale flag makes the next lookup
        // rebuild before anything is read from it.
        std::erase(m_members, member);
        m_stale = true;
    }
    // The members on `object`, in the order they were made; null for none.
    const std::vector<T*>* On(const SceneObject& object)
    {
        // A rebuild clears the map, so a list returned earlier must not be kept across a lookup
        // that follows a member's creation or destruction. Disabled members are listed too:
        // callers filter them.
        if (m_stale)
            Rebuild();
        auto it = m_byOwner.find(&object);
        return it == m_byOwner.end() ? nullptr : &it->second;
    }

private:
    void Rebuild()
    {
        m_byOwner.clear();
        // Cleared before the loop, because a member without an object sets it again; while one
        // exists, each lookup rebuilds.
        m_stale = false;
        for (T* member : m_members) {
            if (const SceneObject* owner = member->GetSceneObject())
                m_byOwner[owner].push_back(member);
            else
                m_stale = true; // not on its object yet: look again next time
        }
    }

    // Not owned. The pointers stay valid because each member removes itself in its destructor.
    std::vector<T*> m_members;
    std::unordered_map<const SceneObject*, std::vector<T*>> m_byOwner;
    bool m_stale = false;
};

OwnerIndex<Canvas>& Canvases()
{
    // Built on first use, so it exists by the time the first canvas constructor reaches it.
    static OwnerIndex<Canvas> index;
    return index;
}

OwnerIndex<CanvasGroup>& Groups()
{
    static OwnerIndex<CanvasGroup> index;
    return index;
}
} // namespace

Canvas::Canvas()
{
    Registry().Add(this);
    Canvases().Add(this);
}
Canvas::~Canvas()
{
    Registry().Remove(this);
    Canvases().Remove(this);
}

CanvasGroup::CanvasGroup() { Groups().Add(this); }
CanvasGroup::~CanvasGroup() { Groups().Remove(this); }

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
    // A scaler counts only when enabled and on a root canvas; otherwise the canvas's own factor
    // applies. The root test comes last since it walks the parents.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled() && IsRootCanvas())
        return scaler->ComputeScaleFactor(Vector2(PixelRect().width, PixelRect().height));
    return m_scaleFactor;
}

bool Canvas::IsRootCanvas() const
{
    // Starts at the parent, so neither this canvas nor others on its object count. Disabled or
    // dying ancestors are passed over.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (const auto* canvases = Canvases().On(t->GetSceneObject()))
            for (Canvas* c : *canvases)
                if (c->Enabled() && !c->IsDestroying())
                    return false;
    return true;
}

Canvas* Canvas::RootCanvas() const
{
    // Each enabled ancestor overwrites the last, so the topmost wins: with A enabled, B disabled
    // and C below them, C's root is A. Without such an ancestor it is this canvas, so the answer
    // is never null.
    const Canvas* root = this;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (const auto* canvases = Canvases().On(t->GetSceneObject()))
            for (Canvas* c : *canvases)
                if (c->Enabled() && !c->IsDestroying())
                    root = c;
    return const_cast<Canvas*>(root);
}

RenderMode Canvas::EffectiveMode() const
{
    const Canvas* root = RootCanvas();
    // Camera mode without a camera acts as overlay. PixelRect relies on this when it uses the
    // camera unchecked.
    if (root->m_renderMode == RenderMode::ScreenSpaceCamera && !root->m_worldCamera)
        return RenderMode::ScreenSpaceOverlay;
    return root->m_renderMode;
}

Rect Canvas::PixelRect() const
{
    const Canvas* root = RootCanvas();
    if (root->EffectiveMode() == RenderMode::ScreenSpaceCamera)
        return root->m_worldCamera->PixelRect();
    // World-space canvases get the whole screen too, not just overlays.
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
        // Keeps zero and negative sizes out of the divisions and logarithms below.
        if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
            return 1;
        float sx = screen.x / m_referenceResolution.x, sy = screen.y / m_referenceResolution.y;
        switch (m_matchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the scaled reference inside the screen: 800x600 on 1600x600
            // gives ratios 2 and 1, so 1. Shrink takes 2, which covers the screen.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Interpolated in log space, so that halving and doubling weigh the same.
            float logWidth = std::log2(sx), logHeight = std::log2(sy);
            // A match of 0 gives the width ratio, 1 the height ratio. With ratios 2 and 0.5 and a
            // match of 0.5, the logs 1 and -1 meet at 0, giving a factor of 1, where a plain
            // average would give 1.25.
            return std::pow(2.0f, logWidth + (logHeight - logWidth) * m_match);
        }
        }
    }
    case ScaleMode::ConstantPhysicalSize: {
        // A screen that reports no density counts as 96, hence factor 1; 144 gives 1.5.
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
// Visits enabled groups from the object itself upwards, nearest object first, until `visit`
// answers false or a group ignores its parents.
template <class F> void VisitGroups(const SceneObject& object, F&& visit)
{
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const auto* groups = Groups().On(t->GetSceneObject());
        if (!groups)
            continue;
        bool stop = false;
        for (CanvasGroup* g : *groups) {
            if (!g->Enabled() || g->IsDestroying())
                continue;
            if (!visit(*g))
                return;
            // Only noted here, so that the remaining groups on the same object are still visited
            // before the walk ends.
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
    // Alphas multiply: 0.5 under 0.5 gives 0.25, or 0.5 if the lower group ignores its parents.
    // Without groups the result is 1.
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
        // The first refusal settles the answer, so returning it also ends the walk. With no group,
        // raycasts are allowed.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    bool allowed = true;
    // Same walk as for raycasts, but on a separate flag: a group can refuse interaction and still
    // block raycasts.
    VisitGroups(object, [&](const CanvasGroup& g) {
        allowed = allowed && g.Interactable();
        return allowed;
    });
    return allowed;
}

} // namespace Engine
