#pragma once

// An asset holder whose asset is one JSON document mapped to a holder of type T, read from a text
// resource or, for tools, from a file under a root folder, and written back. A text that does not
// map is logged and the holder keeps what it held. File paths must stay under the root: an
// absolute path or one with ".." is refused with an error.

#include "platform/json/JsonMapping.h"
#include "studio/resources/WeppAssetHolders.h"
#include "studio/resources/WeppRoleHolders.h"

#include <memory>
#include <string>

namespace Quorvane {

namespace detail {
// Whether a document path may be joined under a root folder.
bool IsContainedDocumentPath(const std::string& path);
std::string JoinDocumentPath(const std::string& rootDirectory, const std::string& path);
std::optional<std::string> ReadDocumentFile(const std::string& fullPath);
// Replaces the file with the text, making its folder; false, with an error, for an empty text.
bool SaveToJsonFile(const std::string& text, const std::string& fullPath, const std::string& className);
} // namespace detail

template <class T> class WeppAssetJsonHolder : public WeppAssetHolderBase {
public:
    const std::shared_ptr<T>& AssetEntity() const { return m_AssetEntity; }

    void LoadFromFile(const std::string& rootDirectory)
    {
        if (m_AssetEntity)
            return;
        if (!detail::IsContainedDocumentPath(assetPath)) {
            Engine::Debug::LogError("[" + ClassName() + "]->LoadFromFile: asset path [" + assetPath + "] NOT allowed!");
            return;
        }
        if (auto text = detail::ReadDocumentFile(detail::JoinDocumentPath(rootDirectory, assetPath)))
            Map(*text, "LoadFromFile");
        if (!m_AssetEntity)
            Engine::Debug::LogError("[" + ClassName() + "]->LoadFromFile: asset [" + assetPath + "] load failed!");
    }

    bool SaveToFile(const std::string& rootDirectory, bool prettyPrint) const
    {
        if (!m_AssetEntity) {
            Engine::Debug::LogWarning("[" + ClassName() + "]->SaveToFile: asset [" + assetPath + "] NOT loaded!");
            return false;
        }
        if (!detail::IsContainedDocumentPath(assetPath)) {
            Engine::Debug::LogError("[" + ClassName() + "]->SaveToFile: asset path [" + assetPath + "] NOT allowed!");
            return false;
        }
        return detail::SaveToJsonFile(Platform::Json::ToJson(*m_AssetEntity, prettyPrint),
                                      detail::JoinDocumentPath(rootDirectory, assetPath),
                                      Platform::Ioc::SimpleTypeName(typeid(T)));
    }

protected:
    void LoadProcess() override
    {
        if (auto text = ResourceManagement::ResourceManager::Load<Engine::TextAsset>(AssetPathWithoutExtension()))
            Map(text->Text(), "LoadProcess");
        if (!m_AssetEntity)
            Engine::Debug::LogError(ClassName() + "->LoadProcess: asset load failed [" + assetPath + "].");
    }
    Engine::Routine LoadAsyncProcess() override
    {
        return LoadOfTypeAsync(ResourceManagement::ResourceType::Of<Engine::TextAsset>());
    }
    void OnAsyncAssetLoaded(const std::shared_ptr<void>& asset) override
    {
        if (asset)
            Map(std::static_pointer_cast<Engine::TextAsset>(asset)->Text(), "LoadAsyncProcess");
    }
    bool HasEntity() const override { return m_AssetEntity != nullptr; }
    void UnloadProcess() override { m_AssetEntity.reset(); }

private:
    void Map(const std::string& text, const char* step)
    {
        auto entity = std::make_shared<T>();
        if (Platform::Json::FromJson(text, *entity))
            m_AssetEntity = std::move(entity);
        else
            Engine::Debug::LogError(ClassName() + "->" + step + ": asset [" + assetPath + "] parse failed!");
    }

    std::shared_ptr<T> m_AssetEntity;
};

class WeppDressCategoryConfigHolder final : public WeppAssetJsonHolder<WeppDressCategoryHolder> {};
class WeppDressSceneConfigHolder final : public WeppAssetJsonHolder<WeppDressSceneHolder> {};
class WeppRoleDressConfigHolder final : public WeppAssetJsonHolder<WeppRoleDressHolder> {};
class WeppRoleConfigHolder final : public WeppAssetJsonHolder<WeppRoleHolder> {};
class WeppRoleBodyConfigHolder final : public WeppAssetJsonHolder<WeppRoleBodyHolder> {};

} // namespace Quorvane
