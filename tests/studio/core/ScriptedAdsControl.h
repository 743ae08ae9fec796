#pragma once

// An advert control whose rewarded videos the test scripts: videos are ready unless told
// otherwise, the control that asked waits until the test ends its video, and every request's key
// is remembered.

#include "studio/core/WeppPublishing.h"

#include <string>
#include <utility>
#include <vector>

namespace Testing {

class ScriptedAds : public Quorvane::WeppAdsControl {
public:
    bool ready = true;
    Quorvane::IWeppLockableStateControl* waiting = nullptr;
    std::vector<std::string> requested;

    bool RVReady() override { return ready; }
    bool IsRVRequesting() const override { return waiting != nullptr; }
    bool RequesetRV(Quorvane::IWeppLockableStateControl* control) override
    {
        if (!ready || waiting || !control)
            return false;
        waiting = control;
        requested.push_back(control->GetRVKey());
        return true;
    }
    // Ends the waiting video, paying its control when it was watched.
    void Finish(bool watched)
    {
        Quorvane::IWeppLockableStateControl* control = std::exchange(waiting, nullptr);
        if (watched && control)
            control->OnRvReleased();
    }
    void Watch() { Finish(true); }
};

} // namespace Testing
