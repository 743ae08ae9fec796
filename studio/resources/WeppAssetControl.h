#pragma once

// The view that keeps the global asset configuration and loads dress items' assets on request.
// The configuration is read from "asset_config/config_asset_global" (or a given path), its
// sub-documents loaded and its tree linked on the first request that succeeds; until then each
// request tries again and answers false. Once ready, a request only links again and answers true.
// Both answers are sent inside the requesting call.

#include "framework/kernel/GameView.h"
#include "platform/ioc/Signal.h"
#include "studio/resources/WeppAssetConfigHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

using WeppDressItemHolderList = std::vector<WeppDressItemHolder*>;

// The configuration path; empty for the default.
class WeppAssetLoadConfigHolderSignal : public Platform::Ioc::Signal<std::string> {};
// Whether the configuration is ready.
class WeppAssetLoadConfigHolderFinishSignal : public Platform::Ioc::Signal<bool> {};
// Item holders whose assets to load, and the request id.
class WeppAssetRequestDressItemHolderSignal : public Platform::Ioc::Signal<WeppDressItemHolderList, std::string> {};
class WeppAssetRequestDressItemHolderFinishSignal : public Platform::Ioc::Signal<WeppDressItemHolderList, std::string> {
};

class WeppAssetControl : public Vostrel::GameView {
public:
    static constexpr const char* DEFAULT_CONFIG_FILE_PATH = "asset_config/config_asset_global";

    std::shared_ptr<WeppAssetLoadConfigHolderSignal> dressLoadConfigHolderSignal;
    std::shared_ptr<WeppAssetLoadConfigHolderFinishSignal> dressLoadConfigHolderFinishSignal;
    std::shared_ptr<WeppAssetRequestDressItemHolderSignal> dressRequestItemHolderSignal;
    std::shared_ptr<WeppAssetRequestDressItemHolderFinishSignal> dressRequestItemHolderFinishSignal;

    const std::shared_ptr<WeppAssetConfigHolder>& ConfigHolder() const { return m_ConfigHolder; }
    bool ConfigIsReady() const { return m_ConfigIsReady; }

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    void OnLoadConfig(std::string path) { LoadConfigData(path); }
    void OnRequestItemHolder(WeppDressItemHolderList holders, std::string requestId)
    {
        LoadItemHolderAssets(holders, requestId);
    }
    void LoadConfigData(const std::string& path);
    void LoadItemHolderAssets(const WeppDressItemHolderList& holders, const std::string& requestId);

private:
    bool LoadConfigHolder(const std::string& path);
    void OnConfigHolderLoadFinish(bool success);
    std::string LogPrefix() const;

    std::shared_ptr<WeppAssetConfigHolder> m_ConfigHolder;
    bool m_ConfigIsReady = false;
    Platform::Ioc::ScopedConnection m_loadConnection;
    Platform::Ioc::ScopedConnection m_requestConnection;
};

} // namespace Quorvane
