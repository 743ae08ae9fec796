#include "framework/data/PlayerInfoService.h"

#include "framework/core/QvPlayerPrefs.h"
#include "framework/data/NumberParsing.h"

namespace Vostrel {

std::string PlayerInfoService::PlayerId() const { return QvPlayerPrefs::GetValue(_keyPlayerId, "0"); }

int64_t PlayerInfoService::NumericalPlayerId() const { return Data::ParseInt64(PlayerId()).value_or(0); }

} // namespace Vostrel
