#pragma once

// The age gate's service and the game's entry to the platform's game services. The age is
// recorded once, in the game record under "GameAgeGateAgeKey" (11 means skipped); from 13 up the
// player may sign in and see the profile's game-services buttons. Showing the gate with an age
// already recorded signs in at once; otherwise it opens the "GameAgeGatePopup" through the modal
// stack and signs in when the popup has closed. Achievements and leaderboard scores are reported
// by their names, looked up in the game's achievement and leaderboard tables, whatever the age.
//
// One instance, made on first use on an object of its own that survives scene loads. The
// services it talks to come from the game's context when they are not set beforehand (tests set
// them). Main thread only.

#include "engine/scene/Component.h"
#include "framework/kernel/KernelServices.h"
#include "online/social/SocialNetworkService.h"

#include <memory>
#include <string>

namespace Vostrel {
class AchievementsConfigModel;
class LeaderboardConfigModel;
} // namespace Vostrel

namespace Vostrel::Publishing {

class WeppGcGpgsService : public Engine::Component {
public:
    static constexpr const char* ObjectName = "WeppGcGpgsService";
    static constexpr const char* ageGatePopupPath = "GameAgeGatePopup";
    static constexpr const char* ageGateAgeKey = "GameAgeGateAgeKey";
    // The age stored by the skip link.
    static constexpr int SkippedAge = 11;

    static WeppGcGpgsService& Instance();
    // The instance when one exists.
    static WeppGcGpgsService* Existing() { return s_instance.Get(); }

    void OnDestroy() override;

    // ---- age gate ----
    bool AgeGateAgeSelected() const;
    // The recorded age; 0 when none is.
    int AgeGateAge() const;
    bool IsGcGpgsAllowed() const;
    void SetAgeGateAge(int pAge);
    void ShowAgeGatePopup();
    void OnAgeGatePopupClose(IModalHandle* handle);
    bool IsProcessingAgeGate() const { return processingAgeGate; }

    // ---- game services ----
    // Signs in when the recorded age allows it.
    void AuthenticateGcGpgs();
    bool IsGcGpgsReady();
    void ShowLeaderboard();
    void ShowAchievements();
    void SetLeaderboardScoreByName(const std::string& pLeaderboardName, int pScore);
    void SetLeaderboardScoreById(const std::string& pLeaderboardId, int pScore);
    void SetAchievementProgressByName(const std::string& pAchievemenName, int pProgress);
    void SetAchievementProgressById(const std::string& pAchievemenId, int pProgress);

    // Taken from the game's context on first use when unset.
    std::shared_ptr<ISocialService> socialService;
    std::shared_ptr<IModalityManager> modalityManager;
    std::shared_ptr<AchievementsConfigModel> achieveConfigModel;
    std::shared_ptr<LeaderboardConfigModel> leaderboardConfigModel;

private:
    ISocialService* Social();
    void onAuthenticateEvent(bool success);

    bool processingAgeGate = false;
    std::shared_ptr<IModalHandle> ageGateModalHandle;
    int m_closeSubscription = 0;

    static inline Engine::Ref<WeppGcGpgsService> s_instance;
};

} // namespace Vostrel::Publishing
