/*
 * Holds back sign-in to the game services until a high enough age is on record, and passes scores,
 * progress and display requests to the social service. ShowAgeGatePopup either signs in directly
 * or opens the popup, whose close event leads through OnAgeGatePopupClose to AuthenticateGcGpgs.
 * The age must be stored with SetAgeGateAge before that event, or the check there refuses.
 * Services are fetched through Fill at the moment of use, so a binding made late is still found.
 */
#include "publishing/views/WeppGcGpgsService.h"

#include "engine/core/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/data/GameServiceConfigModels.h"
#include "framework/scenes/AppModalHandle.h"
#include "publishing/views/AgeGateRecord.h"
#include "studio/core/WeppRoot.h"

namespace Vostrel::Publishing {
namespace {

const Engine::TypeRegistrar<WeppGcGpgsService, Engine::Component> s_service("WeppGcGpgsService");

// The game context's binding of T, else the root context's; null without either.
template <class T> std::shared_ptr<T> Bound()
{
    // The order is the precedence: a type bound in both contexts comes from the game's. A null
    // context is skipped.
    for (Platform::Ioc::Context* context :
         {static_cast<Platform::Ioc::Context*>(Quorvane::WeppRoot::Context()), Platform::Ioc::Context::FirstContext()})
        if (context && context->GetInjectionBinder().HasBinding<T>())
            return context->GetInjectionBinder().GetInstance<T>();
    return nullptr;
}

// A member set beforehand wins over the binding. A failed lookup leaves the member null, so the
// next call tries again.
template <class T> T* Fill(std::shared_ptr<T>& member)
{
    if (!member)
        member = Bound<T>();
    return member.get();
}

} // namespace

WeppGcGpgsService& WeppGcGpgsService::Instance()
{
    if (WeppGcGpgsService* existing = s_instance.Get())
        return *existing;
    Engine::SceneObject* object = Engine::SceneObject::Create(ObjectName);
    s_instance = object->AddComponent<WeppGcGpgsService>();
    Engine::Runtime::Current().DontDestroyOnLoad(object);
    return *s_instance.Get();
}

void WeppGcGpgsService::OnDestroy()
{
    // The check keeps a second component of this type from clearing the reference to the
    // registered one when it is destroyed.
    if (s_instance.Get() == this)
        s_instance.Reset();
    if (ageGateModalHandle)
        ageGateModalHandle->CloseCompleteEvent().Unsubscribe(m_closeSubscription);
    ageGateModalHandle.reset();
}

// ---- age gate ----

bool WeppGcGpgsService::AgeGateAgeSelected() const
{
    IAgeGateRecord* record = IAgeGateRecord::Current();
    return record && record->HasKey(ageGateAgeKey);
}

int WeppGcGpgsService::AgeGateAge() const
{
    IAgeGateRecord* record = IAgeGateRecord::Current();
    return record ? record->GetInt(ageGateAgeKey) : 0;
}

// Age 12 is refused and 13 allowed. The skip value 11 counts as selected yet is refused, so a
// player who skipped is not asked again and is not signed in.
bool WeppGcGpgsService::IsGcGpgsAllowed() const { return AgeGateAgeSelected() && AgeGateAge() > 12; }

void WeppGcGpgsService::SetAgeGateAge(int pAge)
{
    if (IAgeGateRecord* record = IAgeGateRecord::Current())
        record->SetInt(ageGateAgeKey, pAge);
    else
        Engine::Debug::LogError("WeppGcGpgsService->SetAgeGateAge: no game record; the age " + std::to_string(pAge) +
                                " is not kept");
}

void WeppGcGpgsService::ShowAgeGatePopup()
{
    if (AgeGateAgeSelected()) {
        AuthenticateGcGpgs();
        return;
    }
    if (processingAgeGate)
        return;
    IModalityManager* modals = Fill(modalityManager);
    if (!modals) {
        Engine::Debug::LogError("WeppGcGpgsService->ShowAgeGatePopup: no modality manager; the age gate stays shut");
        return;
    }
    // Raised after the modality manager is found; raised earlier, a failed attempt would block
    // later ones.
    processingAgeGate = true;
    auto handle = std::make_shared<AppModalHandle>(ageGatePopupPath, IModalMaskType::NonMasked);
    ageGateModalHandle = modals->Add(handle, true, false);
    // Falls back to the handle passed in, so there is still a close event to subscribe to when Add
    // returns none.
    if (!ageGateModalHandle)
        ageGateModalHandle = handle;
    // The callback holds a reference it can test, not a bare this, as the event may fire after the
    // service is gone.
    Engine::Ref<WeppGcGpgsService> self(this);
    m_closeSubscription = ageGateModalHandle->CloseCompleteEvent().Subscribe([self](IModalHandle* closed) {
        if (WeppGcGpgsService* service = self.Get())
            service->OnAgeGatePopupClose(closed);
    });
}

// Without a recorded age AuthenticateGcGpgs returns at once, and since the flag and handle are
// cleared here, the next ShowAgeGatePopup opens the gate again.
void WeppGcGpgsService::OnAgeGatePopupClose(IModalHandle*)
{
    AuthenticateGcGpgs();
    processingAgeGate = false;
    if (ageGateModalHandle)
        ageGateModalHandle->CloseCompleteEvent().Unsubscribe(m_closeSubscription);
    m_closeSubscription = 0;
    ageGateModalHandle.reset();
}

// ---- game services ----

ISocialService* WeppGcGpgsService::Social()
{
    ISocialService* social = Fill(socialService);
    if (!social)
        Engine::Debug::LogWarning("WeppGcGpgsService: no social service is bound");
    return social;
}

void WeppGcGpgsService::AuthenticateGcGpgs()
{
    if (!IsGcGpgsAllowed())
        return;
    Engine::Debug::Log("Initialize social service");
    ISocialService* social = Social();
    if (!social)
        return;
    Engine::Ref<WeppGcGpgsService> self(this);
    // Subscribed before Init, so a result reported during that call is heard.
    social->onAuthenticateEvent().Subscribe([self](bool success) {
        if (WeppGcGpgsService* service = self.Get())
            service->onAuthenticateEvent(success);
    });
    Engine::Debug::Log("SocialService.Init");
    social->Init();
}

// Keeps no state: IsGcGpgsReady asks the social service itself each time.
void WeppGcGpgsService::onAuthenticateEvent(bool success)
{
    Engine::Debug::Log(std::string("onAuthenticateEvent ") + (success ? "True" : "False"));
}

bool WeppGcGpgsService::IsGcGpgsReady()
{
    ISocialService* social = Social();
    return social && social->IsAuthenticated();
}

void WeppGcGpgsService::ShowLeaderboard()
{
    if (ISocialService* social = Social())
        social->ShowLeaderboard();
}

void WeppGcGpgsService::ShowAchievements()
{
    if (ISocialService* social = Social())
        social->ShowAchievements();
}

void WeppGcGpgsService::SetLeaderboardScoreByName(const std::string& pLeaderboardName, int pScore)
{
    LeaderboardConfigModel* boards = Fill(leaderboardConfigModel);
    // A missing table ends as an empty id, and with an empty id the score is dropped rather than
    // sent under a blank one.
    const std::string id = boards ? boards->GetLeaderboardId(pLeaderboardName) : std::string();
    if (id.empty())
        return;
    SetLeaderboardScoreById(id, pScore);
}

void WeppGcGpgsService::SetLeaderboardScoreById(const std::string& pLeaderboardId, int pScore)
{
    if (ISocialService* social = Social())
        social->SetPlayerScore(pLeaderboardId, pScore);
}

// Resolves the name first, as the score path does; with no id the social service is not even
// looked up.
void WeppGcGpgsService::SetAchievementProgressByName(const std::string& pAchievemenName, int pProgress)
{
    AchievementsConfigModel* achievements = Fill(achieveConfigModel);
    const std::string id = achievements ? achievements->GetAchievementId(pAchievemenName) : std::string();
    if (id.empty())
        return;
    SetAchievementProgressById(id, pProgress);
}

void WeppGcGpgsService::SetAchievementProgressById(const std::string& pAchievemenId, int pProgress)
{
    if (ISocialService* social = Social())
        social->ReportProgress(pAchievemenId, pProgress);
}

} // namespace Vostrel::Publishing
