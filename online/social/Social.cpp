#include "online/social/SocialNetworkService.h"
#include "online/social/SocialSync.h"

#include "platform/ioc/RuntimeBindings.h"

namespace Vostrel {
namespace {

// The pairs configuration data may bind ("Bind": interface, "To": provider).
const bool s_bindable = [] {
    auto& types = Platform::Ioc::BindableTypes::Global();
    types.Register<ISocialNetworkService, NullSocialNetworkProvider>();
    types.Register<ISocialService, NullSocialProvider>();
    return true;
}();

} // namespace
} // namespace Vostrel
