#include "engine/ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Engine {

namespace {

// Where the ray meets the plane of a rectangle (through its position, facing its forward), as a
// distance along the ray, negative behind the origin; none for a ray parallel to the plane.
std::optional<float> DistanceToPlaneOf(const Transform& rect, const Ray& ray)
{
    Vector3 normal = rect.Forward();
    float denom = Vector3::Dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-8f)
        return std::nullopt;
    return Vector3::Dot(rect.Position() - ray.origin, normal) / denom;
}

std::vector<Canvas*> RootCanvases()
{
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::Registry().Ordered())
        if (c->Enabled() && c->IsRootCanvas())
            out.push_back(c);
    return out;
}

// Places a root canvas: covering the screen, or in front of its camera.
void PlaceRoot(Canvas& canvas)
{
    auto* rect = canvas.GetRectTransform();
    if (!rect)
        return;
    RenderMode mode = canvas.EffectiveMode();
    if (mode == RenderMode::WorldSpace) {
        rect->Apply(false);
        return;
    }
    float scale = canvas.ScaleFactor();
    if (scale <= 0)
        scale = 1;
    Rect pixels = canvas.PixelRect();
    Vector2 size(pixels.width / scale, pixels.height / scale);
    if (mode == RenderMode::ScreenSpaceOverlay) {
        rect->SetAsScreenRoot(size, {pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 0},
                              Quaternion::Identity(), scale);
        return;
    }
    Camera* camera = canvas.WorldCamera();
    float distance = canvas.PlaneDistance();
    float viewHeight = camera->Orthographic()
                           ? camera->OrthographicSize() * 2
                           : 2.0f * distance * std::tan(camera->FieldOfView() * Mathf::Deg2Rad * 0.5f);
    float unit = size.y > 0 ? viewHeight / size.y : 1.0f;
    const Transform& ct = camera->GetTransform();
    rect->SetAsScreenRoot(size, ct.Position() + ct.Forward() * distance, ct.Rotation(), unit);
}

// Asks for the object a walk over its siblings comes to a few steps on: on a large screen,
// objects visited once a frame are out of the cache by their turn.
void PrefetchSibling(const Transform& parent, int index)
{
    if (index >= parent.ChildCount())
        return;
    const SceneObject& object = parent.ChildObject(index);
    __builtin_prefetch(&object);
    __builtin_prefetch(&object.GetTransform());
    __builtin_prefetch(&object.Components());
}

// Asks only for the change stamps of the sibling a few steps on, for a walk that mostly reads
// no more of its siblings than those.
void PrefetchSiblingStamps(const Transform& parent, int index)
{
    if (index < parent.ChildCount())
        __builtin_prefetch(&parent.ChildObject(index).GetTransform());
}

// A nested canvas that sorts itself: drawn, and hit, after the rest of its root canvas.
struct SortedSubtree {
    SceneObject* object;
    int order;
    float alpha;
};

bool SortsItself(const SceneObject& object)
{
    bool sorts = false;
    object.ForEachComponent<Canvas>([&](Canvas* c) { sorts = sorts || (c->Enabled() && c->OverrideSorting()); });
    return sorts;
}

// Walks the graphics under `object` in drawing order, handing each enabled one to `emit` with
// its count so far; self-sorting subtrees are left in `later`.
// Takes no part in a walk: every child of the start is walked.
struct WalkEveryChild {
    bool Skip(const Transform&, int&) { return false; }
    void Walked(const Transform&, int, size_t) {}
};

