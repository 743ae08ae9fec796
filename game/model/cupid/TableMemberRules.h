#pragma once

// What the members of a JSON table must hold, declared as a list per row kind, and the check that
// tells each member that breaks its rule before the table is mapped onto its record. A member the
// mapping would simply miss (a key spelt wrong, a number past its meaning) is told here as well as
// one of the wrong kind, each with the row numbers that lead to it:
//
//     constexpr MemberRule TaskRow[] = {Name("task"), Name("scene"), Optional(Whole("color_id", 0, 999))};
//     constexpr MemberRule Table[] = {Rows("tasks", TaskRow)};
//
// A bad member is taken out of the table (a bad list element is emptied), so the mapping keeps the
// record's default for it, and the table is read on.

#include "platform/json/JsonMapping.h"

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game::TableRules {

enum class MemberKind {
    Whole,  // a whole number from min to max
    Number, // a number from min to max
    Name,   // a text that is not empty
    Text,   // a text, maybe empty
    Names,  // a list of min to max texts, none of them empty
    Row,    // an object, whose members follow `members`
    Rows,   // a list of objects, each of whose members follow `members`
};

struct MemberRule {
    std::string_view name;
    MemberKind kind = MemberKind::Text;
    bool required = true;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    const MemberRule* members = nullptr;
    size_t memberCount = 0;
};

constexpr double NoLimit = std::numeric_limits<double>::infinity();

constexpr MemberRule Whole(std::string_view name, double min, double max = NoLimit)
{
    return {name, MemberKind::Whole, true, min, max};
}
constexpr MemberRule Number(std::string_view name, double min, double max = NoLimit)
{
    return {name, MemberKind::Number, true, min, max};
}
constexpr MemberRule Name(std::string_view name) { return {name, MemberKind::Name}; }
constexpr MemberRule Text(std::string_view name) { return {name, MemberKind::Text}; }
constexpr MemberRule Names(std::string_view name, double min = 0, double max = NoLimit)
{
    return {name, MemberKind::Names, true, min, max};
}
template <size_t N> constexpr MemberRule Row(std::string_view name, const MemberRule (&members)[N])
{
    return {name, MemberKind::Row, true, 0, NoLimit, members, N};
}
template <size_t N> constexpr MemberRule Rows(std::string_view name, const MemberRule (&members)[N])
{
    return {name, MemberKind::Rows, true, 0, NoLimit, members, N};
}
// A member that may be left out; when it is there, it follows its rule.
constexpr MemberRule Optional(MemberRule rule)
{
    rule.required = false;
    return rule;
}

// Checks the members of `table` (an object) against `rules`, and of its rows against theirs; each
// member that is missing though required, of another kind or out of its range adds one problem,
// "missions[2].tasks[0].color_id: -1 is out of range (wanted: 0 to 999); default kept", and is taken out.
void CheckMembers(Platform::Json::Value& table, std::span<const MemberRule> rules, std::vector<std::string>& problems);

} // namespace Game::TableRules
