#include "online/sync/ServerProtocol.h"

namespace Vostrel::Server {

std::string RequestResultName(RequestResult result) { return std::to_string(static_cast<int32_t>(result)); }
std::string RequestTypeName(RequestType type) { return std::to_string(static_cast<int32_t>(type)); }
std::string ServerErrorData::ToString() const { return {}; }
std::optional<ServerErrorData> ReadServerError(std::string_view) { return std::nullopt; }
ConnectionSettings ReadConnectionSettings() { return {}; }
bool IsAllowedServerAddress(std::string_view) { return false; }
bool IsPlaceholderAddress(std::string_view) { return true; }
std::string EncodeValue(std::string_view value) { return std::string(value); }
std::string EscapeValue(std::string_view value) { return std::string(value); }
Evaluation EvaluateStatus(const TransferOutcome*) { return {RequestResult::CantReachServer, {}, false}; }

} // namespace Vostrel::Server
