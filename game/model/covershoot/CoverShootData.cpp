/*
 * Builds and serves the data a cover shoot works on. Construction fills the filter table and the
 * sticker names, and Init runs the same two steps again on the living instance. The random draws
 * lean on those tables: sticker records pick from the names, and the filter draw takes the table's
 * size as its bound. Sticker records, saved or drawn, become image objects in CreateStickers.
 */
#include "game/model/covershoot/CoverShootData.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/covershoot/InstaFilterShaders.h"
#include "studio/core/WeppLoad.h"

#include <cstdio>

namespace Game {

const std::shared_ptr<CoverShootData>& CoverShootData::Instance()
{
    static const std::shared_ptr<CoverShootData> instance = std::make_shared<CoverShootData>();
    return instance;
}

CoverShootData::CoverShootData()
    : signalChangeStep(std::make_shared<Platform::Ioc::Signal<ContestStep>>()),
      signalAddSticker(std::make_shared<Platform::Ioc::Signal<int, Engine::Vector3>>()),
      signalChangeFilter(std::make_shared<Platform::Ioc::Signal<int>>())
{
    InitFilterDatas();
    InitStickerData();
}

void CoverShootData::Init()
{
    InitFilterDatas();
    InitStickerData();
}

void CoverShootData::InitFilterDatas()
{
    // The shaders are registered before the records that name them; a record looks its shader up
    // only when its material is first requested. Replacing the table gives fresh records, whose
    // materials are made anew.
    InstaFilterShaders::DefineAll();
    FilterDataDic = BuildInstaFilterTable();
}

void CoverShootData::InitStickerData()
{
    std::vector<std::string> names;
    names.reserve(StickerCount);
    for (int i = 0; i < StickerCount; ++i) {
        char name[32];
        // Three digits with leading zeros: 0 gives icon_000 and 54, the last, gives icon_054.
        std::snprintf(name, sizeof name, "icon_%03d", i);
        names.emplace_back(name);
    }
    StickerFileNames = std::move(names);
}

std::shared_ptr<Engine::Texture2D> CoverShootData::PlayerTargetPhoto() const
{
    const auto photo = PlayerPhotoDict.find(SelectPhotoId);
    if (photo == PlayerPhotoDict.end()) {
        Engine::Debug::LogError("CoverShootData->PlayerTargetPhoto: no photo " +
                                std::to_string(static_cast<int>(SelectPhotoId)) + " taken");
        return nullptr;
    }
    return photo->second;
}

Engine::Vector3 CoverShootData::GetRandomStickerPostion()
{
    const float side = Engine::Random::Value();
    // The two bands leave out the strip between -120 and 120; a draw of exactly 0.5 goes left.
    const float x = side > 0.5f ? Engine::Random::Range(120.0f, 157.0f) : Engine::Random::Range(-156.0f, -120.0f);
    const float y = Engine::Random::Range(-200.0f, 200.0f);
    return {x, y, 0};
}

std::vector<ContestStickerSaveInfo> CoverShootData::GetRandomStickerSaveInfos() const
{
    std::vector<ContestStickerSaveInfo> infos;
    if (StickerFileNames.empty())
        return infos;
    // The integer range excludes its upper end, so this gives 1, 2 or 3.
    const int count = Engine::Random::Range(1, 4);
    for (int i = 0; i < count; ++i) {
        ContestStickerSaveInfo info;
        info.fileName =
            StickerFileNames[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(StickerFileNames.size())))];
        info.postion = GetRandomStickerPostion();
        // One draw serves both width and height, which keeps the sticker square.
        const auto side = static_cast<float>(Engine::Random::Range(50, 100));
        info.size = {side, side};
        info.rotation = {0, 0, static_cast<float>(Engine::Random::Range(-45, 45))};
        infos.push_back(std::move(info));
    }
    return infos;
}

void CoverShootData::CreateStickers(Engine::SceneObject* parent, const std::vector<ContestStickerSaveInfo>* infos) const
{
    // Null and empty differ: null draws a random set, while an empty list creates nothing. The
    // random set lives in this local because records only refers to it.
    const std::vector<ContestStickerSaveInfo> drawn =
        infos ? std::vector<ContestStickerSaveInfo>{} : GetRandomStickerSaveInfos();
    const std::vector<ContestStickerSaveInfo>& records = infos ? *infos : drawn;
    Engine::Transform* under = parent ? &parent->GetTransform() : nullptr;
    for (const ContestStickerSaveInfo& info : records) {
        auto* image =
            Quorvane::WeppLoad::InstantiateOrCreate<Engine::Image>("", under, Quorvane::WeppLoad::TransStayOption::Non);
        if (!image)
            continue;
        image->SetSprite(Engine::Resources::Load<Engine::Sprite>(StickerResourceFolder + info.fileName));
        Engine::Transform& transform = image->GetTransform();
        transform.SetLocalPosition(info.postion);
        transform.SetLocalEulerAngles(info.rotation);
        if (Engine::RectTransform* rect = image->GetRectTransform())
            rect->SetSizeDelta(info.size);
    }
}

std::array<Engine::Vector3, 2> CoverShootData::getCameraPosRotationByPhoneIndex(int index)
{
    static constexpr std::array<std::array<Engine::Vector3, 2>, 3> Poses = {{
        {Engine::Vector3{0.026f, 1.701f, 0.604f}, Engine::Vector3{21.678f, -175.534f, -1.289f}},
        {Engine::Vector3{0.223f, 1.721f, 0.538f}, Engine::Vector3{25.18f, -170.265f, 0.803f}},
        {Engine::Vector3{0.057f, 1.72f, 0.58f}, Engine::Vector3{25.1812f, -174.0f, -0.789f}},
    }};
    // Checked before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || index >= static_cast<int>(Poses.size()))
        return {};
    return Poses[static_cast<size_t>(index)];
}

int CoverShootData::getRandomFilterType() const
{
    // The bound works for type values because the table is built with all eighteen types, numbered
    // 0 to 17 without a gap.
    return Engine::Random::Range(0, static_cast<int>(FilterDataDic.size()));
}

} // namespace Game
