/*
 * Forwards the address unchanged to the Android bridge, which opens it.
 */
#include "publishing/sdk/QvPOpenURL.h"

#include "platform/native/AndroidBridge.h"

namespace Vostrel::Publishing {

void QvPOpenURL::Open(const std::string& url) { Platform::Native::AndroidBridge::OpenUrl(url); }

} // namespace Vostrel::Publishing
