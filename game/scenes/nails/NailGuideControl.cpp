/*
 * Places guide circles at the UI points of collider tags and shows or hides them by category. Nail
 * and ring circles are created the first time they are shown and then reused, while the accessory
 * circle comes from a registered field. InitGuide has to run first, and the collider control needs
 * its tags by then, because the circles are built from its lists. Entry i of the nail circles
 * belongs to entry i of the shape tags, and Stop hides all three kinds at once.
 */
#include "game/scenes/nails/NailGuideControl.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/nails/NailColliderControl.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzGuide.h"
#include "studio/ui/QzTool.h"

namespace Game {
namespace {

using Quorvane::GuideArrowType;
using Quorvane::QzGuideCircle;
using CircleRefs = std::vector<Engine::Ref<QzGuideCircle>>;

const Engine::TypeRegistrar<NailGuideControl, Engine::Component>
    s_type("NailGuideControl", [](Engine::TypeBuilder<NailGuideControl>& t) {
        t.Field("m_AccessoryGuide", &NailGuideControl::m_AccessoryGuide)
            .Field("m_GuideManager", &NailGuideControl::m_GuideManager);
    });

Engine::Vector3 UIPoint(const NailItemTag& tag)
{
    return Quorvane::QzTool::GetSceneToUIWorldPos(tag.GetTransform().Position());
}

// Entries can be null where a circle could not be created, so each one is checked.
void HideAll(const CircleRefs& circles)
{
    for (const auto& circle : circles)
        if (QzGuideCircle* c = circle.Get())
            c->HideTip();
}

} // namespace

void NailGuideControl::InitGuide(NailColliderControl* colliderControl)
{
    m_ColliderControl = colliderControl;
    if (QzGuideCircle* accessory = m_AccessoryGuide.Get())
        accessory->SetArrowEnable(false);
}

// The instance is destroyed when it holds no circle component, so a bad template leaves no stray
// object under the guide. The circle belongs to the scene; callers keep only a reference.
QzGuideCircle* NailGuideControl::CreateCircle(Engine::Vector3 scenePosition)
{
    Engine::SceneObject* object =
        Quorvane::WeppLoad::Instantiate(CircleTemplatePath, &GetTransform(), Quorvane::WeppLoad::TransStayOption::Non);
    QzGuideCircle* circle = object ? object->GetComponentInChildren<QzGuideCircle>(true) : nullptr;
    if (!circle) {
        Engine::Debug::LogError(std::string("NailGuideControl: no guide circle in [") + CircleTemplatePath + "]");
        if (object)
            Engine::Object::Destroy(object);
        return nullptr;
    }
    object->GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
    circle->SetTipPosition(Quorvane::QzTool::GetSceneToUIWorldPos(scenePosition), GuideArrowType::Up);
    return circle;
}

void NailGuideControl::ShowShapeGuide(bool arrows)
{
    if (!m_ColliderControl)
        return;
    const std::vector<NailItemTag*> tags = m_ColliderControl->GetColliderList(NailCategory::Shape);
    // A failed circle is stored as null on purpose of position: skipping it would shift the later
    // circles onto the wrong nails. An empty tag list leaves the vector empty, so the next call
    // tries again.
    if (m_ShapeGuide.empty()) {
        for (NailItemTag* tag : tags)
            m_ShapeGuide.emplace_back(CreateCircle(tag->GetTransform().Position()));
    } else {
        // The hand may have moved since the last show, so the existing circles are placed anew.
        // The double bound covers a tag list that has become shorter or longer than the circle
        // list.
        for (size_t i = 0; i < m_ShapeGuide.size() && i < tags.size(); ++i)
            if (QzGuideCircle* circle = m_ShapeGuide[i].Get())
                circle->SetTipPosition(UIPoint(*tags[i]), GuideArrowType::Up);
    }
    for (const auto& ref : m_ShapeGuide) {
        if (QzGuideCircle* circle = ref.Get()) {
            // The same circles serve the plain guide and the tap request, so the arrows have to be
            // set on each show or the previous mode would stick.
            circle->SetArrowEnable(arrows);
            circle->ShowTip(QzGuideCircle::DefaultBlinks);
        }
    }
}

void NailGuideControl::HideShapeGuide() { HideAll(m_ShapeGuide); }

void NailGuideControl::ShowRingGuide()
{
    // Unlike the nail circles, ring circles get their position only here, at creation, and are not
    // moved when shown again.
    if (m_RingGuide.empty() && m_ColliderControl) {
        for (NailItemTag* tag : m_ColliderControl->GetColliderList(NailCategory::Ring)) {
            QzGuideCircle* circle = CreateCircle(tag->GetTransform().Position());
            if (circle)
                circle->SetArrowEnable(false);
            m_RingGuide.emplace_back(circle);
        }
    }
    for (const auto& ref : m_RingGuide)
        if (QzGuideCircle* circle = ref.Get())
            circle->ShowTip(QzGuideCircle::DefaultBlinks);
}

void NailGuideControl::HideRingGuide() { HideAll(m_RingGuide); }

// Does nothing until InitGuide has supplied the collider control and the bracelet bone has its
// tag, so it belongs after both.
void NailGuideControl::InitAccessoryPosition()
{
    QzGuideCircle* accessory = m_AccessoryGuide.Get();
    if (!accessory || !m_ColliderControl)
        return;
    const std::vector<NailItemTag*> tags = m_ColliderControl->GetColliderList(NailCategory::Bracelets);
    if (!tags.empty())
        accessory->SetTipPosition(UIPoint(*tags.front()), GuideArrowType::Up);
}

void NailGuideControl::ShowAccessoryGuide()
{
    QzGuideCircle* accessory = m_AccessoryGuide.Get();
    if (!accessory)
        return;
    accessory->ShowTip(QzGuideCircle::DefaultBlinks);
    Engine::Transform& transform = accessory->GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + AccessoryShift);
}

