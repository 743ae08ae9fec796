/*
 * Turns two injected signals into interface objects. WarningControl replaces a character's entry
 * in _RoleTips with a new tip and a ShowTip routine, which calls PlaceTip each frame to project
 * the head's position onto the parent rect. LeftWarningEnable drives the separate edge warning,
 * whose StartLeftWarning routine lights its pieces one after another. Both paths keep their
 * routine handles, so a later signal can stop the old routine before another starts.
 */
#include "game/scenes/dating/DateGameWarningManager.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/dating/DateGameUIFollow.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DateGameWarningManager, Engine::Component, Vostrel::GameView>
    s_type("DateGameWarningManager", [](Engine::TypeBuilder<DateGameWarningManager>& t) {
        t.Field("waringParentTransform", &DateGameWarningManager::waringParentTransform)
            .Field("UICanvas", &DateGameWarningManager::UICanvas)
            .Field("m_LeftWarning", &DateGameWarningManager::m_LeftWarning);
    });

using Load = Quorvane::WeppLoad;

// The character's head bone; its own transform, with a warning, when it has no body or no head.
Engine::Transform* HeadOf(Quorvane::WeppRoleEntity& role)
{
    if (Quorvane::WeppRoleBody* body = role.Body())
        if (Engine::Transform* head = body->GetBone(WeppRoleBoneID::Head))
            return head;
    Engine::Debug::LogWarning("DateGameWarningManager: '" + role.Name() +
                              "' has no head bone; its mark follows the character");
    return &role.GetTransform();
}

// The object first, then its descendants depth first, children in order.
void CollectDepthFirst(Engine::SceneObject& object, std::vector<Engine::Ref<Engine::SceneObject>>& out)
{
    // The order sets the lighting sequence: a root with children A (holding A1) and B gives root,
    // A, A1, B. A parent thus comes before its descendants, which could not show while it was
    // inactive.
    out.emplace_back(&object);
    Engine::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        CollectDepthFirst(t.GetChild(i)->GetSceneObject(), out);
}

} // namespace

void DateGameWarningManager::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(WarningSingle)(WarningLeftSingle);
}

void DateGameWarningManager::AddListeners()
{
    GameView::AddListeners();
    if (WarningSingle)
        WarningSingle->AddListener(this, &DateGameWarningManager::WarningControl);
    if (WarningLeftSingle)
        WarningLeftSingle->AddListener(this, &DateGameWarningManager::LeftWarningEnable);
    if (m_LeftWarning)
        m_LeftWarning->SetActive(false);
    _MainCamera = Engine::Camera::Main();
    if (!waringParentTransform)
        waringParentTransform = GetSceneObject()->GetComponent<Engine::RectTransform>();
    if (!UICanvas)
        if (Engine::Canvas* canvas = GetSceneObject()->GetComponentInParent<Engine::Canvas>())
            UICanvas = canvas->RootCanvas();
}

void DateGameWarningManager::RemoveListeners()
{
    GameView::RemoveListeners();
    if (WarningSingle)
        WarningSingle->RemoveListeners(this);
    if (WarningLeftSingle)
        WarningLeftSingle->RemoveListeners(this);
}

void DateGameWarningManager::WarningControl(Quorvane::WeppRoleEntity* role, WarningActType act, Engine::Vector2 offset)
{
    if (!role)
        return;
    // Removal comes before the switch because acts that make no tip return from its default
    // branch. It also has to precede the map assignment below, which would overwrite the old
    // handle and leave the old tip on screen with its routine running.
    RemoveTip(role);
    Engine::SceneObject* tip = nullptr;
    switch (act) {
    case WarningActType::add_warning:
        tip = CreateWarningMark();
        break;
    case WarningActType::add_thinkpopup:
        tip = CreateThinkPopup();
        break;
    default:
        return;
    }
    WarningInstance instance;
    instance.go = tip;
    // The head is looked up once, here; the routine then follows that one transform for as long as
    // the tip lasts.
    instance.cor = StartRoutine(ShowTip(this, tip, HeadOf(*role), offset), "ShowTip");
    _RoleTips[role] = std::move(instance);
}

void DateGameWarningManager::RemoveTip(const Quorvane::WeppRoleEntity* role)
{
    auto found = _RoleTips.find(role);
    if (found == _RoleTips.end())
        return;
    // The routine is stopped first so that nothing still follows the tip being destroyed. The tip
    // may already be gone, hence the test, and the entry is erased either way.
    StopRoutine(found->second.cor);
    if (Engine::SceneObject* tip = found->second.go.Get())
        Engine::Object::Destroy(tip);
    _RoleTips.erase(found);
}

Engine::SceneObject* DateGameWarningManager::TipOf(const Quorvane::WeppRoleEntity* role) const
{
    // Null covers both a character with no entry and an entry whose tip has been destroyed.
    auto found = _RoleTips.find(role);
    return found == _RoleTips.end() ? nullptr : found->second.go.Get();
}