template <class Emit, class Children = WalkEveryChild>
void Collect(SceneObject& object, float alpha, bool hasClip, Rect clip, const Camera* camera, Emit& emit, int& count,
             std::vector<SortedSubtree>& later, bool isStart = false, Children* children = nullptr)
{
    // Below the start only active children are walked into, so an object's own flag tells.
    if (!(isStart ? object.ActiveInHierarchy() : object.ActiveSelf()) || object.IsDestroying())
        return;
    if (!isStart && SortsItself(object)) {
        later.push_back({&object, object.GetComponent<Canvas>()->SortingOrder(), alpha});
        return;
    }
    object.ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
        if (g->Enabled())
            alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
    });
    Rect ownClip = clip;
    bool ownHasClip = hasClip;
    RectMask2D* mask = object.GetComponent<RectMask2D>();
    if (mask && mask->Enabled()) {
        if (auto* rect = object.GetComponent<RectTransform>()) {
            Rect r = UISystem::ScreenRect(*rect, camera);
            ownClip = hasClip ? Rect::MinMax(std::max(r.XMin(), clip.XMin()), std::max(r.YMin(), clip.YMin()),
                                             std::min(r.XMax(), clip.XMax()), std::min(r.YMax(), clip.YMax()))
                              : r;
            if (ownClip.width < 0 || ownClip.height < 0)
                ownClip = {ownClip.x, ownClip.y, 0, 0};
            ownHasClip = true;
        }
    }
    auto* m = dynamic_cast<Mask*>(mask);
    const bool visible = !(m && m->Enabled() && !m->ShowMaskGraphic());
    // The object's graphics are listed before any is handed on: drawing one runs code that may
    // add components to the object.
    constexpr int Few = 4;
    Graphic* few[Few];
    int found = 0;
    std::vector<Graphic*> more;
    object.ForEachComponent<Graphic>([&](Graphic* g) {
        if (found < Few)
            few[found++] = g;
        else
            more.push_back(g);
    });
    auto hand = [&](Graphic* g) {
        if (!g->Enabled())
            return;
        CanvasItem item;
        item.graphic = g;
        item.alpha = alpha;
        item.hasClip = hasClip;
        item.clip = clip;
        item.visible = visible;
        if (g->Depth() != count)
            g->SetDepth(count);
        ++count;
        emit(item);
    };
    for (int i = 0; i < found; ++i)
        hand(few[i]);
    for (Graphic* g : more)
        hand(g);
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const Transform& child = t.ChildObject(i).GetTransform();
        if (children) {
            PrefetchSiblingStamps(t, i + 4);
            if (children->Skip(child, count))
                continue;
        }
        PrefetchSibling(t, i + 4);
        const size_t laterBefore = later.size();
        Collect(child.GetSceneObject(), alpha, ownHasClip, ownClip, camera, emit, count, later);
        if (children)
            children->Walked(child, count, later.size() - laterBefore);
    }
}

// Hands the graphics under a canvas to `emit` in drawing order (setting each one's depth):
// the canvas's own tree, then its self-sorting canvases, lowest order first, which leave the
// clips above them.
template <class Emit, class Children = WalkEveryChild>
void CollectGraphicsOf(Canvas& canvas, Emit&& emit, Children* children = nullptr)
{
    std::vector<SortedSubtree> later;
    const Camera* camera = canvas.EventCamera();
    int count = 0;
    Collect(*canvas.GetSceneObject(), 1.0f, false, {}, camera, emit, count, later, true, children);
    while (!later.empty()) {
        std::vector<SortedSubtree> round = std::move(later);
        later.clear();
        std::stable_sort(round.begin(), round.end(),
                         [](const SortedSubtree& a, const SortedSubtree& b) { return a.order < b.order; });
        for (const SortedSubtree& s : round)
            Collect(*s.object, s.alpha, false, {}, camera, emit, count, later, true);
    }
}

// Names for the parents' world matrices, kept from frame to frame: a parent whose matrix is the
// same, bit for bit, as when last named keeps its name; any other change gives a new one, never
// given before. Keys of parents that are gone are only compared, never followed.
class MatrixNames {
public:
    uint64_t Of(const Transform* parent, const Matrix4x4& world)
    {
        constexpr size_t MostKept = 4096;
        if (m_names.size() > MostKept)
            m_names.clear();
        auto [it, added] = m_names.try_emplace(parent);
        Named& named = it->second;
        if (added || std::memcmp(&named.matrix, &world, sizeof world) != 0)
            named = {world, ++m_last};
        return named.name;
    }
    void Clear() { m_names.clear(); }

private:
    struct Named {
        Matrix4x4 matrix;
        uint64_t name = 0;
    };
    std::unordered_map<const Transform*, Named> m_names;
    uint64_t m_last = 0;
};

MatrixNames& ParentMatrixNames()
{
    static MatrixNames names;
    return names;
}

