/*
 * Replaces the surroundings of the age gate with doubles that only remember what they are told, so
 * tests can check the outcome without storage, sign-in or a visible dialog. The fixture installs
 * the record and hands the social and modal doubles to the shared WeppGcGpgsService before each
 * test. Code under test then writes to them through their interfaces, and the test reads their
 * public members. The doubles do not raise events or close dialogs by themselves, so a test that
 * needs an answer has to cause it.
 */
#pragma once

// The age gate on the SDK double: an in-memory game record, a recording game-services service
// and a modal stack that only keeps what it is given.

#include "framework/kernel/KernelServices.h"
#include "publishing/views/AgeGateRecord.h"
#include "publishing/views/WeppGcGpgsService.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// Values last only as long as this object. The map is public so that a test can prepare or inspect
// keys directly.
class MemoryAgeGateRecord : public Vostrel::Publishing::IAgeGateRecord {
public:
    bool HasKey(const std::string& key) const override { return values.contains(key); }
    // A missing key reads as 0, the same as a stored 0; only HasKey tells the two apart.
    int GetInt(const std::string& key) const override
    {
        auto found = values.find(key);
        return found == values.end() ? 0 : found->second;
    }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    std::map<std::string, int> values;
};

// Calls are kept as lines of text in the order made, so one comparison checks both arguments and
// order. ResetAllAchievements is the exception and leaves no line.
class RecordingSocial : public Vostrel::ISocialService {
public:
    // Returned by reference, so subscribers attach to the member itself and a test can raise it to
    // play the sign-in answer.
    Vostrel::Event<bool>& onAuthenticateEvent() override { return authenticated; }
    Vostrel::Event<>& onSignOutEvent() override { return signedOut; }
    void SignOut() override { calls.push_back("SignOut"); }
    void Init() override { calls.push_back("Init"); }
    void Authenticate() override { calls.push_back("Authenticate"); }
    void ReportProgress(const std::string& id, double progress) override
    {
        // The fraction is cut off, not rounded: 99.9 is recorded as 99.
        calls.push_back("ReportProgress " + id + " " + std::to_string(static_cast<int>(progress)));
    }
    void ResetAllAchievements() override {}
    void SetPlayerScore(const std::string& id, int64_t score) override
    {
        calls.push_back("SetPlayerScore " + id + " " + std::to_string(score));
    }
    void ShowLeaderboard() override { calls.push_back("ShowLeaderboard"); }
    void ShowAchievements() override { calls.push_back("ShowAchievements"); }
    bool IsAuthenticated() const override { return false; }
    std::string SocialId() const override { return {}; }

    Vostrel::Event<bool> authenticated;
    Vostrel::Event<> signedOut;
    std::vector<std::string> calls;
};

// Each Add appends to both lists, so flags[i] holds the overriding and stacking choice for
// added[i].
class KeepingModals : public Vostrel::IModalityManager {
public:
    std::shared_ptr<Vostrel::ITask> GetInitializer(Vostrel::IServiceResolver&) override { return nullptr; }
    std::shared_ptr<Vostrel::IModalHandle> Add(std::shared_ptr<Vostrel::IModalHandle> handle, bool overriding,
                                               bool stacking) override
    {
        added.push_back(handle);
        flags.push_back({overriding, stacking});
        return handle;
    }
    // Nothing in this class takes a handle out again, so this stays true after the first Add, even
    // after CloseAllModals.
    bool IsModalPresent() const override { return !added.empty(); }
    std::string ModalName() const override { return {}; }
    void CloseAllModals() override {}

    std::vector<std::shared_ptr<Vostrel::IModalHandle>> added;
    std::vector<std::pair<bool, bool>> flags;
};

class AgeGateTest : public SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        Vostrel::Publishing::IAgeGateRecord::Install(record);
        // The service is one shared instance that outlives a test, so its two collaborators are
        // replaced here with this test's own doubles.
        auto& service = Vostrel::Publishing::WeppGcGpgsService::Instance();
        service.socialService = social;
        service.modalityManager = modals;
    }
    void TearDown() override
    {
        Vostrel::Publishing::IAgeGateRecord::Install(nullptr);
        SdkTest::TearDown();
    }
    static Vostrel::Publishing::WeppGcGpgsService& Service()
    {
        return Vostrel::Publishing::WeppGcGpgsService::Instance();
    }

    // Created with the fixture, so the doubles exist before SetUp hands them out, and shared so
    // that the fixture can still read them afterwards.
    std::shared_ptr<MemoryAgeGateRecord> record = std::make_shared<MemoryAgeGateRecord>();
    std::shared_ptr<RecordingSocial> social = std::make_shared<RecordingSocial>();
    std::shared_ptr<KeepingModals> modals = std::make_shared<KeepingModals>();
};

} // namespace Testing
