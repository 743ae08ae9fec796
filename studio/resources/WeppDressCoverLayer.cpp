#include "studio/resources/WeppDressCoverLayer.h"

#include <charconv>
#include <string>
#include <utility>

namespace Game {

namespace {

constexpr std::pair<std::string_view, WeppDressCoverLayer> Names[] = {
    {"None", WeppDressCoverLayer::None},
    {"Head_Skin", WeppDressCoverLayer::Head_Skin},
    {"Head_Eyeball", WeppDressCoverLayer::Head_Eyeball},
    {"Head_Eyebrow", WeppDressCoverLayer::Head_Eyebrow},
    {"Head_Eyelash", WeppDressCoverLayer::Head_Eyelash},
    {"Head_Hair", WeppDressCoverLayer::Head_Hair},
    {"Head_Hat", WeppDressCoverLayer::Head_Hat},
    {"Head_Glasses", WeppDressCoverLayer::Head_Glasses},
    {"Head_Earring", WeppDressCoverLayer::Head_Earring},
    {"Top_Skin", WeppDressCoverLayer::Top_Skin},
    {"Top_Underwear", WeppDressCoverLayer::Top_Underwear},
    {"Top_Coat", WeppDressCoverLayer::Top_Coat},
    {"Top_Necklace", WeppDressCoverLayer::Top_Necklace},
    {"Top_Bracelet", WeppDressCoverLayer::Top_Bracelet},
    {"Top_Gloves", WeppDressCoverLayer::Top_Gloves},
    {"Bottom_Skin", WeppDressCoverLayer::Bottom_Skin},
    {"Bottom_Underwear", WeppDressCoverLayer::Bottom_Underwear},
    {"Bottom_Stocking", WeppDressCoverLayer::Bottom_Stocking},
    {"Bottom_Pants", WeppDressCoverLayer::Bottom_Pants},
    {"Bottom_Shoes", WeppDressCoverLayer::Bottom_Shoes},
    {"Top_Backpack", WeppDressCoverLayer::Top_Backpack},
    {"Other_Prop", WeppDressCoverLayer::Other_Prop},
    {"Beard", WeppDressCoverLayer::Beard},
    {"Moustache", WeppDressCoverLayer::Moustache},
    {"Bow", WeppDressCoverLayer::Bow},
    {"Cloud", WeppDressCoverLayer::Cloud},
    {"Wings", WeppDressCoverLayer::Wings},
    {"Tie", WeppDressCoverLayer::Tie},
    {"Cupid_Extend", WeppDressCoverLayer::Cupid_Extend},
    {"Body", WeppDressCoverLayer::Body},
    {"Dress", WeppDressCoverLayer::Dress},
    {"Spa_Hat", WeppDressCoverLayer::Spa_Hat},
    {"Other_Prop_Glasses", WeppDressCoverLayer::Other_Prop_Glasses},
    {"CupidSuit1", WeppDressCoverLayer::CupidSuit1},
    {"CupidSuit2", WeppDressCoverLayer::CupidSuit2},
};

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool ParsePart(std::string_view part, int32_t& value)
{
    for (const auto& [name, layer] : Names)
        if (name == part) {
            value = static_cast<int32_t>(layer);
            return true;
        }
    const char* begin = part.data();
    if (!part.empty() && part.front() == '+')
        ++begin;
    auto [end, ec] = std::from_chars(begin, part.data() + part.size(), value);
    return ec == std::errc() && end == part.data() + part.size() && begin != end;
}

} // namespace

bool TryParseCoverLayer(std::string_view text, WeppDressCoverLayer& layer)
{
    layer = WeppDressCoverLayer::None;
    int32_t bits = 0;
    while (true) {
        const size_t comma = text.find(',');
        int32_t value = 0;
        if (!ParsePart(Trim(text.substr(0, comma)), value))
            return false;
        bits |= value;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    layer = static_cast<WeppDressCoverLayer>(bits);
    return true;
}

} // namespace Game
