#pragma once

// The publishing SDK core's services once it is ready.
// The start chain binds the null provider when configuration binds none; the operations arrive
// with the publishing services themselves.

namespace Vostrel::Publishing {

class IVoveCoreServices {
public:
    virtual ~IVoveCoreServices() = default;
};

class NullVoveCoreServices : public IVoveCoreServices {};

} // namespace Vostrel::Publishing
