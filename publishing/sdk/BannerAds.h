#pragma once

// Banner ads.
// The start chain binds the null provider when configuration binds none; the operations arrive
// with the publishing services themselves.

namespace Vostrel::Publishing {

class IBannerAds {
public:
    virtual ~IBannerAds() = default;
};

class NullBannerAds : public IBannerAds {};

} // namespace Vostrel::Publishing
