/*
 * Pads numbers with zeros to three digits: 12 gives "012", while 1234 keeps its four.
 */
#include "game/dressup/cupid/CupidTypes.h"

#include <cstdio>

namespace Game {

std::string FormatD3(int number)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", number);
    return buffer;
}

} // namespace Game
