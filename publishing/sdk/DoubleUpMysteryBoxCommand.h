#pragma once

// Grants a mystery box's rewards a second time (after the player watched the offer): the box's
// rewards go through CollectGameElementsSignal once more.

#include "framework/data/GameElementCommands.h"
#include "framework/kernel/GameCommand.h"

#include <memory>

namespace Vostrel::Publishing {

class DoubleUpMysteryBoxCommand : public GameCommand {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override
    {
        GameCommand::DeclareInjections(in);
        in(mysteryBoxData)(collectGameElementsSignal);
    }
    void Execute() override;

    MysteryBoxData mysteryBoxData;
    std::shared_ptr<CollectGameElementsSignal> collectGameElementsSignal;
};

} // namespace Vostrel::Publishing
