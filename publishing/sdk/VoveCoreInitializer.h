#pragma once

// Starts the publisher's SDK core. The promise resolves once the core reports ready; the start
// chain waits for it.

#include "platform/promise/Promise.h"

namespace Vostrel::Publishing {

class IVoveCoreInitializer {
public:
    virtual ~IVoveCoreInitializer() = default;
    virtual Platform::Promise<> Init() = 0;
};

// Without an SDK the core is ready at once: the promise is resolved before it is returned.
class NullVoveCoreInitializer : public IVoveCoreInitializer {
public:
    Platform::Promise<> Init() override { return Platform::Promise<>::Resolved(); }
};

} // namespace Vostrel::Publishing
