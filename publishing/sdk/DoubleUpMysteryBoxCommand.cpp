/*
 * Logs, then dispatches the box's rewards; with no signal set, only the log line results.
 */
#include "publishing/sdk/DoubleUpMysteryBoxCommand.h"

namespace Vostrel::Publishing {

void DoubleUpMysteryBoxCommand::Execute()
{
    Logger().Log(Tag(), "Doubling up mystery box prizes");
    if (collectGameElementsSignal)
        collectGameElementsSignal->Dispatch(mysteryBoxData.rewards);
}

} // namespace Vostrel::Publishing
