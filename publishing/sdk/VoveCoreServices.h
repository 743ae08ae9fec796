#pragma once

// The publishing SDK core's services: it may consume the Android back key first.

namespace Vostrel::Publishing {

class IVoveCoreServices {
public:
    virtual ~IVoveCoreServices() = default;
    // Offers a back press to the SDK: true when it consumed it (closed its own overlay).
    virtual bool OnBackPressed() { return false; }
};

class NullVoveCoreServices : public IVoveCoreServices {};

// Asks the plug-in layer.
class VoveCoreServices : public IVoveCoreServices {
public:
    bool OnBackPressed() override;
};

} // namespace Vostrel::Publishing
