#pragma once

// The view of the editor's upload scene that pushes the items of a configuration model to the
// game server through the model sync service, one upload routine per item, all side by side.
// The configuration models it is given by injection come with their own classes; any model can be
// passed to UploadConfigModel.

#include "framework/data/ConfigModel.h"
#include "framework/data/IGameDB.h"
#include "framework/kernel/GameView.h"
#include "online/sync/ModelSyncService.h"

#include <memory>

namespace Vostrel {

class UploadConfig : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;

    // Starts the upload of every item of the model, in order, as routines of this view; nothing
    // waits for them.
    template <Data::ConfigData T>
    void UploadConfigModel(const Data::ConfigModel<T>& model)
    {
        if (!modelSyncService) {
            Engine::Debug::LogError("UploadConfig: no model sync service");
            return;
        }
        for (const T& item : model.GetAllConfigs())
            StartRoutine(modelSyncService->UploadConfig(item));
    }

    std::shared_ptr<Data::IGameDB> gameDB;
    std::shared_ptr<ModelSyncService> modelSyncService;
};

} // namespace Vostrel
