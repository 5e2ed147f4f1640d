// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

// For each set of 4 lanes of 32 bits, the bytes of a byte shuffle that move
// them to the front in order: the 128-bit vector units have no compression.
struct TPoradi4
{
    std::array<std::array<uint8_t, 16>, 16> Bajty{};
};

inline constexpr TPoradi4 Poradi4 = [] {
    TPoradi4 T;
    for (uint32_t M = 0; M < 16; ++M) {
        uint32_t Kam = 0;
        for (uint32_t I = 0; I < 4; ++I)
            if ((M >> I) & 1U) {
                for (uint32_t B = 0; B < 4; ++B)
                    T.Bajty[M][(4 * Kam) + B] = static_cast<uint8_t>((4 * I) + B);
                ++Kam;
            }
    }
    return T;
}();
