#pragma once

// The face animation source of the make-up and hair salons. The character idles in its standby and
// every third clip is a random pose, never the same pose twice in a row; while switching is held
// every answer is the standby, and while the eyes are held shut nothing new starts. Holding or
// closing the eyes leaves the count of standby plays where it stood.

#include "studio/ui/QzAnimationData.h"

#include <memory>
#include <vector>

namespace Game {

class MakeupAnimationData : public Quorvane::ISceneAnimationData {
public:
    explicit MakeupAnimationData(bool pIsGirl);

    void SetGirlAnim();
    void SetBoyAnim();
    // Null while the eyes are shut.
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override;
    void SetEnableSwitch(bool OnOff) { back = !OnOff; }
    void SetClosingEyeState(bool closeEye) { m_isClosingEye = closeEye; }
    bool GetEyeCloseState() const { return m_isClosingEye; }
    // A pose index other than the one drawn last; -1 without poses.
    int getRandomIndex();

    std::shared_ptr<Quorvane::QzAnimationData> m_StandbyData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_PoseData;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Makeup_CloseEyes;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Makeup_OpenEyes;
    bool m_isClosingEye = false;
    // Standby plays left before the next pose.
    int PlaysNum = 2;
    // Automatic switching is held: every answer is the standby.
    bool back = false;
    int oldIndex = -1;
};

} // namespace Game
