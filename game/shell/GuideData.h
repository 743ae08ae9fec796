#pragma once

// The player's guide progress, kept in the game record's integer store: the guide step reached
// ("CurrentGuideIndex"; guides are over above 3, a skip stores 100) and the photo-studio guide
// counter ("GuidePhotoStudio"). Each value is read from the record once, then served from memory;
// a write stores it at once. Reaching the end of the guides ends the first-time flow of the
// studio's record.

#include "game/model/record/GameRecordStateModel.h"

#include <memory>
#include <string>

namespace Game {

class GuideData {
public:
    static constexpr int GuideOverStep = 3;
    static constexpr int SkippedStep = 100;

    static GuideData& Instance();
    // Forgets the shared instance and its cached values, as a new run would.
    static void ResetInstance();

    // The guide step; a record without one gets 0 stored.
    int CurGuide();
    void SetCurGuide(int value);
    int CurGuideTimes();
    void SetCurGuideTimes(int value);
    bool GuideOver() { return CurGuide() > GuideOverStep; }
    bool CanGuidePhoto() { return CurGuide() >= 4 && CurGuideTimes() <= 2 && !CurGameHaveGuide; }

    // The record bound in the studio root, taken on first use; null without one (values read 0
    // and are not stored).
    std::shared_ptr<GameRecordStateModel> stateModel;
    const std::string RecordCurGuideKey = GameRecordKeys::CurrentGuideIndex;
    const std::string RecordPhotoSutdioTime = GameRecordKeys::GuidePhotoStudio;
    bool CurGameHaveGuide = false;

private:
    int Read(const std::string& key, int& cache);
    void Write(const std::string& key, int value);
    GameRecordStateModel* Model();

    int curGuide = -1;
    int curGuideTimes = -1;
};

} // namespace Game
