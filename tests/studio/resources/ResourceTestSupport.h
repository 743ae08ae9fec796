#pragma once

// A fresh resource manager over a package data folder of the test's own, with the resource log on
// and bundles built from small text files.

#include "engine/core/Files.h"
#include "engine/resources/AssetBundle.h"
#include "studio/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <map>
#include <string>

namespace Testing {

// Over any engine fixture (Base derives from EngineTest).
template <class Base> class ResourceTestOf : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        using namespace Quorvane::ResourceManagement;
        ResourceManager::Reset();
        ResourceManager::SetPlatformDirectory("google");
        ResourceStreamingLocation::SetPackageDataPath((this->DataDir() / "package").string());
        ResourceDebug::SetSwitch([] { return true; });
    }
    void TearDown() override
    {
        using namespace Quorvane::ResourceManagement;
        Engine::AssetBundle::UnloadAll(true);
        ResourceManager::Reset();
        ResourceStreamingLocation::SetPackageDataPath("");
        ResourceDebug::SetSwitch({});
        Base::TearDown();
    }

    // A resource manager over the configuration of another package data folder (the placeholder
    // bundles the build writes).
    void InitFromPackage(const std::string& packageDataPath)
    {
        using namespace Quorvane::ResourceManagement;
        ResourceStreamingLocation::SetPackageDataPath(packageDataPath);
        const std::string uri = ResourceStreamingLocation::RuntimeConfigFullFileUri();
        ASSERT_TRUE(uri.starts_with("file://"));
        auto text = Engine::Files::ReadAllText(uri.substr(7));
        ASSERT_TRUE(text.has_value()) << uri;
        ASSERT_TRUE(ResourceManager::Init(*text));
    }

    std::filesystem::path BundleFolder() const { return this->DataDir() / "package/_resources/google/assetbundle"; }

    // Builds a bundle of text files (path with extension to content) into the streaming folder.
    void Bundle(const std::string& name, const std::map<std::string, std::string>& files)
    {
        const auto root = this->DataDir() / "source" / name;
        Engine::AssetBundleBuilder::Plan plan;
        plan.name = name;
        plan.root = root;
        for (const auto& [path, text] : files) {
            ASSERT_TRUE(Engine::Files::CreateDirectories((root / path).parent_path()));
            ASSERT_TRUE(Engine::Files::WriteAllText(root / path, text));
            plan.assets.push_back(path);
        }
        ASSERT_TRUE(Engine::Files::CreateDirectories(BundleFolder()));
        ASSERT_TRUE(Engine::AssetBundleBuilder::BuildToFile(plan, BundleFolder() / name));
    }

    // Ticks a request once a frame until it finishes; the number of ticks.
    template <class R> int Drive(const std::shared_ptr<R>& request)
    {
        int ticks = 1;
        while (request && request->MoveNext() && ticks < 1000) {
            this->Step();
            ++ticks;
        }
        return ticks;
    }
};

class ResourceTest : public ResourceTestOf<EngineTest> {};

} // namespace Testing

namespace Testing {

// Serves text documents (and other files) through one loaded bundle "docs", each configured under
// its path without extension, so that the resource manager finds them by path.
template <class Base> class DocumentTestOf : public ResourceTestOf<Base> {
protected:
    void Serve(const std::map<std::string, std::string>& files)
    {
        this->Bundle("docs", files);
        std::string resources;
        for (const auto& [path, text] : files) {
            const auto dot = path.find_last_of('.');
            const std::string ext = path.substr(dot);
            const std::string type = ext == ".prefab" ? "Engine.TemplateAsset"
                                     : ext == ".mat"  ? "Engine.Material"
                                     : ext == ".mesh" ? "Engine.Mesh"
                                     : ext == ".png"  ? "Engine.Sprite"
                                                      : "Engine.TextAsset";
            resources += std::string(resources.empty() ? "" : ",") + R"({"Path": ")" + path.substr(0, dot) +
                         R"(", "Type": ")" + type + R"("})";
        }
        ASSERT_TRUE(Quorvane::ResourceManagement::ResourceManager::Init(
            R"({"LocationDatas": [{"Id": "streaming", "AssetBundleDatas": [{"Id": "docs", "ResourceDatas": [)" +
            resources + "]}]}]}"));
        ASSERT_TRUE(Quorvane::ResourceManagement::ResourceManager::LoadLocation("streaming")->IsLoaded());
        ASSERT_TRUE(Quorvane::ResourceManagement::ResourceManager::LoadAssetBundle("docs")->IsLoaded());
    }
};

class DocumentTest : public DocumentTestOf<EngineTest> {};

} // namespace Testing
