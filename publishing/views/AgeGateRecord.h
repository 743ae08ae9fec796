#pragma once

// Where the age gate keeps the chosen age: the game record's integer store, which lives above
// this layer. The game installs its record at start-up; until then nothing is recorded and no
// age counts as chosen.

#include <memory>
#include <string>

namespace Vostrel::Publishing {

class IAgeGateRecord {
public:
    virtual ~IAgeGateRecord() = default;
    // Whether any of the record's stores holds the key.
    virtual bool HasKey(const std::string& key) const = 0;
    // The integer under the key, 0 when there is none.
    virtual int GetInt(const std::string& key) const = 0;
    // Stores the integer (replacing an older one); the record saves itself.
    virtual void SetInt(const std::string& key, int value) = 0;

    static void Install(std::shared_ptr<IAgeGateRecord> record) { Slot() = std::move(record); }
    static IAgeGateRecord* Current() { return Slot().get(); }

private:
    static std::shared_ptr<IAgeGateRecord>& Slot()
    {
        static std::shared_ptr<IAgeGateRecord> record;
        return record;
    }
};

} // namespace Vostrel::Publishing
