#pragma once

// The cover shoot's shared state, one instance for the whole run: the three photos taken, the
// chosen photo and filter, the stickers on the photo and as saved, the sticker catalogue, the
// filter table and the three signals the shoot's views talk through. The scene module binds the
// instance into its context; the scene's end empties the photos and stickers, so a later visit
// starts clean (the chosen photo and filter stay).

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Object.h"
#include "game/model/covershoot/ContestStickerSaveInfo.h"
#include "game/model/covershoot/CoverShootTypes.h"
#include "game/model/covershoot/GameInstaFilterData.h"
#include "platform/ioc/Signal.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

// A sticker lying on the photo (the filter-and-sticker panel makes them).
class ContestStickerOperateItemView;

class CoverShootData {
public:
    static constexpr int StickerCount = 55;
    static constexpr const char* StickerResourceFolder = "Stickers/";

    // The one instance, made on first use and never replaced.
    static const std::shared_ptr<CoverShootData>& Instance();

    CoverShootData();

    // Rebuilds the filter table and the sticker catalogue.
    void Init();

    // The photo chosen in the photo-choice step; null, with an error, before it exists.
    std::shared_ptr<Engine::Texture2D> PlayerTargetPhoto() const;
    // Off the photo's middle: x in [-156, -120) or [120, 157), y in [-200, 200), z 0.
    static Engine::Vector3 GetRandomStickerPostion();
    // One to three stickers of the catalogue at random positions, sizes 50..99 square, turned by
    // -45..44 degrees.
    std::vector<ContestStickerSaveInfo> GetRandomStickerSaveInfos() const;
    // Draws the saved stickers as images under `parent`; without a list (null), a random set.
    void CreateStickers(Engine::SceneObject* parent, const std::vector<ContestStickerSaveInfo>* infos) const;
    // The phone camera's pose (position, rotation angles) for the indexes 0 to 2; zero vectors
    // for any other index.
    static std::array<Engine::Vector3, 2> getCameraPosRotationByPhoneIndex(int index);
    // A filter type value, 0 to the table size less one.
    int getRandomFilterType() const;

    // The applied filter's type value; -1 for none.
    int PlayerFilterType = -1;
    std::vector<std::string> StickerFileNames;
    CoverPhotoID SelectPhotoId = CoverPhotoID::CS_Cover_01;
    std::vector<Engine::Ref<ContestStickerOperateItemView>> Stickers;
    std::map<CoverPhotoID, std::shared_ptr<Engine::Texture2D>> PlayerPhotoDict;
    std::vector<ContestStickerSaveInfo> PlayerStickerSaveInfos;

    std::shared_ptr<Platform::Ioc::Signal<ContestStep>> signalChangeStep;
    // The sticker's index and a world position; the zero vector places it at random.
    std::shared_ptr<Platform::Ioc::Signal<int, Engine::Vector3>> signalAddSticker;
    // A filter type value; -1 removes the filter.
    std::shared_ptr<Platform::Ioc::Signal<int>> signalChangeFilter;

    std::map<GameInstaFilterType, std::shared_ptr<GameInstaFilterData>> FilterDataDic;

private:
    void InitFilterDatas();
    void InitStickerData();
};

} // namespace Game