void NailGuideControl::HideAccessoryGuide()
{
    if (QzGuideCircle* accessory = m_AccessoryGuide.Get())
        accessory->HideTip();
}

// Anything other than rings and the bracelet is shown on the nails, and without arrows. HideGuide
// has to keep the same split, or circles shown for a category would stay on.
void NailGuideControl::ShowGuide(NailCategory category)
{
    if (category == NailCategory::Ring)
        ShowRingGuide();
    else if (category == NailCategory::Bracelets)
        ShowAccessoryGuide();
    else
        ShowShapeGuide(false);
}

void NailGuideControl::HideGuide(NailCategory category)
{
    if (category == NailCategory::Ring)
        HideRingGuide();
    else if (category == NailCategory::Bracelets)
        HideAccessoryGuide();
    else
        HideShapeGuide();
}

void NailGuideControl::ShowStateGuide() { ShowShapeGuide(true); }

void NailGuideControl::Stop()
{
    if (Quorvane::QzGuideManager* manager = m_GuideManager.Get())
        manager->Stop();
    HideShapeGuide();
    HideRingGuide();
    HideAccessoryGuide();
}

Engine::Vector3 NailGuideControl::GetGuidePos(NailCategory category, int index) const
{
    std::vector<NailItemTag*> tags;
    if (m_ColliderControl) {
        tags = m_ColliderControl->GetColliderList(category);
        // A category without tags borrows the nail positions. This also happens to rings or the
        // bracelet when their bones were not found.
        if (tags.empty())
            tags = m_ColliderControl->GetColliderList(NailCategory::Shape);
    }
    if (tags.empty()) {
        Engine::Debug::LogError("NailGuideControl->GetGuidePos: no collider tag for " + ToString(category));
        return {};
    }
    const int count = static_cast<int>(tags.size());
    // The index is a position in the tag list, not a finger number: with five tags, 0 is the first
    // and 4 the last, 5 is logged and returns the origin, and -1 draws one from 0 to 4.
    const int at = index == -1 ? Engine::Random::Range(0, count) : index;
    if (at < 0 || at >= count) {
        Engine::Debug::LogError("NailGuideControl->GetGuidePos: no tag " + std::to_string(at) + " of " +
                                ToString(category));
        return {};
    }
    return UIPoint(*tags[static_cast<size_t>(at)]);
}

} // namespace Game
