// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "damy.h"

#include <atomic>
#include <cstdint>
#include <vector>

// The count's walk over the subtree of one partial placement, in kernels for
// the vector units of the CPU it runs on. Every kernel visits the same nodes
// and gives the same figures; they differ only in how many nodes they step at
// once.

// A partial placement of Sloupec queens in columns 0 .. Sloupec - 1, as the
// masks of what they attack in column Sloupec.
struct TKoren
{
    int32_t N = 0;       // the board, 1 to 32 queens
    int32_t Sloupec = 0; // 0 .. N
    uint32_t Radky = 0;
    uint32_t Nahoru = 0; // moves one row up per column
    uint32_t Dolu = 0;   // moves one row down per column
};

enum class TJadro : uint8_t {
    Skalarni, // one node at a time, on an explicit stack
    Avx2,     // 8 nodes at once
    Avx512,   // 16 nodes at once
    Simd128,  // 4 nodes at once, WebAssembly
};

// The kernels this build has and this CPU runs, the fastest last.
[[nodiscard]] std::vector<TJadro> DostupnaJadra();
// The kernel the walk uses: the fastest one, picked when the program starts.
[[nodiscard]] TJadro ZvoleneJadro();
// Makes the walk use Jadro from now on, for the whole process; false (and no
// change) when this CPU cannot run it. For the tests and benchmarks.
bool ZvolJadro(TJadro Jadro);
[[nodiscard]] const char *NazevJadra(TJadro Jadro);

// The subtree below Koren with the kernel chosen: Uzly counts Koren itself
// too when it has fewer than N queens. Returns early, with partial
// figures, once Zastavit is set; the flag is read before each batch of nodes.
[[nodiscard]] TVysledekUlohy ProjdiPodstrom(const TKoren &Koren, const std::atomic<bool> &Zastavit);
// The same with a given kernel, which this CPU must be able to run.
[[nodiscard]] TVysledekUlohy ProjdiPodstrom(TJadro Jadro, const TKoren &Koren, const std::atomic<bool> &Zastavit);

// The kernels themselves, each in a build for its CPU only. ProjdiPodstrom
// hands them a placement with at least two queens left to place.
[[nodiscard]] TVysledekUlohy ProjdiSkalarne(const TKoren &Koren, const std::atomic<bool> &Zastavit);
#if defined(__x86_64__)
[[nodiscard]] TVysledekUlohy ProjdiAvx2(const TKoren &Koren, const std::atomic<bool> &Zastavit);
[[nodiscard]] TVysledekUlohy ProjdiAvx512(const TKoren &Koren, const std::atomic<bool> &Zastavit);
#endif
#if defined(__EMSCRIPTEN__)
[[nodiscard]] TVysledekUlohy ProjdiSimd128(const TKoren &Koren, const std::atomic<bool> &Zastavit);
#endif