// Each graphic's world matrix, as its transform works it out (its parent's matrix times its own
// local one), with the parent's worked out once for a run of siblings while no transform and no
// part of the hierarchy changes.
class WorldMatrices {
public:
    Matrix4x4 Of(const Transform& t)
    {
        if (!t.Parent())
            return t.LocalToWorldMatrix();
        Refresh(*t.Parent());
        return m_parentWorld * Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    }

    // The name (see MatrixNames) of the world matrix of the transform's parent; 0 without one.
    uint64_t ParentName(const Transform& t)
    {
        if (!t.Parent())
            return 0;
        Refresh(*t.Parent());
        if (!m_parentName)
            m_parentName = ParentMatrixNames().Of(m_parent, m_parentWorld);
        return m_parentName;
    }

private:
    void Refresh(const Transform& parent)
    {
        if (&parent != m_parent || Transform::EditCount() != m_edits || Hierarchy::Version() != m_hierarchy) {
            m_parentWorld = parent.LocalToWorldMatrix();
            m_parent = &parent;
            m_parentName = 0;
            m_edits = Transform::EditCount();
            m_hierarchy = Hierarchy::Version();
        }
    }

    const Transform* m_parent = nullptr;
    uint64_t m_edits = 0;
    uint64_t m_hierarchy = 0;
    Matrix4x4 m_parentWorld;
    uint64_t m_parentName = 0;
};

// Kept batches of destroyed graphics, until the next screen render's overlay is collected.
std::vector<std::unique_ptr<DrawBatch>>& RetiredBatches()
{
    static std::vector<std::unique_ptr<DrawBatch>> retired;
    return retired;
}

template <typename T> bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

template <typename T> bool SameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Whether two batches hold the same, bit for bit, but for their sequence number.
bool SameBatch(const DrawBatch& a, const DrawBatch& b)
{
    return a.texture == b.texture && a.blend == b.blend && a.depthTest == b.depthTest && a.depthWrite == b.depthWrite &&
           a.screenSpace == b.screenSpace && a.hasClip == b.hasClip && SameBits(a.clip, b.clip) && a.queue == b.queue &&
           a.sortingLayer == b.sortingLayer && a.sortingOrder == b.sortingOrder && SameBits(a.distance, b.distance) &&
           SameBits(a.indices, b.indices) && SameBits(a.vertices, b.vertices);
}

static_assert(sizeof(QuadDrawKey) == sizeof(void*) + sizeof(uint64_t) + 3 * sizeof(Rect) + sizeof(Color) +
                                         2 * sizeof(Vector3) + sizeof(Quaternion) + 6 * sizeof(float),
              "a key has no padding, so that equal keys are equal bytes");

bool HasEnabledMeshEffect(const Graphic& g)
{
    bool any = false;
    g.GetSceneObject()->ForEachComponent<BaseMeshEffect>([&](BaseMeshEffect* e) { any = any || e->Enabled(); });
    return any;
}

// Lets the retired batches go once a new render takes kept batches: the render before is drawn.
void BeginKeptRender(uint64_t render)
{
    static uint64_t current = 0;
    if (render != current) {
        current = render;
        RetiredBatches().clear();
    }
}

// What the last walk of an overlay canvas for a screen render listed, a part for each child of
// the canvas's object: the kept batches it listed, in order, and the graphics it counted. A part
// whose graphics were all told unchanged by their keys, and where nothing has been stamped since
// that walk began (see Transform::NoteChange), lists the same again: a later walk takes its
// batches from here without coming to its objects. Children are only compared, never followed.
class KeptWalk {
public:
    // What the walk before listed is not to be taken again.
    void Drop() { m_render = 0; }
    // Starts a walk for `list`, of a render taking kept batches, from the canvas's object.
    void Begin(const Transform& root, DrawList& list)
    {
        const uint64_t render = list.KeptBatchesRender();
        // A walk of the same render again counts nothing from the one before.
        m_usable = m_render && m_render != render && root.ChangedAt() <= m_since;
        m_before.swap(m_parts);
        m_beforeEntries.swap(m_entries);
        m_parts.clear();
        m_entries.clear();
        m_next = 0;
        m_list = &list;
        m_render = render;
        m_previousSince = m_since;
        m_since = Transform::BeginChangePass();
    }

