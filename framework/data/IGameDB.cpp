/*
 * Cuts each problem line down to the text before its first ": " and joins the results with commas.
 */
#include "framework/data/IGameDB.h"

namespace Vostrel::Data::detail {

std::string ProblemMembers(const std::vector<std::string>& problems)
{
    std::string names;
    for (const std::string& problem : problems) {
        const size_t colon = problem.find(": ");
        std::string name = problem.substr(0, colon);
        // Without a separator, substr took the whole line; that, or a name containing JSON
        // punctuation, might carry stored content, so a fixed phrase replaces it.
        if (colon == std::string::npos || name.find_first_of("{[\" ") != std::string::npos)
            name = "a list element";
        if (!names.empty())
            names += ", ";
        names += name;
    }
    return names;
}

} // namespace Vostrel::Data::detail
