/*
 * Registers the two settings assets with the type registry and keeps one lazily loaded instance of
 * each. The instances live in function-local slots that Instance fills and ResetInstance empties.
 * The two differ when the resource is absent: the debug settings fall back to defaults, the global
 * settings stay null. Store presets and local path prefixes complete the code.
 */
#include "studio/core/WeppDebugSettingsData.h"

#include "engine/core/Application.h"

namespace Quorvane {
namespace {

// The registrars are namespace-scope constants, so the types are registered during static
// initialisation, by constructing these objects.
const Engine::TypeRegistrar<WeppDebugSettingsData, Engine::SettingsAsset>
    s_debug("WeppDebugSettingsData", [](Engine::TypeBuilder<WeppDebugSettingsData>& t) {
        t.Field("_isResourceLogEnabled", &WeppDebugSettingsData::_isResourceLogEnabled)
            .Field("_virtualODRDownloadTime", &WeppDebugSettingsData::_virtualODRDownloadTime)
            .Field("m_IsGlobalEnabled", &WeppDebugSettingsData::m_IsGlobalEnabled)
            .Field("m_IsGodModeEnabled", &WeppDebugSettingsData::m_IsGodModeEnabled)
            .Field("m_IsSkipRVPopupEnabled", &WeppDebugSettingsData::m_IsSkipRVPopupEnabled)
            .Field("m_IsNotificationTestModeEnabled", &WeppDebugSettingsData::m_IsNotificationTestModeEnabled)
            .Field("m_IsSkipInterstitialEnabled", &WeppDebugSettingsData::m_IsSkipInterstitialEnabled)
            .Field("m_IsFlurryLogEnabled", &WeppDebugSettingsData::m_IsFlurryLogEnabled)
            .Field("m_IsDebugLogEnabled", &WeppDebugSettingsData::m_IsDebugLogEnabled);
    });
const Engine::TypeRegistrar<GlobalSettingData, Engine::SettingsAsset>
    s_global("GlobalSettingData", [](Engine::TypeBuilder<GlobalSettingData>& t) {
        t.Field("isDebugMode", &GlobalSettingData::isDebugMode)
            .Field("allPlatformItems", &GlobalSettingData::allPlatformItems);
    });

std::shared_ptr<WeppDebugSettingsData>& DebugSlot()
{
    static std::shared_ptr<WeppDebugSettingsData> instance;
    return instance;
}

std::shared_ptr<GlobalSettingData>& GlobalSlot()
{
    static std::shared_ptr<GlobalSettingData> instance;
    return instance;
}

} // namespace

WeppDebugSettingsData& WeppDebugSettingsData::Instance()
{
    auto& slot = DebugSlot();
    if (!slot)
        slot = Engine::Resources::Load<WeppDebugSettingsData>("WeppDebugSettingsData");
    // The fallback stays in the slot, so the resource is not tried again until ResetInstance, and
    // changes made through the setters last until then.
    if (!slot)
        slot = std::make_shared<WeppDebugSettingsData>();
    return *slot;
}

// Drops the slot's share of the object, so do not keep a reference from Instance across this call.
void WeppDebugSettingsData::ResetInstance() { DebugSlot().reset(); }

MultiPlatformItem::MultiPlatformItem(MultiPlatformType platform) : curPlatform(platform)
{
    // Sets only what differs between stores; the other members keep their defaults from the class.
    // Orientations are bit flags: right and left landscape together are 4 | 8 = 12, while Amazon
    // gets 8 alone.
    switch (platform) {
    case MultiPlatformType::iOS:
        iconFolder = "_Game/Quorvane/GameCommon/PublishIcons/iOS";
        scriptingDefs = "NO_GPGS";
        allowOrientations = LandscapeRight | LandscapeLeft;
        break;
    case MultiPlatformType::GooglePlay:
        iconFolder = "_Game/Quorvane/GameCommon/PublishIcons/GP";
        allowOrientations = LandscapeRight | LandscapeLeft;
        break;
    case MultiPlatformType::Amazon:
        iconFolder = "_Game/Quorvane/GameCommon/PublishIcons/AM";
        scriptingDefs = "AMAZON";
        allowOrientations = LandscapeLeft;
        break;
    }
}

// The strings are separate from the C++ identifiers, so renaming a member leaves its described
// name unchanged until the string is edited too.
void MultiPlatformItem::DescribeFields(Engine::TypeBuilder<MultiPlatformItem>& t)
{
    t.Field("foldout", &MultiPlatformItem::foldout)
        .Field("curPlatform", &MultiPlatformItem::curPlatform)
        .Field("isSelected", &MultiPlatformItem::isSelected)
        .Field("bundleId", &MultiPlatformItem::bundleId)
        .Field("bundleVersion", &MultiPlatformItem::bundleVersion)
        .Field("iconFolder", &MultiPlatformItem::iconFolder)
        .Field("scriptingDefs", &MultiPlatformItem::scriptingDefs)
        .Field("splitBinary", &MultiPlatformItem::splitBinary)
        .Field("allowOrientations", &MultiPlatformItem::allowOrientations)
        .Field("bundleVersionCode", &MultiPlatformItem::bundleVersionCode)
        .Field("keystoreName", &MultiPlatformItem::keystoreName)
        .Field("keystorePass", &MultiPlatformItem::keystorePass)
        .Field("keyaliasName", &MultiPlatformItem::keyaliasName)
        .Field("keyaliasPass", &MultiPlatformItem::keyaliasPass);
}

std::shared_ptr<GlobalSettingData> GlobalSettingData::Instance()
{
    auto& slot = GlobalSlot();
    // A failed load leaves the slot empty, so each later call tries again; callers must test the
    // result for null.
    if (!slot)
        slot = Engine::Resources::Load<GlobalSettingData>("GlobalSettingData");
    return slot;
}

void GlobalSettingData::ResetInstance() { GlobalSlot().reset(); }

std::string WeppPlatform::LocalPathProtocalHeader()
{
    return Engine::Application::Platform() == Engine::RuntimePlatform::Android ? "" : "file://";
}

std::string WeppPlatform::StreamingAssetRootPath()
{
    return LocalPathProtocalHeader() + Engine::Application::StreamingAssetsPath() + "/";
}

} // namespace Quorvane
