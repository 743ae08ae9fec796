#pragma once

// The signals by which the server sync tells the models that a download changed stored rows. Each
// carries names: state ids, configuration table names or shared-state table names. They are
// dispatched on the main thread after the download has been stored.

#include "platform/ioc/Signal.h"

#include <string>
#include <vector>

namespace Vostrel::Data {

using SyncNames = std::vector<std::string>;

class SyncStatesSignal : public Platform::Ioc::Signal<SyncNames> {};
class SyncConfigsSignal : public Platform::Ioc::Signal<SyncNames> {};
class SyncSharedStateSignal : public Platform::Ioc::Signal<SyncNames> {};

namespace detail {
inline bool Names(const SyncNames& names, const std::string& name)
{
    for (const std::string& n : names)
        if (n == name)
            return true;
    return false;
}
} // namespace detail

} // namespace Vostrel::Data
