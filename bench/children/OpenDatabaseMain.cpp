// The floor of a cold start that touches the disk as the game's does: a small program that copies
// the shipped database into a fresh data folder, as a first launch does, opens the copy, reads its
// table list and exits. Arguments: the shipped folder (holding DB/game.db) and the data folder,
// then optionally the descriptor to say it is ready on once the list is read.

#include "bench/children/ReadyWord.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(argv[1]) / "DB" / "game.db";
    const fs::path folder = fs::path(argv[2]) / "DB";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::copy_file(shipped, folder / "game.db", fs::copy_options::overwrite_existing, error))
        return 1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((folder / "game.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return 1;
    }
    int tables = 0;
    const int read = sqlite3_exec(
        db, "SELECT name FROM sqlite_master WHERE type = 'table'",
        [](void* count, int, char**, char**) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &tables, nullptr);
    if (read == SQLITE_OK && tables > 0 && argc >= 4)
        BenchSupport::SayReady(argv[3]);
    sqlite3_close(db);
    return read == SQLITE_OK && tables > 0 ? 0 : 1;
}
