// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// What every benchmark of a count checks its run against.
struct TCisla
{
    uint64_t Reseni;
    uint64_t Volani;
};

// The known totals for 12 to 17 queens: the solutions and the tests of the
// plain search; zeros for any other board.
[[nodiscard]] TCisla Ocekavana(int64_t n);

// The machine's load average over 1, 5 and 15 minutes, as the kernel gives it.
[[nodiscard]] std::string Zatez();
