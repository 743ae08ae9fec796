#pragma once

// The view of the editor's upload scene that pushes the items of a configuration model to the
// game server through the model sync service, one upload routine per item, all side by side. It
// is given the configuration models the upload scene pushes; any model can be passed to
// UploadConfigModel.

#include "framework/data/CatalogueConfigModels.h"
#include "framework/data/ConfigModel.h"
#include "framework/data/GameServiceConfigModels.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/IGameDB.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/RankConfigModel.h"
#include "framework/data/TextConfigModel.h"
#include "framework/kernel/GameView.h"
#include "online/sync/ModelSyncService.h"

#include <memory>

namespace Vostrel {

class UploadConfig : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;

    // Starts the upload of every item of the model, in order, as routines of this view; nothing
    // waits for them.
    template <Data::ConfigData T> void UploadConfigModel(const Data::ConfigModel<T>& model)
    {
        if (!modelSyncService) {
            Engine::Debug::LogError("UploadConfig: no model sync service");
            return;
        }
        for (const T& item : model.GetAllConfigs())
            StartRoutine(modelSyncService->UploadConfig(item));
    }

    std::shared_ptr<Data::IGameDB> gameDB;
    std::shared_ptr<ItemConfigModel> itemConfigModel;
    std::shared_ptr<AchievementsConfigModel> achievementsConfigModel;
    std::shared_ptr<LeaderboardConfigModel> leaderboardConfigModel;
    std::shared_ptr<GeneralParameterConfigModel> generalParametersConfigModel;
    std::shared_ptr<CategoryConfigModel> categoryConfigModel;
    std::shared_ptr<TextConfigModel> textConfigModel;
    std::shared_ptr<ModelSyncService> modelSyncService;
    std::shared_ptr<RankConfigModel> rankConfigModel;
    Platform::Ioc::InjectionBinder* injectionBinder = nullptr;
};

} // namespace Vostrel
