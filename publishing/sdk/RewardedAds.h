#pragma once

// Rewarded video ads.
// The start chain binds the null provider when configuration binds none; the operations arrive
// with the publishing services themselves.

namespace Vostrel::Publishing {

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
};

class NullRewardedAds : public IRewardedAds {};

} // namespace Vostrel::Publishing