    // Before each child of the canvas's object: true when the child's part lists what it listed
    // before, taken from there (its graphics counted in `count`).
    bool Skip(const Transform& child, int& count)
    {
        m_open = Part{&child, static_cast<uint32_t>(m_entries.size()), 0, count, 0, true};
        if (!m_usable)
            return false;
        while (m_next < m_before.size() && m_before[m_next].child != &child)
            ++m_next;
        if (m_next == m_before.size())
            return false;
        const Part& part = m_before[m_next++];
        if (!part.unchanged || part.firstCount != count || child.SubtreeChangedAt() > m_previousSince)
            return false;
        for (uint32_t i = 0; i < part.entries; ++i) {
            const Entry& e = m_beforeEntries[part.firstEntry + i];
            m_list->AddKept(*e.batch, e.revision);
            m_entries.push_back(e);
        }
        m_open.entries = part.entries;
        m_open.counts = part.counts;
        m_parts.push_back(m_open);
        count += part.counts;
        return true;
    }
    // The walk listed a kept batch.
    void Listed(const DrawBatch& batch, uint64_t revision) { m_entries.push_back({&batch, revision}); }
    // A graphic was drawn, or left out, otherwise than as told by its key.
    void NotByKey() { m_open.unchanged = false; }
    // After a child walked: `count` graphics counted so far, `sortedLater` subtrees put off.
    void Walked(const Transform&, int count, size_t sortedLater)
    {
        m_open.entries = static_cast<uint32_t>(m_entries.size()) - m_open.firstEntry;
        m_open.counts = count - m_open.firstCount;
        m_open.unchanged = m_open.unchanged && sortedLater == 0;
        m_parts.push_back(m_open);
    }

private:
    struct Entry {
        const DrawBatch* batch;
        uint64_t revision;
    };
    struct Part {
        const Transform* child;
        uint32_t firstEntry;
        uint32_t entries;
        int firstCount;
        int counts;
        bool unchanged;
    };

    std::vector<Part> m_parts, m_before;
    std::vector<Entry> m_entries, m_beforeEntries;
    Part m_open{};
    size_t m_next = 0;
    DrawList* m_list = nullptr;
    uint64_t m_render = 0;
    uint64_t m_since = 0;
    uint64_t m_previousSince = 0;
    bool m_usable = false;
};

std::unordered_map<const Canvas*, KeptWalk>& KeptWalks()
{
    static std::unordered_map<const Canvas*, KeptWalk> walks;
    return walks;
}

