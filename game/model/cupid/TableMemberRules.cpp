/*
 * Walks a parsed JSON table along a tree of rules, recording a line of text for each break.
 * CheckMembers starts a Checker at the top object; CheckObject looks up the member each rule names
 * and passes it to CheckValue, which calls CheckObject again for Row and Rows with a longer path.
 * A false from CheckValue makes CheckObject erase the member, while breaks inside a list or row
 * are mended in place and still give true. Members that no rule names stay in the table and are
 * not reported.
 */
#include "game/model/cupid/TableMemberRules.h"

#include "engine/core/JsonRead.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace Game::TableRules {

namespace {

using Platform::Json::Value;

std::string NumberText(double value)
{
    // Stream formatting writes 999.0 as "999", where std::to_string would add six decimals.
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string RangeText(double min, double max)
{
    // An infinite end means no limit: 0 to infinity reads "at least 0", 1 to 1 reads "1", and 0 to
    // 999 reads "0 to 999".
    if (std::isinf(max))
        return "at least " + NumberText(min);
    if (std::isinf(min))
        return "at most " + NumberText(max);
    if (min == max)
        return NumberText(min);
    return NumberText(min) + " to " + NumberText(max);
}

// Both ends belong to the range.
bool Within(double value, double min, double max) { return value >= min && value <= max; }

class Checker {
public:
    explicit Checker(std::vector<std::string>& problems) : m_problems(problems) {}

    void CheckObject(Value& object, std::span<const MemberRule> rules, const std::string& where)
    {
        // Names wait here until the rules are through, so a second rule for the same name still
        // finds the member instead of telling it as missing.
        std::vector<std::string_view> bad;
        for (const MemberRule& rule : rules) {
            const std::string path = where.empty() ? std::string(rule.name) : where + "." + std::string(rule.name);
            auto it = object.find(std::string(rule.name));
            if (it == object.end()) {
                if (rule.required)
                    Tell(path, "missing");
                continue;
            }
            if (!CheckValue(*it, rule, path))
                bad.push_back(rule.name);
        }
        for (std::string_view name : bad)
            object.erase(std::string(name));
    }

private:
    // False when the value breaks the rule (told), so its member goes and the default stays.
    bool CheckValue(Value& value, const MemberRule& rule, const std::string& path)
    {
        switch (rule.kind) {
        case MemberKind::Whole:
        case MemberKind::Number: {
            const bool whole = rule.kind == MemberKind::Whole;
            // A value of another kind becomes NaN, so the one finite test below refuses it too.
            // For Whole, 3.0 passes and 3.5 fails.
            const double number = value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
            if (!std::isfinite(number) || (whole && number != std::trunc(number)))
                return Tell(path,
                            Engine::JsonDescribe(value) + (whole ? " is not a whole number" : " is not a number"));
            // A whole number also stays within what the record's integer holds.
            const double min =
                whole ? std::max(rule.min, static_cast<double>(std::numeric_limits<int>::min())) : rule.min;
            // Under NoLimit the upper end becomes 2147483647, so a Whole of 2147483648 is refused
            // although its rule sets no maximum.
            const double max =
                whole ? std::min(rule.max, static_cast<double>(std::numeric_limits<int>::max())) : rule.max;
            if (!Within(number, min, max))
                return Tell(path, Engine::JsonDescribe(value) +
                                      " is out of range (wanted: " + RangeText(rule.min, rule.max) + ")");
            return true;
        }
        case MemberKind::Name:
            if (!value.is_string())
                return Tell(path, Engine::JsonDescribe(value) + " is not a text");
            if (value.get_ref<const std::string&>().empty())
                return Tell(path, "the text is empty");
            return true;
        // Null passes here, unlike in Name, and stays in the table as null.
        case MemberKind::Text:
            if (!value.is_string() && !value.is_null())
                return Tell(path, Engine::JsonDescribe(value) + " is not a text");
            return true;
        case MemberKind::Names:
            if (!value.is_array())
                return Tell(path, Engine::JsonDescribe(value) + " is not a list");
            if (!Within(static_cast<double>(value.size()), rule.min, rule.max))
                return Tell(path, "a list of " + std::to_string(value.size()) +
                                      " names is out of range (wanted: " + RangeText(rule.min, rule.max) + ")");
            for (size_t i = 0; i < value.size(); ++i) {
                Value& element = value[i];
                if (element.is_string() && !element.get_ref<const std::string&>().empty())
                    continue;
                // The result of Tell is dropped on purpose: one bad text is blanked and the list
                // survives, so the other elements keep their positions. Only a wrong length costs
                // the whole list.
                Tell(path + "[" + std::to_string(i) + "]",
                     element.is_string() ? "the text is empty" : Engine::JsonDescribe(element) + " is not a text");
                element = "";
            }
            return true;
        case MemberKind::Row:
            if (!value.is_object())
                return Tell(path, Engine::JsonDescribe(value) + " is not an object");
            // Breaks inside the row are told and erased by this call, so the row itself counts as
            // good whatever it lost.
            CheckObject(value, {rule.members, rule.memberCount}, path);
            return true;
        case MemberKind::Rows:
            if (!value.is_array())
                return Tell(path, Engine::JsonDescribe(value) + " is not a list");
            for (size_t i = 0; i < value.size(); ++i) {
                Value& element = value[i];
                const std::string at = path + "[" + std::to_string(i) + "]";
                if (element.is_object()) {
                    CheckObject(element, {rule.members, rule.memberCount}, at);
                } else {
                    Tell(at, Engine::JsonDescribe(element) + " is not an object");
                    // An empty object holds the place, so later rows keep their index. Its
                    // required members are not told one by one.
                    element = Value::object();
                }
            }
            return true;
        }
        return true;
    }

    // Returns false in every case, so CheckValue can record a problem and refuse the value in one
    // statement.
    bool Tell(const std::string& path, const std::string& what)
    {
        m_problems.push_back(path + ": " + what + "; default kept");
        return false;
    }

    std::vector<std::string>& m_problems;
};

} // namespace

// A table that is not an object is left as it is and adds no problem. Problems are appended to
// what the caller's list already holds.
void CheckMembers(Platform::Json::Value& table, std::span<const MemberRule> rules, std::vector<std::string>& problems)
{
    if (table.is_object())
        Checker(problems).CheckObject(table, rules, "");
}

} // namespace Game::TableRules
