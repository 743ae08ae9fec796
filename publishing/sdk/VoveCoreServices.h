#pragma once

// The publishing SDK core's services once it is ready.
// The start chain binds the null provider when configuration binds none; the operations arrive
// with the publishing services themselves.

namespace Vostrel::Publishing {

class IVoveCoreServices {
public:
    virtual ~IVoveCoreServices() = default;
    // Offers a back press to the SDK: true when it consumed it (closed its own overlay).
    virtual bool OnBackPressed() { return false; }
};

class NullVoveCoreServices : public IVoveCoreServices {};

} // namespace Vostrel::Publishing