// A list that takes kept batches gets each graphic's kept one, made again from this frame's
// batch only where that differs; any other list, or a list of a render that has already taken
// the graphic's kept batch (a canvas two cameras see), gets a batch of its own. A graphic drawn
// as one quad under a parent is told unchanged by its key alone, without its geometry or world
// matrix. An overlay canvas's children whose graphics were all told by their keys and where
// nothing has changed since list what they listed before (see KeptWalk), without being walked.
void AddCanvasBatches(Canvas& canvas, DrawList& list, bool overlay, float distance)
{
    UIGeometry geometry;
    WorldMatrices world;
    const uint64_t render = list.KeptBatchesRender();
    if (render)
        BeginKeptRender(render);
    // A walk inside another (code a graphic runs that renders the screen) keeps no record, and
    // the record it may change the batches of is not used again.
    static int walksUnderWay = 0;
    KeptWalk* walk = nullptr;
    if (render && overlay && walksUnderWay == 0) {
        constexpr size_t MostCanvases = 256;
        if (KeptWalks().size() > MostCanvases)
            KeptWalks().clear();
        walk = &KeptWalks()[&canvas];
        walk->Begin(canvas.GetTransform(), list);
    } else if (render) {
        if (auto it = KeptWalks().find(&canvas); it != KeptWalks().end())
            it->second.Drop();
    }
    ++walksUnderWay;
    struct Done {
        ~Done() { --walksUnderWay; }
    } done;
    auto addKept = [&](const DrawBatch& batch, uint64_t revision) {
        list.AddKept(batch, revision);
        if (walk)
            walk->Listed(batch, revision);
    };
    DrawBatch made;
    QuadDrawKey key;
    // Each graphic is drawn as the walk comes to it, while its object and components are still
    // in the cache.
    auto emit = [&](const CanvasItem& item) {
        if (!item.visible)
            return;
        Graphic* g = item.graphic;
        KeptDraw* kept = render && g->Kept().render != render ? &g->Kept() : nullptr;
        const uint64_t parentName = kept ? world.ParentName(g->GetTransform()) : 0;
        const bool keyed = parentName && !HasEnabledMeshEffect(*g) && g->DrawnAsQuad(key.rect, key.uv);
        if (!keyed && walk)
            walk->NotByKey();
        if (keyed) {
            const Transform& t = g->GetTransform();
            key.texture = g->MainTexture();
            key.color = g->GetColor();
            key.position = t.LocalPosition();
            key.rotation = t.LocalRotation();
            key.scale = t.LocalScale();
            key.parentWorldName = parentName;
            key.clip = item.clip;
            key.alpha = item.alpha * g->RendererAlpha();
            key.distance = distance;
            key.sortingLayer = canvas.SortingLayerID();
            key.sortingOrder = canvas.SortingOrder();
            key.flags = (item.hasClip ? 1 : 0) | (overlay ? 2 : 0);
            if (key.alpha <= 0)
                return;
            if (kept->hasKey && std::memcmp(&kept->key, &key, sizeof key) == 0) {
                kept->render = render;
                addKept(*kept->batch, kept->revision);
                return;
            }
        }
        geometry.Clear();
        g->SafeCall("Populate", [&] { g->Populate(geometry); });
        for (BaseMeshEffect* effect : g->GetComponents<BaseMeshEffect>())
            if (effect->Enabled())
                effect->SafeCall("ModifyMesh", [&] { effect->ModifyMesh(geometry); });
        if (geometry.indices.empty())
            return;
        float alpha = item.alpha * g->RendererAlpha();
        if (alpha <= 0)
            return;
        Matrix4x4 m = world.Of(g->GetTransform());
        DrawBatch& batch = kept ? made : list.Add();
        batch.vertices.clear();
        batch.texture = g->MainTexture();
        batch.owner = g->GetSceneObject()->InstanceId();
        batch.blend = BlendMode::Alpha;
        batch.screenSpace = overlay;
        batch.depthTest = !overlay;
        batch.depthWrite = false;
        batch.queue = 3000;
        batch.sortingLayer = canvas.SortingLayerID();
        batch.sortingOrder = canvas.SortingOrder();
        batch.distance = distance;
        batch.hasClip = item.hasClip;
        batch.clip = item.clip;
        batch.vertices.reserve(geometry.vertices.size());
        for (DrawVertex v : geometry.vertices) {
            v.position = m.MultiplyPoint3x4(v.position);
            v.color.a *= alpha;
            batch.vertices.push_back(v);
        }
        batch.indices = geometry.indices;
        if (!kept)
            return;
        if (!kept->batch || !SameBatch(*kept->batch, made))
            g->Keep(made);
        kept->render = render;
        kept->hasKey = keyed;
        if (keyed)
            kept->key = key;
        addKept(*kept->batch, kept->revision);
    };
    if (walk)
        CollectGraphicsOf(canvas, emit, walk);
    else
        CollectGraphicsOf(canvas, emit);
}

// A scripted tap on an interface element lands on the centre of its rect as its canvas shows it,
// laid out now: an element made since the frame's layout has not been placed yet.
std::optional<Vector2> ElementCentre(const SceneObject& object)
{
    const auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? object.GetComponentInParent<Canvas>() : nullptr;
    if (!canvas)
        return std::nullopt;
    UISystem::LayoutAll();
    const Rect onScreen = UISystem::ScreenRect(*rect, canvas->EventCamera());
    // An element collapsed to under half a pixel (scaled to zero, say) shows nowhere: a point off the screen
    // has the script report it so rather than tap what lies under its centre.
    if (std::abs(onScreen.width) < 0.5f || std::abs(onScreen.height) < 0.5f)
        return Vector2{-1, -1};
    return onScreen.Center();
}

