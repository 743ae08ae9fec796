#pragma once

// Sharing texts and images through the platform.
// The start chain binds the null provider when configuration binds none; the operations arrive
// with the publishing services themselves.

namespace Vostrel::Publishing {

class IShareService {
public:
    virtual ~IShareService() = default;
};

class NullShareServiceProvider : public IShareService {};

} // namespace Vostrel::Publishing
