#pragma once

// The injection bindings a build configures through data: the row "Bindings" of the
// configuration table "mirl_config", {"id": "Bindings", "bindings": [{"Bind", "To", "Options"}]}.
// The start chain hands each binding to the injection binder's run-time binding loader.

#include "framework/data/ConfigModel.h"
#include "framework/data/GameDataTypes.h"

#include <string>
#include <vector>

namespace Vostrel {

struct BindingData {
    std::string Bind;
    std::string To;
    std::vector<std::string> Options;

    template <class V> void Fields(V& v) { v("Bind", Bind)("To", To)("Options", Options); }
    // "{ Bind:<Bind>, To:<To>, Options:[a,b] }".
    std::string ToString() const;
    BindingData Clone() const { return *this; }
};

class MirlConfigData : public Data::IConfigData {
public:
    static constexpr const char* TableName = "mirl_config";

    std::string id;
    std::vector<BindingData> bindings;

    template <class V> void Fields(V& v) { v("id", id)("bindings", bindings); }
    std::string GetTableName() const override { return TableName; }
    std::string GetId() const override { return id; }
    bool IsBlob() const override { return false; }
    // "MirlConfigData: Bindings:[...]".
    std::string ToLogString() const override;
    std::vector<BindingData>& GetBindings() { return bindings; }
    MirlConfigData Clone() const { return *this; }
};

class MirlConfigModel : public Data::ConfigModel<MirlConfigData> {
public:
    static constexpr const char* BindingsRowId = "Bindings";

    // The bindings of the first loaded row "Bindings"; an empty list when there is none.
    std::vector<BindingData> GetBindings() const;
};

} // namespace Vostrel
