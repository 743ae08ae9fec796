#pragma once

// Builds the database file the game ships from its text sources, so that the shipped content can
// be reviewed and diffed:
//
//   <sources>/schema.sql          the tables, their defaults and the db_version row (SQL)
//   <sources>/rows/<table>.json   the rows of one table: [{"id": "...", "data": {...}}, ...]
//                                 with an optional "sync" number for tables with a sync column
//
// Rows go in file order, which is the table order the configuration models answer in. Data
// objects are stored as compact JSON. The file is written beside the target and renamed into
// place, so a failed build never leaves a half-built database behind.

#include <filesystem>
#include <string>

namespace Vostrel::Data {

class GameDbBuilder {
public:
    // True when the database was built; otherwise `error` says why and the target is untouched.
    static bool Build(const std::filesystem::path& sources, const std::filesystem::path& target, std::string& error);
};

} // namespace Vostrel::Data
