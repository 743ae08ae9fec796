/*
 * Prepares a character for the nail salon and puts the outfit back afterwards. Init sorts the
 * active items into a glove list and a dress list, and SetDressActive and Clear work from those
 * lists alone, so an item that was already inactive is not switched on by them. Init also finds or
 * creates the nail control and hands it this object, through which models are bound to the
 * character's bones. The show methods drive the character's animation and do nothing until
 * m_Modified is set.
 */
#include "game/scenes/nails/NailRoleEntity.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/scenes/nails/NailColliderControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/resources/WeppDressHolders.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "studio/ui/QzAnimationData.h"
#include "studio/ui/QzCharacterAnimation.h"

namespace Game {
namespace {

constexpr const char* BasicCategory = "basic";

std::shared_ptr<Quorvane::QzAnimationData> Clip(const char* name, Engine::WrapMode mode)
{
    return std::make_shared<Quorvane::QzAnimationData>(name, std::string(), mode);
}

// An item with no holder or no parent category counts as outside "basic", so Init lists and hides
// it like other clothing.
bool InBasicCategory(const Quorvane::WeppDressItemModelSet& item)
{
    const Quorvane::WeppDressItemHolder* holder = item.ItemHolder();
    const Quorvane::WeppHolderBase* category = holder ? holder->ParentHolder() : nullptr;
    return category && category->id == BasicCategory;
}

} // namespace

void NailRoleEntity::Init(Quorvane::WeppRoleEntity* role, Engine::Transform* braceletsColliderRoot)
{
    m_Role = role;
    // Emptied before the null check, so items of an earlier character cannot be switched by a
    // later SetDressActive.
    m_DressList.clear();
    m_GloveList.clear();
    if (!role)
        return;
    if (Quorvane::WeppRoleDress* dress = role->Dress())
        for (const auto& item : dress->GetAllDressItems()) {
            // Inactive items are skipped so that Clear does not reveal clothing that was hidden
            // before the salon began.
            if (!item || InBasicCategory(*item) || !item->IsActive())
                continue;
            const Quorvane::WeppDressItemHolder* holder = item->ItemHolder();
            if (holder && holder->CoverLayer() == WeppDressCoverLayer::Top_Gloves) {
                item->SetIsActive(false);
                m_GloveList.push_back(item);
            } else {
                m_DressList.push_back(item);
            }
        }

    Engine::SceneObject* object = role->GetSceneObject();
    auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
    capsule->SetCenter(ColliderCenter);
    capsule->SetRadius(ColliderRadius);
    capsule->SetHeight(ColliderHeight);
    collider = capsule;

    QzNailControl* control = object->GetComponentInChildren<QzNailControl>(true);
    // Clear leaves the control's object in place, so a second Init on the same character finds it
    // here and adds no second root.
    if (!control) {
        Engine::SceneObject* root = Engine::SceneObject::Create(NailRootName);
        root->GetTransform().SetParent(&role->GetTransform(), false);
        control = root->AddComponent<QzNailControl>();
    }
    m_NailControl = control;
    control->InitCharacter(this);
    Quorvane::QzCharacterAnimation* animation = role->Animation();
    // The colliders are set up from the animation's transform, or from the character's own when it
    // has no animation.
    control->InitCollider(animation ? &animation->GetTransform() : &role->GetTransform());
    control->InitPaintDict();
    if (NailColliderControl* colliders = control->ColliderControl())
        colliders->InitColliderDict(braceletsColliderRoot);
    // Touches the dress list only; the gloves went off in the loop above and come back only in
    // Clear.
    SetDressActive(false);
}

void NailRoleEntity::SetDressActive(bool active)
{
    for (const auto& item : m_DressList)
        if (item)
            item->SetIsActive(active);
}

void NailRoleEntity::Clear()
{
    SetDressActive(true);
    for (const auto& item : m_GloveList)
        if (item)
            item->SetIsActive(true);
    // Empties the control but does not destroy it. The handle gives null if the object has already
    // gone, and the step is then skipped.
    if (QzNailControl* control = m_NailControl.Get()) {
        if (NailColliderControl* colliders = control->ColliderControl())
            colliders->Clear();
        control->ClearPaintData();
    }
    if (Engine::CapsuleCollider* capsule = collider.Get())
        Engine::Object::DestroyImmediate(capsule);
    collider = nullptr;
}

void NailRoleEntity::RebindModelBone(Engine::SceneObject* model)
{
    Quorvane::WeppRoleEntity* role = m_Role.Get();
    if (Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr)
        dress->RebindModelBone(model);
}

// Plays "show_start" once and then holds "show_loop" until another clip replaces it, as EndShow
// does with "show_end".
void NailRoleEntity::PlayShow()
{
    Quorvane::WeppRoleEntity* role = m_Role.Get();
    Quorvane::QzCharacterAnimation* animation = role ? role->Animation() : nullptr;
    if (!m_Modified || !animation)
        return;
    animation->PlayList({Clip("show_start", Engine::WrapMode::Once), Clip("show_loop", Engine::WrapMode::Loop)});
}

void NailRoleEntity::EndShow()
{
    Quorvane::WeppRoleEntity* role = m_Role.Get();
    Quorvane::QzCharacterAnimation* animation = role ? role->Animation() : nullptr;
    if (m_Modified && animation)
        animation->Play(Clip("show_end", Engine::WrapMode::Once));
}

// The one-clip form of the show, as a routine that yields what StartPlay returns. Without a
// changed nail or an animation it finishes at once.
Engine::Routine NailRoleEntity::ShowNail()
{
    Engine::Ref<Quorvane::WeppRoleEntity> role = m_Role;
    Quorvane::QzCharacterAnimation* animation = role ? role->Animation() : nullptr;
    if (!m_Modified || !animation)
        co_return;
    animation->SetCrossEnable(true);
    co_yield animation->StartPlay(std::string("show"));
}

} // namespace Game
