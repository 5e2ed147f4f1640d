// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The solver as the Windows build compiles it (mingw-w64, run under wine):
// the counts of solutions and of safety tests, and the order of the solutions;
// and every kernel of the count that the CPU runs, up to 15 queens.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "damy.h"
#include "literalniresitel.h"
#include "pruchod.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TCisla
{
    int32_t N;
    int32_t Reseni;
    uint64_t Volani;
};

// Solutions and safety tests of the plain column-by-column backtracking.
constexpr TCisla Cisla[] = {
    {1, 1, 1},          {2, 0, 6},           {3, 0, 18},          {4, 2, 60},
    {5, 10, 220},       {6, 4, 894},         {7, 40, 3584},       {8, 92, 15720},
    {9, 352, 72378},    {10, 724, 348150},   {11, 2680, 1806706}, {12, 14200, 10103868},
};
constexpr TCisla VelkaCisla[] = {{13, 73712, 59815314}, {14, 365596, 377901398}, {15, 2279184, 2532748320}};

} // namespace

TEST_CASE("solutions and safety tests, N = 1 to 12")
{
    for (const TCisla &C : Cisla) {
        CAPTURE(C.N);
        TResitel Resitel(C.N);
        int32_t Vraceno = 0;
        bool VsechnaPlatna = true;
        while (Resitel.NajdiDalsiReseni()) {
            ++Vraceno;
            VsechnaPlatna = VsechnaPlatna && JeReseni(Resitel.Reseni());
        }
        CHECK(VsechnaPlatna);
        CHECK(Vraceno == C.Reseni);
        CHECK(Resitel.PocetNalezenychReseni() == C.Reseni);
        CHECK(Resitel.PocetVolani() == C.Volani);
        CHECK(Resitel.Reseni() == TPoleReseni(static_cast<std::size_t>(C.N), -1));
    }
}

TEST_CASE("the order of the solutions")
{
    struct TPoradi
    {
        int32_t N;
        std::vector<TPoleReseni> Reseni;
        bool Vsechna; // the list is complete: the next request says false
    };
    const TPoradi Tabulka[] = {
        {4, {{1, 3, 0, 2}, {2, 0, 3, 1}}, true},
        {6, {{1, 3, 5, 0, 2, 4}, {2, 5, 1, 4, 0, 3}, {3, 0, 4, 1, 5, 2}, {4, 2, 0, 5, 3, 1}}, true},
        {8, {{0, 4, 7, 5, 2, 6, 1, 3}, {0, 5, 7, 2, 6, 3, 1, 4}, {0, 6, 3, 5, 7, 1, 4, 2}}, false},
    };
    for (const TPoradi &P : Tabulka) {
        CAPTURE(P.N);
        TResitel Resitel(P.N);
        for (const TPoleReseni &Ocekavane : P.Reseni) {
            REQUIRE(Resitel.NajdiDalsiReseni());
            CHECK(Resitel.Reseni() == Ocekavane);
        }
        if (P.Vsechna) {
            CHECK_FALSE(Resitel.NajdiDalsiReseni());
            CHECK(Resitel.Reseni() == TPoleReseni(static_cast<std::size_t>(P.N), -1));
        }
        CHECK(Resitel.PocetNalezenychReseni() == static_cast<int32_t>(P.Reseni.size()));
    }
}

// The vector kernels use the stack for their buffers only, through unaligned
// loads and stores: the compiler cannot align the stack beyond 16 bytes here.
TEST_CASE("every kernel of the count, N = 1 to 15")
{
    std::vector<TCisla> Vse(std::begin(Cisla), std::end(Cisla));
    Vse.insert(Vse.end(), std::begin(VelkaCisla), std::end(VelkaCisla));
    const std::vector<TJadro> Jadra = DostupnaJadra();
    CHECK(ZvoleneJadro() == Jadra.back());
    MESSAGE("kernels: " << Jadra.size() << ", the fastest " << std::string(NazevJadra(Jadra.back())));
    for (const TJadro J : Jadra) {
        const std::string Jadro = NazevJadra(J);
        CAPTURE(Jadro);
        REQUIRE(ZvolJadro(J));
        for (const TCisla &C : Vse) {
            CAPTURE(C.N);
            const std::vector<TPocetRadky> Radky = TPocitadlo(C.N).SpoctiVse();
            REQUIRE(Radky.size() == static_cast<std::size_t>(C.N));
            uint64_t Reseni = 0;
            uint64_t Volani = 0;
            for (std::size_t R = 0; R < Radky.size(); ++R) {
                // Mirror rows are walked once and agree.
                CHECK(Radky[R].Reseni == Radky[Radky.size() - 1 - R].Reseni);
                CHECK(Radky[R].Volani == Radky[Radky.size() - 1 - R].Volani);
                Reseni += Radky[R].Reseni;
                Volani += Radky[R].Volani;
            }
            CHECK(Reseni == static_cast<uint64_t>(C.Reseni));
            CHECK(Volani == C.Volani);
        }
    }
    ZvolJadro(Jadra.back());
}

// Row by row, each kernel as the scalar walk, which the native tests hold
// against the literal oracle.
TEST_CASE("the kernels agree row by row")
{
    REQUIRE(ZvolJadro(TJadro::Skalarni));
    const std::vector<TPocetRadky> Vzor = TPocitadlo(14).SpoctiVse();
    for (const TJadro J : DostupnaJadra()) {
        const std::string Jadro = NazevJadra(J);
        CAPTURE(Jadro);
        REQUIRE(ZvolJadro(J));
        const std::vector<TPocetRadky> Radky = TPocitadlo(14).SpoctiVse();
        REQUIRE(Radky.size() == Vzor.size());
        for (std::size_t R = 0; R < Radky.size(); ++R) {
            CAPTURE(R);
            CHECK(Radky[R].Reseni == Vzor[R].Reseni);
            CHECK(Radky[R].Volani == Vzor[R].Volani);
        }
    }
    ZvolJadro(DostupnaJadra().back());
}
