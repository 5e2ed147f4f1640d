// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "znama.h"

#include <fstream>

TCisla Ocekavana(int64_t n)
{
    switch (n) {
    case 12:
        return {14200, 10103868};
    case 13:
        return {73712, 59815314};
    case 14:
        return {365596, 377901398};
    case 15:
        return {2279184, 2532748320};
    case 16:
        // From 16 queens on the tests no longer fit in 32 bits.
        return {14772512, 18022684656};
    case 17:
        return {95815104, 134660516076};
    default:
        return {0, 0};
    }
}

std::string Zatez()
{
    std::ifstream Soubor("/proc/loadavg");
    std::string Jedna, Pet, Patnact;
    Soubor >> Jedna >> Pet >> Patnact;
    // When the file cannot be read, the three strings stay empty and the result is just the two
    // spaces.
    return Jedna + " " + Pet + " " + Patnact;
}