// Every runtime of a program that has the interface layer gets it from the start, so components
// that only draw overlays are served too; player scripts find its elements on screen.
const bool s_installsWithEveryRuntime = [] {
    Runtime::RegisterStarter([](Runtime&) { UISystem::Ensure(); });
    InputScript::SetScreenPointFinder(ElementCentre);
    InputScript::SetTouchCatcher([](const SceneObject& object) {
        const auto* graphic = object.GetComponent<Graphic>();
        return !graphic || graphic->RaycastTarget();
    });
    return true;
}();

} // namespace

void UISystem::Ensure()
{
    RenderSystem::Ensure();
    Input::Ensure();
}

namespace {
// What a layout pass may leave as the pass before left it: an object whose subtree has not
// changed since that pass started, under a parent that is not laid out anew. `since` is the
// change epoch the pass before began in; 0 lays out everything. `pass` is the epoch this pass
// began in: what is stamped after it is for the next pass to lay out (0: the lists of changed
// children are left as they are).
struct LayoutSkip {
    uint64_t since = 0;
    uint64_t pass = 0;
    bool Unchanged(const Transform& t) const { return t.SubtreeChangedAt() <= since && !t.VisitedEveryPass(); }
    bool Changed(const Transform& t) const { return t.ChangedAt() > since; }
};

void LayoutActiveTree(SceneObject& object, const RectTransform* parent, const Rect& parentRect, LayoutSkip skip);

// A listed child and its place in the sibling order.
struct ListedChild {
    uint32_t key;
    Transform* child;
};

// The listed children of the walks under way, each walk's after those of the walk it is in.
std::vector<ListedChild>& ListedChildren()
{
    static std::vector<ListedChild> listed;
    return listed;
}

// Asks ahead for what laying out the listed child at `i` and those after it read, a step at a
// time: the transform of a child eight on, the object's list of components of one six on, that
// list of one four on and the first components of one two on, each step once the one before has
// come. Listed children are far apart in memory, and each is visited once a pass.
void PrefetchListed(const std::vector<ListedChild>& listed, size_t i)
{
    const size_t end = listed.size();
    if (i + 8 < end)
        __builtin_prefetch(listed[i + 8].child);
    if (i + 6 < end)
        __builtin_prefetch(&listed[i + 6].child->GetSceneObject().Components());
    if (i + 4 < end)
        if (const auto& components = listed[i + 4].child->GetSceneObject().Components(); !components.empty())
            __builtin_prefetch(components.data());
    if (i + 2 < end) {
        const auto& components = listed[i + 2].child->GetSceneObject().Components();
        for (size_t c = 0; c < components.size() && c < 2; ++c) {
            __builtin_prefetch(components[c].get());
            __builtin_prefetch(reinterpret_cast<const char*>(components[c].get()) + 64);
        }
    }
}

// Lays out, in sibling order, the children of `t` on its list of changed children that changed
// since the pass before, and those visited every pass, reading no other child. Laying out a child
// stamps nothing beside it: the list stays as it was when taken. Should the hierarchy change on
// the way, what was listed may be gone: the walk goes on over every child, leaving those it laid
// out already.
void LayoutListedChildren(Transform& t, const RectTransform* rect, const Rect& own, LayoutSkip skip)
{
    t.KeepChildOrder();
    std::vector<ListedChild>& listed = ListedChildren();
    const size_t first = listed.size();
    for (Transform* child : t.ChangedChildren())
        listed.push_back({child->SiblingKey(), child});
    const auto byKey = [](const ListedChild& a, const ListedChild& b) { return a.key < b.key; };
    if (!std::is_sorted(listed.begin() + static_cast<std::ptrdiff_t>(first), listed.end(), byKey))
        std::sort(listed.begin() + static_cast<std::ptrdiff_t>(first), listed.end(), byKey);
    const uint64_t hierarchy = Hierarchy::Version();
    size_t i = first;
    for (; i < listed.size() && Hierarchy::Version() == hierarchy; ++i) {
        PrefetchListed(listed, i);
        Transform& child = *listed[i].child;
        if (!skip.Unchanged(child))
            if (SceneObject& object = child.GetSceneObject(); object.ActiveSelf())
                LayoutActiveTree(object, rect, own, skip);
    }
    if (i < listed.size()) {
        std::vector<const Transform*> done;
        for (size_t d = first; d < i; ++d)
            done.push_back(listed[d].child);
        std::sort(done.begin(), done.end());
        listed.resize(first);
        for (int c = 0; c < t.ChildCount(); ++c) {
            const Transform& child = t.ChildObject(c).GetTransform();
            if (skip.Unchanged(child) || std::binary_search(done.begin(), done.end(), &child))
                continue;
            if (SceneObject& object = child.GetSceneObject(); object.ActiveSelf())
                LayoutActiveTree(object, rect, own, skip);
        }
    }
    listed.resize(first);
}

// Lays out the active children of an object laid out already, whose rect transform is `rect`
// (or null) and `own` that one's rect. Where few of many children are listed changed, only
// those are visited; otherwise each child is, and its stamp read.
void LayoutActiveChildren(SceneObject& object, const RectTransform* rect, const Rect& own, LayoutSkip skip)
{
    Transform& t = object.GetTransform();
    if (t.ChildCount() == 0)
        return;
    if (skip.since && t.ChangedChildren().size() * 2 <= static_cast<size_t>(t.ChildCount())) {
        LayoutListedChildren(t, rect, own, skip);
    } else {
        for (int i = 0; i < t.ChildCount(); ++i) {
            if (skip.since)
                PrefetchSiblingStamps(t, i + 4);
            else
                PrefetchSibling(t, i + 4);
            const Transform& child = t.ChildObject(i).GetTransform();
            if (skip.since && skip.Unchanged(child))
                continue;
            if (SceneObject& object = child.GetSceneObject(); object.ActiveSelf())
                LayoutActiveTree(object, rect, own, skip);
        }
    }
    if (skip.pass)
        t.TrimChangedChildren(skip.pass);
}

// Lays out an object active in the hierarchy, then its active children. `parentRect` is the rect
// of `parent`, the parent's rect transform, if it has one. A changed object lays out all of its
// subtree: its rect is what its children are placed in.
void LayoutActiveTree(SceneObject& object, const RectTransform* parent, const Rect& parentRect, LayoutSkip skip)
{
    auto* rect = object.GetComponent<RectTransform>();
    bool readsAround = false;
    if (rect) {
        readsAround = LayoutGroups::FitSize(object);
        rect->ApplyUnder(parent, parentRect);
    }
    Transform& t = object.GetTransform();
    if (skip.since && skip.Changed(t))
        skip.since = 0;
    readsAround = LayoutGroups::ApplyOn(object) || readsAround;
    // Layout groups and fitters read what no stamp tells of (a text's size, say): passes always
    // come to them.
    if (readsAround && !t.VisitedEveryPass())
        t.SetVisitedEveryPass();
    if (t.ChildCount() > 0)
        LayoutActiveChildren(object, rect, rect ? rect->RectUnder(parent, parentRect) : Rect(), skip);
}

// The root canvases laid out by the last pass, and the change epoch it began in: a root laid
// out then needs only what changed since; any other is laid out whole.
struct LastLayout {
    std::vector<const Canvas*> roots;
    uint64_t since = 0;
};

LastLayout& LastLayoutPass()
{
    static LastLayout last;
    return last;
}
} // namespace

