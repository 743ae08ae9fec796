#include "studio/core/WeppPublishing.h"

#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppRoot.h"

namespace Quorvane {

bool WeppAdsControl::InterstitialAllowed(WeppGlobalRecordModel* record)
{
    if (WeppDebugSettingsData::Instance().IsSkipInterstitialEnabled())
        return false;
    return !record || record->FirstTimeFlowOver() || record->GameDuration() >= 3;
}

Engine::Routine WeppAdsControl::ShowInterstitial(Callback onShown, Callback onDone)
{
    auto record = WeppRoot::GetInstance<WeppGlobalRecordModel>();
    if (!InterstitialAllowed(record.get()) || !SceneTransitionsReady()) {
        if (onDone)
            onDone();
        co_return;
    }
    // Shared with the ad's callback, which may come after this routine was stopped.
    auto closed = std::make_shared<bool>(false);
    RequestInterstitial(std::move(onShown), [closed, onDone]() {
        *closed = true;
        if (onDone)
            onDone();
    });
    while (!*closed)
        co_yield nullptr;
}

void WeppAdsControl::RequestInterstitial(Callback, Callback onDone)
{
    if (onDone)
        onDone();
}

} // namespace Quorvane
