#pragma once

// The game record as the age gate's store: the record's integer key-value store, reached through
// the studio root each time (nothing while no game record is bound).

#include "publishing/views/AgeGateRecord.h"

namespace Game {

class GameAgeGateRecord : public Vostrel::Publishing::IAgeGateRecord {
public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
};

} // namespace Game
