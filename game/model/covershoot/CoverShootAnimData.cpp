/*
 * Picks clips for a posing character from the current shoot type and two counters kept between
 * calls. Within GetNextAnimData the pose index advances only when a pose is handed out, while a
 * raised counter makes the next request return a standby clip instead. The global data is fetched
 * when first needed and then kept.
 */
#include "game/model/covershoot/CoverShootAnimData.h"

#include "engine/core/Debug.h"
#include "game/model/record/GameGlobalData.h"
#include "studio/core/WeppRoot.h"

namespace Game {
namespace {

std::shared_ptr<Quorvane::QzAnimationData> Clip(const char* name)
{
    return std::make_shared<Quorvane::QzAnimationData>(name, "", Engine::WrapMode::Once, 0.0f, "");
}

std::vector<std::shared_ptr<Quorvane::QzAnimationData>> Poses()
{
    return {Clip("photo_pose01"), Clip("photo_pose02"), Clip("photo_pose03")};
}

} // namespace

CoverShootAnimData::CoverShootAnimData()
    : _standbyData{Clip("photo_standby")}, m_JudgesData(Poses()), m_FansData(Poses()),
      _fansTypeStandbyData(Clip("photo_standby"))
{
}

std::shared_ptr<GameGlobalData> CoverShootAnimData::GetGlobalData()
{
    if (!_globalData) {
        Engine::Debug::LogError("------wepproot.getInstance<globaldata>");
        _globalData = s_globalDataSource ? s_globalDataSource() : Quorvane::WeppRoot::GetInstance<GameGlobalData>();
    }
    return _globalData;
}

int CoverShootAnimData::GetNextIndex()
{
    // Starting from -1, the first call yields 0; after 2 it wraps to 0, matching the three clips
    // Poses makes.
    _returnIndex = (_returnIndex + 1) % 3;
    return _returnIndex;
}

std::shared_ptr<Quorvane::QzAnimationData> CoverShootAnimData::GetNextAnimData()
{
    const std::shared_ptr<GameGlobalData> global = GetGlobalData();
    if (!global)
        return nullptr;
    const CoverShootType type = global->CurShootType;
    // A pending stand comes first and leaves the pose index alone. Boys get pose 0, stand, pose 1,
    // stand, pose 2, stand; girls get 0, 1, 2, stand.
    if (_counter > 0) {
        _counter = 0;
        return type == CoverShootType::Girls ? _fansTypeStandbyData : _standbyData.front();
    }
    switch (type) {
    case CoverShootType::Boys:
        ++_counter;
        return m_JudgesData[static_cast<size_t>(GetNextIndex())];
    case CoverShootType::Girls:
        if (GetNextIndex() == 2)
            ++_counter;
        return m_FansData[static_cast<size_t>(_returnIndex)];
    case CoverShootType::Training:
        break;
    }
    return nullptr;
}

} // namespace Game