void UISystem::LayoutAll()
{
    LastLayout& last = LastLayoutPass();
    std::vector<const Canvas*> before = std::move(last.roots);
    const uint64_t since = last.since;
    last.roots.clear();
    last.since = Transform::BeginChangePass();
    for (Canvas* canvas : RootCanvases()) {
        if (!canvas->GetSceneObject()->ActiveInHierarchy())
            continue;
        PlaceRoot(*canvas);
        SceneObject& root = *canvas->GetSceneObject();
        LayoutGroups::ApplyOn(root);
        LayoutSkip skip;
        skip.pass = last.since;
        if (std::find(before.begin(), before.end(), canvas) != before.end())
            skip.since = since;
        if (skip.since && skip.Changed(root.GetTransform()))
            skip.since = 0;
        // The root is active in the hierarchy: so is each child active itself.
        const RectTransform* rect = canvas->GetRectTransform();
        LayoutActiveChildren(root, rect, rect ? rect->GetRect() : Rect(), skip);
        last.roots.push_back(canvas);
    }
}

void UISystem::LayoutTree(SceneObject& object)
{
    if (object.ActiveInHierarchy())
        LayoutActiveTree(object, nullptr, {}, {});
}

std::vector<CanvasItem> UISystem::CollectGraphics(Canvas& canvas)
{
    std::vector<CanvasItem> out;
    CollectGraphicsOf(canvas, [&](const CanvasItem& item) { out.push_back(item); });
    return out;
}

