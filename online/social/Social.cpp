#include "online/social/SocialNetworkService.h"

#include "framework/core/CoreLogger.h"

namespace Vostrel {

void NullSocialNetworkProvider::FacebookNotificationRequest(const std::string&, const std::string&,
                                                            const std::vector<GenericPropertyData>&,
                                                            const std::vector<std::string>&)
{
    CoreLogger::LogDebug(Tag, "RecommendToFriends");
}

} // namespace Vostrel