Engine::SceneObject* DateGameWarningManager::CreateWarningMark()
{
    Engine::Transform* parent = waringParentTransform ? &waringParentTransform->GetTransform() : nullptr;
    return Load::InstantiateOrCreate(WarningPath, parent, Load::TransStayOption::Local);
}

Engine::SceneObject* DateGameWarningManager::CreateThinkPopup()
{
    Engine::Transform* parent = waringParentTransform ? &waringParentTransform->GetTransform() : nullptr;
    // The counter is shared by all characters, so successive bubbles take paths 0, 1, 2 and then 3
    // % 3 = 0 again, whoever they are for.
    const char* path = _ThinkPopupPaths[static_cast<size_t>(_ThinkPopupIndex) % _ThinkPopupPaths.size()];
    Engine::SceneObject* bubble = Load::InstantiateOrCreate(path, parent, Load::TransStayOption::Non);
    // The sound plays on the manager's object, not on the bubble, so RemoveTip does not destroy
    // the object it was played on.
    Quorvane::WeppAudio::PlayOnTarget(GetSceneObject(), ThinkSound, false);
    ++_ThinkPopupIndex;
    return bubble;
}

void DateGameWarningManager::PlaceTip(Engine::SceneObject& tip, Engine::Vector3 world)
{
    // A scene may wake this view before its main camera.
    if (!_MainCamera)
        _MainCamera = Engine::Camera::Main();
    auto* tipRect = tip.GetComponent<Engine::RectTransform>();
    // Without a parent rect there is no plane to project onto, so the tip takes the world position
    // itself.
    if (!waringParentTransform) {
        tip.GetTransform().SetPosition(world);
        return;
    }
    // When the screen ray misses the rect's plane this is (0, 0), and the tip is put there for
    // that frame.
    const Engine::Vector2 local = WorldToRectPoint(_MainCamera.Get(), *waringParentTransform, UICanvas.Get(), world);
    if (tipRect)
        tipRect->SetAnchoredPosition(local);
    else
        tip.GetTransform().SetLocalPosition({local.x, local.y, 0});
}

Engine::Routine DateGameWarningManager::ShowTip(Engine::Ref<DateGameWarningManager> self,
                                                Engine::Ref<Engine::SceneObject> tip,
                                                Engine::Ref<Engine::Transform> head, Engine::Vector2 offset)
{
    if (tip)
        tip->SetActive(true);
    // The offset is in world units and is added before the projection: a head at (2, 1.5, 4) with
    // offset (0, 0.3) is followed at (2, 1.8, 4). The tip is placed before the first wait, and the
    // three references are tested again after each one because any of them may go meanwhile.
    while (self && tip && head) {
        self->PlaceTip(*tip, head->Position() + Engine::Vector3(offset.x, offset.y, 0));
        co_yield Engine::WaitForEndOfFrame{};
    }
}

void DateGameWarningManager::LeftWarningEnable(bool show)
{
    // Stopping first keeps a repeated show signal from leaving two sequences switching the same
    // pieces.
    StopRoutine(m_LeftWarningRoutine);
    m_LeftWarningRoutine = {};
    if (m_LeftWarning)
        m_LeftWarning->SetActive(show);
    if (show)
        m_LeftWarningRoutine = StartRoutine(StartLeftWarning(this), "StartLeftWarning");
}

void DateGameWarningManager::CollectLeftWarnings()
{
    // The list is filled once and reused by later runs, so objects added under the edge warning
    // afterwards do not join the sequence.
    if (!tLeftWarnings.empty() || !m_LeftWarning)
        return;
    CollectDepthFirst(*m_LeftWarning, tLeftWarnings);
}

Engine::Routine DateGameWarningManager::StartLeftWarning(Engine::Ref<DateGameWarningManager> self)
{
    if (!self)
        co_return;
    self->CollectLeftWarnings();
    if (self->tLeftWarnings.empty())
        co_return;
    while (self) {
        // The root is in the list too, at index 0, so this sweep hides the whole group and the
        // first step below brings the root back before its descendants.
        for (const Engine::Ref<Engine::SceneObject>& piece : self->tLeftWarnings)
            if (piece)
                piece->SetActive(false);
        // Without this wait the root would be hidden and shown again in one go, with no pause
        // between rounds.
        co_yield Engine::WaitForEndOfFrame{};
        for (size_t i = 0; self && i < self->tLeftWarnings.size(); ++i) {
            // One sound is asked for per step, even if the piece itself is gone. Four pieces make
            // four sounds over 0.6 s, and the last piece stays lit for a full step before the next
            // sweep.
            PlayKeptSoundOnTarget(self->GetSceneObject(), AttentionSound, self->m_AttentionSound);
            if (Engine::SceneObject* piece = self->tLeftWarnings[i].Get())
                piece->SetActive(true);
            co_yield Engine::WaitForSeconds{LeftWarningStep};
        }
    }
}

} // namespace Game
