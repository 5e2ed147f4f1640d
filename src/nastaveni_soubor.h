// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

// Internal to the settings module: the file, the load and the save. Only
// nastaveni.cpp, its tests and its fuzzer include this header; the rest of the
// program sees nastaveni.h.

#include "platforma/zprava.h"

#include <cstddef>
#include <stdexcept>

class QString;

namespace NastaveniSoubor {

inline constexpr const char *JmenoKonfSouboru = "damy.conf";
// Three 4-byte little-endian records: PocetDam, BarvaDam, BarvaCar.
inline constexpr std::size_t VelikostZaznamu = 4;
inline constexpr std::size_t PocetZaznamu = 3;
inline constexpr std::size_t VelikostSouboru = VelikostZaznamu * PocetZaznamu;

// Raised by every failing step of the load and the save. Only the start-up and
// exit hooks catch it.
class ENastaveni final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads damy.conf from the current directory into the three values. Raises
// ENastaveni when the file cannot be opened for reading and writing (also when
// a symbolic link of another user is on the way), is
// write-protected, is locked by another process, is shorter than 12 bytes, or
// holds a queen count outside 4 to 15. Values read before a failure stay
// assigned; the file is closed in every case.
void NactiNastaveni();

// Creates or rewrites damy.conf in the current directory as exactly 12 bytes,
// in place: the records over the start, then a longer file cut to 12 bytes,
// then synced. Raises ENastaveni at the first failing step; a file that held
// 12 bytes still does, each record old or new, a file this save created is
// removed again, and a write-protected or locked file is left as it was.
void UlozNastaveni();

// Test seam: the function through which the hooks show their warning. It is
// ZobrazZpravuMimoSmycku unless a test or the fuzzer, which run without a
// user, put a recorder here. Returns the previous one.
using TZobrazeniZpravy = int (*)(const QString &Titulek, const QString &Text, TTypZpravy Typ,
                                 TTlacitka Tlacitka, TTlacitko Vychozi);
TZobrazeniZpravy NastavZobrazeniZpravy(TZobrazeniZpravy Zobrazeni);

} // namespace NastaveniSoubor
