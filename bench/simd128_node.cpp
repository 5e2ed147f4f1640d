// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The count on one thread with the SIMD128 kernel, built with emscripten as the
// page is and run by node's engine, the same V8 as Chromium's. Counts the
// board of its first argument as many times as its second says, and prints
// for each count its time in seconds, the processor time node's process took
// meanwhile (its engine's threads too), its solutions and its attempts:
// bench_jadra runs it on the core its native kernels run on.
#include "damy.h"
#include "pruchod.h"

#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

double CasProcesoru()
{
    return EM_ASM_DOUBLE({
        const Cas = process.cpuUsage();
        return (Cas.user + Cas.system) / 1e6;
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const auto N = static_cast<int32_t>(std::strtol(argv[1], nullptr, 10));
    const long Kolikrat = std::strtol(argv[2], nullptr, 10);
    if (!ZvolJadro(TJadro::Simd128))
        return 2;
    for (long I = 0; I < Kolikrat; ++I) {
        const auto Od = std::chrono::steady_clock::now();
        const double ProcesorOd = CasProcesoru();
        uint64_t Reseni = 0;
        uint64_t Volani = 0;
        for (const TPocetRadky &R : TPocitadlo(N).SpoctiVse()) {
            Reseni += R.Reseni;
            Volani += R.Volani;
        }
        const double Cas = std::chrono::duration<double>(std::chrono::steady_clock::now() - Od).count();
        std::printf("%.6f %.6f %llu %llu\n", Cas, CasProcesoru() - ProcesorOd, static_cast<unsigned long long>(Reseni),
                    static_cast<unsigned long long>(Volani));
    }
    return 0;
}
