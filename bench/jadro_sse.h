// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "pruchod.h"

#include <atomic>

// The browser's kernel, four vectors of 4 lanes a step with the lanes moved to
// the front by a byte shuffle from a table, built natively with SSE: against
// the SIMD128 kernel in the browser's engine it shows what WebAssembly costs,
// against AVX2 and AVX-512 what the lanes give. For the benchmarks only.
[[nodiscard]] TVysledekUlohy ProjdiSse128(const TKoren &Koren, const std::atomic<bool> &Zastavit);
