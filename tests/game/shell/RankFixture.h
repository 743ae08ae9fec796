/*
 * Gives ranking tests a database that counts writes per state row, and binds the record models on
 * top of it. SetUp swaps the database in first, then resolves the record, and then builds the
 * single instances over that record, so all of them work on the same data. TearDown drops the
 * instances before the record and the database, which keeps one test's state from reaching the
 * next.
 */
#pragma once

// A fresh game database that counts the writes of every state row, the game record and the
// ranking models bound on it, and the rankings' single instances made afresh over that record.

#include "framework/data/GameDB.h"
#include "game/model/record/CountryJsonData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/RankCharacterData.h"
#include "game/shell/GameCountryScore.h"
#include "game/shell/GameTimeRecord.h"
#include "tests/framework/data/EconomyFixture.h"

#include <map>
#include <memory>
#include <string>

namespace Testing {

class CountingGameDB : public Vostrel::Data::GameDB {
public:
    // Counts the attempt before passing it on, so an update that the base class turns down is
    // counted as well.
    bool UpdateState(std::string_view stateId, std::string_view data) override
    {
        ++writes[std::string(stateId)];
        return GameDB::UpdateState(stateId, data);
    }
    std::map<std::string, int> writes;
};

class RankTest : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_counting = std::make_shared<CountingGameDB>();
        m_counting->InitDB();
        // The base fixture has already bound a database, so that binding goes before the counting
        // one takes its place.
        m_binder->Unbind<Vostrel::Data::IGameDB>();
        m_binder->Bind<Vostrel::Data::IGameDB>().ToValue(std::shared_ptr<Vostrel::Data::IGameDB>(m_counting));
        m_binder->Bind<Game::GameRecordStateModel>().ToSingleton();
        m_binder->Bind<Game::GameCountryScoreStateModel>().ToSingleton();
        m_binder->Bind<Game::GameTimeRecordStateModel>().ToSingleton();
        // Resolve the record only after the new binding, or it could be built over the earlier
        // database.
        record = Get<Game::GameRecordStateModel>();
        Game::RankCharacterDataView::ResetInstance(std::make_unique<Game::RankCharacterDataView>(record));
        Game::CountryJsonData::ResetInstance(std::make_unique<Game::CountryJsonData>(record));
        // Cleared last, so that writes made during the setup do not count in a test.
        m_counting->writes.clear();
    }
    void TearDown() override
    {
        Game::RankCharacterDataView::ResetInstance();
        Game::CountryJsonData::ResetInstance();
        // SetUp does not create this instance, but a test may do so on first use.
        Game::CountryScoreDataTool::ResetInstance();
        record.reset();
        m_counting.reset();
        EconomyTest::TearDown();
    }
    int Writes(const std::string& stateId) const
    {
        // Looks the row up without inserting it; a row that was never written counts as 0.
        auto found = m_counting->writes.find(stateId);
        return found == m_counting->writes.end() ? 0 : found->second;
    }
    static Game::RankCharacterDataView& View() { return Game::RankCharacterDataView::Instance(); }

    std::shared_ptr<Game::GameRecordStateModel> record;
    std::shared_ptr<CountingGameDB> m_counting;
};

} // namespace Testing
