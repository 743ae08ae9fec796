#pragma once

// The scene services' back-key contract, answered by the publisher SDK's core services that the
// root context has bound (the null ones, which never consume a press, when configuration binds
// none). The root context binds it under ISdkBackKey.

#include "framework/scenes/SdkBackKey.h"
#include "platform/ioc/InjectionBinder.h"
#include "publishing/sdk/VoveCoreServices.h"

#include <memory>

namespace Vostrel {

class SdkBackKeyBridge : public ISdkBackKey {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(voveCoreServices); }

    bool OnBackPressed() override { return voveCoreServices && voveCoreServices->OnBackPressed(); }

    std::shared_ptr<Publishing::IVoveCoreServices> voveCoreServices;
};

} // namespace Vostrel
