// Build step: turns the database sources under assets/DB (schema.sql and rows/*.json) into the
// database file the game ships.
//
//     build_game_db <sources folder> <output file>

#include "framework/data/GameDbBuilder.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: build_game_db <sources folder> <output file>\n");
        return 2;
    }
    std::string error;
    if (!Vostrel::Data::GameDbBuilder::Build(argv[1], argv[2], error)) {
        std::fprintf(stderr, "build_game_db: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