Rect UISystem::ScreenRect(const RectTransform& rect, const Camera* camera)
{
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& c : corners) {
        Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, c);
        mn = Vector2::Min(mn, s);
        mx = Vector2::Max(mx, s);
    }
    return Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
}

bool UISystem::HitRect(const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector3& world,
                       float& distance)
{
    Ray ray = RectTransformUtility::ScreenPointToRay(camera, screenPoint);
    const Transform& t = rect.GetTransform();
    // A rect scaled to nothing (a popup waiting at scale zero) covers no point of the screen.
    const Vector3 scale = t.LossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f)
        return false;
    std::optional<float> hit = DistanceToPlaneOf(t, ray);
    if (!hit || (camera && *hit < 0))
        return false;
    const float d = *hit;
    world = ray.GetPoint(d);
    Vector3 local = t.InverseTransformPoint(world);
    Rect r = rect.GetRect();
    // Edges count on all sides, so a point exactly on the border still hits.
    bool inside = local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
    distance = camera ? d : 0;
    return inside;
}

void UISystem::RetireKeptBatch(std::unique_ptr<DrawBatch> batch) { RetiredBatches().push_back(std::move(batch)); }

void UISystem::DrawOverlay(DrawList& list, Vector2 /*screenSize*/)
{
    auto canvases = RootCanvases();
    std::vector<Canvas*> overlays;
    for (Canvas* c : canvases)
        if (c->EffectiveMode() == RenderMode::ScreenSpaceOverlay && c->GetSceneObject()->ActiveInHierarchy())
            overlays.push_back(c);
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (Canvas* c : overlays)
        AddCanvasBatches(*c, list, true, 0);
}

void UISystem::DrawForCamera(const Camera& camera, DrawList& list)
{
    for (Canvas* c : RootCanvases()) {
        if (!c->GetSceneObject()->ActiveInHierarchy())
            continue;
        RenderMode mode = c->EffectiveMode();
        if (mode == RenderMode::ScreenSpaceCamera && c->WorldCamera() == &camera)
            AddCanvasBatches(*c, list, false, c->PlaneDistance());
        else if (mode == RenderMode::WorldSpace && camera.SeesLayer(c->GetSceneObject()->Layer())) {
            float distance = -camera.WorldToCameraMatrix().MultiplyPoint3x4(c->GetTransform().Position()).z;
            AddCanvasBatches(*c, list, false, distance);
        }
    }
}

void UISystem::ProcessInput()
{
    EventSystem* system = EventSystem::Current();
    if (!system)
        return;
    LayoutAll();
    system->Process();
}

namespace {
const bool s_registered = [] {
    RenderSystem::AddPreRender(&UISystem::LayoutAll);
    RenderSystem::AddDrawSource(&UISystem::DrawForCamera);
    RenderSystem::AddOverlaySource(0, &UISystem::DrawOverlay);
    Input::AddFrameListener(&UISystem::ProcessInput);
    RenderSystem::AddResetHandler([] {
        RetiredBatches().clear();
        KeptWalks().clear();
        ParentMatrixNames().Clear();
    });
    return true;
}();
} // namespace

namespace RectTransformUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint)
{
    if (camera)
        return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    return {{screenPoint.x, screenPoint.y, -100000.0f}, Vector3::Forward()};
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world)
{
    if (!camera)
        return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint)
{
    Ray ray = ScreenPointToRay(camera, screenPoint);
    std::optional<float> hit = DistanceToPlaneOf(rect.GetTransform(), ray);
    if (!hit)
        return false;
    worldPoint = ray.GetPoint(*hit);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    Vector3 local = rect.GetTransform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera)
{
    Vector3 world;
    float distance = 0;
    return UISystem::HitRect(rect, screenPoint, camera, world, distance);
}

} // namespace RectTransformUtility

} // namespace Engine
