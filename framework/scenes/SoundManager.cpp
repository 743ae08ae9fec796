#include "framework/scenes/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<SoundMapping, Engine::SettingsAsset> s_mapping(
    "SoundMapping", [](Engine::TypeBuilder<SoundMapping>& t) {
        t.Field("GeneralButtonClick", &SoundMapping::GeneralButtonClick)
            .Field("MenuSlideIn", &SoundMapping::MenuSlideIn)
            .Field("MenuSlideOut", &SoundMapping::MenuSlideOut)
            .Field("MatchStart", &SoundMapping::MatchStart)
            .Field("MatchEndList", &SoundMapping::MatchEndList);
    });

// One audio source per layer on the persistent player object.
Engine::AudioSource* LayerSource(SoundLayer layer)
{
    Engine::SceneObject* player = Engine::SceneObject::Find("SoundManagerPlayer");
    if (!player) {
        player = Engine::SceneObject::Create("SoundManagerPlayer");
        Engine::Runtime::Current().DontDestroyOnLoad(player);
    }
    std::string name = layer == SoundLayer::Music ? "Music" : "Main";
    Engine::Transform* child = player->GetTransform().Find(name);
    if (!child) {
        Engine::SceneObject* layerObject = Engine::SceneObject::Create(name);
        layerObject->GetTransform().SetParent(&player->GetTransform(), false);
        layerObject->AddComponent<Engine::AudioSource>();
        child = &layerObject->GetTransform();
    }
    return child->GetSceneObject().GetComponent<Engine::AudioSource>();
}

} // namespace

std::shared_ptr<SoundMapping> SoundMapping::Map()
{
    if (auto custom = Engine::Resources::Load<SoundMapping>("CustomSoundMapping"))
        return custom;
    return Engine::Resources::Load<SoundMapping>("SoundMapping");
}

std::string SoundMapping::GetSoundClipPathForEventType(const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    return GetSoundClipPathForEventType(names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))]);
}

std::string SoundManager::PlaySound(const std::vector<std::string>& soundList, SoundLayer layer, bool isLooping)
{
    std::string path = SoundMapping::GetSoundClipPathForEventType(soundList);
    if (path.empty() || !Engine::Runtime::Exists())
        return path;
    auto clip = Engine::Resources::Load<Engine::AudioClip>(path);
    if (!clip) {
        Engine::Debug::LogWarning("SoundManager: no sound at '" + path + "'");
        return path;
    }
    Engine::AudioSource* source = LayerSource(layer);
    if (!source)
        return path;
    if (isLooping) {
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
    } else {
        source->PlayOneShot(clip);
    }
    return path;
}

} // namespace Vostrel
