#pragma once

// The rate-us prompt.
// The start chain binds the null provider when configuration binds none; the operations arrive
// with the publishing services themselves.

namespace Vostrel::Publishing {

class IRateUsService {
public:
    virtual ~IRateUsService() = default;
};

class NullRateUsService : public IRateUsService {};

} // namespace Vostrel::Publishing
