/*
 * Hangs small touch spheres on the hand's bones and finds them again by category, index or screen
 * point. SetNailControl supplies the bone root and has to run before InitColliderDict, which fills
 * the dictionaries that the lookups read. Finger numbers run from 1 to 5, while the path arrays
 * are indexed from 0. A category that gets no sphere here yields null or an empty list, so callers
 * have to handle both.
 */
#include "game/scenes/nails/NailColliderControl.h"

#include "engine/core/Debug.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/SceneGraphExtensions.h"

namespace Game {

namespace {

const Engine::TypeRegistrar<NailColliderControl, Engine::Component, Vostrel::GameView>
    s_registrar("NailColliderControl");

// Finger bones count from 0 but nails from 1, hence two arguments: "0" and '1' end in "Bip001 L
// Finger0/Bip001 L Finger01/Bip001 L Finger02/nail_001".
std::string NailPath(const char* finger, char digit)
{
    const std::string hand = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/"
                             "Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand/";
    const std::string bone = std::string("Bip001 L Finger") + finger;
    return hand + bone + "/" + bone + "1/" + bone + "2/nail_00" + digit;
}

} // namespace

const std::array<std::string, 5> NailColliderControl::NailPaths = {
    NailPath("0", '1'), NailPath("1", '2'), NailPath("2", '3'), NailPath("3", '4'), NailPath("4", '5'),
};

const std::array<std::string, 10> NailColliderControl::RingPaths = {
    "ring_001", "ring_002", "ring_003", "ring_004", "ring_005",
    "ring_006", "ring_007", "ring_008", "ring_009", "ring_010",
};

void NailColliderControl::SetNailControl(QzNailControl* nailControl, Engine::Transform* boneRoot)
{
    m_NailControl = nailControl;
    m_BoneRoot = boneRoot ? &boneRoot->GetSceneObject() : nullptr;
}

void NailColliderControl::InitColliderDict(Engine::Transform* /*braceletsColliderRoot*/)
{
    Engine::Transform* root = m_BoneRoot ? &m_BoneRoot->GetTransform() : nullptr;
    if (!root) {
        Engine::Debug::LogError("lost : bone root");
        return;
    }
    auto findBone = [root](const std::string& name) {
        Engine::Transform* bone = Vostrel::TransformExtensions::FindNode(*root, name, true);
        if (!bone)
            Engine::Debug::LogError("lost : " + name);
        return bone;
    };
    // The rings have to be recorded before the finger loop, which reads them back through
    // GetRingRoot. All ten names are looked up, but only keys 1 to 5 get a sphere below.
    m_RingDict.clear();
    for (int i = 1; i <= static_cast<int>(RingPaths.size()); ++i)
        if (Engine::Transform* bone = findBone(RingPaths[static_cast<size_t>(i - 1)]))
            m_RingDict[i] = &bone->GetSceneObject();
    Engine::Transform* accessory = findBone(AccessoryPath);
    m_AccessoryTransform = accessory ? &accessory->GetSceneObject() : nullptr;

    m_ColliderDict.clear();
    for (int finger = 1; finger <= static_cast<int>(NailPaths.size()); ++finger) {
        const std::string& path = NailPaths[static_cast<size_t>(finger - 1)];
        Engine::Transform* nail = root->Find(path);
        // A finger without its nail bone gets no spheres at all, not even the one on its ring
        // bone; the remaining fingers are still set up.
        if (!nail) {
            Engine::Debug::LogError("lost : " + path);
            continue;
        }
        // Three spheres share one spot so that each category has its own tag, with its own texture
        // index, for the same nail.
        for (NailCategory category : {NailCategory::Shape, NailCategory::Pattern, NailCategory::Rhinestone})
            AddTag(category, finger, 0.005f, nail);
        if (Engine::Transform* ring = GetRingRoot(finger))
            AddTag(NailCategory::Ring, finger, 0.005f, ring);
    }
    // The bracelet has a single sphere, under index 1 and with four times the radius of the finger
    // ones.
    if (accessory)
        AddTag(NailCategory::Bracelets, 1, 0.02f, accessory);
}

// The local position and rotation are zeroed after parenting, so the sphere sits at the bone's
// origin and follows it. Tags are appended in creation order, which for nails and rings is finger
// order; the guide pairs its nail circles with tags by that position.
void NailColliderControl::AddTag(NailCategory category, int index, float radius, Engine::Transform* bone)
{
    Engine::SceneObject* go = Engine::SceneObject::Create(NailCategoryExtensions::GetRVKey(category, index));
    go->AddComponent<Engine::SphereCollider>()->SetRadius(radius);
    go->GetTransform().SetParent(bone, false);
    go->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    go->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    auto* tag = go->AddComponent<NailItemTag>();
    tag->category = category;
    tag->index = index;
    tag->texture_index = 0;
    m_ColliderDict[category].push_back(tag);
}

NailItemTag* NailColliderControl::GetTouchCollider(NailCategory category, Engine::Vector3 screenPosition)
{
    auto it = m_ColliderDict.find(category);
    if (it == m_ColliderDict.end())
        return nullptr;
    // Where spheres overlap on the screen, the one created first wins, which is the lower finger.
    for (NailItemTag* tag : LiveTags(it->second))
        if (tag->GetTouchEnable(screenPosition))
            return tag;
    return nullptr;
}

NailItemTag* NailColliderControl::GetColliderTag(NailCategory category, int index) const
{
    auto it = m_ColliderDict.find(category);
    if (it == m_ColliderDict.end())
        return nullptr;
    for (NailItemTag* tag : LiveTags(it->second))
        if (tag->index == index)
            return tag;
    return nullptr;
}

std::vector<NailItemTag*> NailColliderControl::GetColliderList(NailCategory category) const
{
    auto it = m_ColliderDict.find(category);
    return it == m_ColliderDict.end() ? std::vector<NailItemTag*>{} : LiveTags(it->second);
}

// Null both for an index without a ring bone and for an entry whose reference is empty.
Engine::Transform* NailColliderControl::GetRingRoot(int index) const
{
    auto it = m_RingDict.find(index);
    return it != m_RingDict.end() && it->second ? &it->second->GetTransform() : nullptr;
}

Engine::Transform* NailColliderControl::AccessoryTransform() const
{
    return m_AccessoryTransform ? &m_AccessoryTransform->GetTransform() : nullptr;
}

void NailColliderControl::ClearNailTextureIndex(NailCategory category, int index)
{
    if (NailItemTag* tag = GetColliderTag(category, index))
        tag->texture_index = 0;
}

// Destroys the whole child object, sphere and tag together, and leaves the bones alone, so
// GetRingRoot and AccessoryTransform still answer afterwards while the tag lookups find nothing.
void NailColliderControl::Clear()
{
    for (auto& [category, tags] : m_ColliderDict)
        for (NailItemTag* tag : LiveTags(tags))
            Engine::Object::Destroy(tag->GetSceneObject());
    m_ColliderDict.clear();
}

} // namespace Game
