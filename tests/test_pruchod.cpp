// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "damy.h"
#include "literalniresitel.h"
#include "pruchod.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <vector>

Q_DECLARE_METATYPE(TJadro)

namespace {

struct TCelkem
{
    uint64_t Reseni;
    uint64_t Volani;
};

// Solutions and tests of the plain backtracking for the whole board.
const std::map<int, TCelkem> Celkove = {
    {1, {1, 1}},
    {2, {0, 6}},
    {3, {0, 18}},
    {4, {2, 60}},
    {5, {10, 220}},
    {6, {4, 894}},
    {7, {40, 3584}},
    {8, {92, 15720}},
    {9, {352, 72378}},
    {10, {724, 348150}},
    {11, {2680, 1806706}},
    {12, {14200, 10103868}},
    {13, {73712, 59815314}},
    {14, {365596, 377901398}},
    {15, {2279184, 2532748320}},
    {16, {14772512, 18022684656}},
};

// What the literal oracle counts for each row of column 0 of the larger
// boards, taken from a full run of it, which takes minutes in a test build.
const std::map<int, std::vector<TPocetRadky>> ZaznamOraklu = {
    {13,
     {{2760, 3901925},
      {3799, 4364855},
      {5508, 4696654},
      {6023, 4747432},
      {7346, 4834532},
      {7385, 4889028},
      {8070, 4946462},
      {7385, 4889028},
      {7346, 4834532},
      {6023, 4747432},
      {5508, 4696654},
      {3799, 4364855},
      {2760, 3901925}}},
    {14,
     {{11892, 22288043},
      {16488, 25065951},
      {23024, 27057297},
      {27494, 27618123},
      {32163, 28595183},
      {34760, 28928047},
      {36977, 29398055},
      {36977, 29398055},
      {34760, 28928047},
      {32163, 28595183},
      {27494, 27618123},
      {23024, 27057297},
      {16488, 25065951},
      {11892, 22288043}}},
    {15,
     {{69516, 136251961},
      {98156, 152524096},
      {122763, 166738411},
      {157034, 171565801},
      {175296, 178140646},
      {201164, 182453071},
      {206294, 185553271},
      {218738, 186293806},
      {206294, 185553271},
      {201164, 182453071},
      {175296, 178140646},
      {157034, 171565801},
      {122763, 166738411},
      {98156, 152524096},
      {69516, 136251961}}},
};

// The oracle's own figures for each row of column 0: the solutions with their
// first queen there, and the tests from that row's test in column 0 to the
// next row's.
std::vector<TPocetRadky> PoRadkachOraklu(int32_t n)
{
    const auto Zaznam = ZaznamOraklu.find(n);
    if (Zaznam != ZaznamOraklu.end())
        return Zaznam->second;
    TLiteralniResitel Vzor(n);
    std::vector<TPocetRadky> Radky(static_cast<std::size_t>(n));
    while (Vzor.NajdiDalsiReseni())
        ++Radky[static_cast<std::size_t>(Vzor.Reseni()[0])].Reseni;
    const std::vector<uint64_t> &Pred = Vzor.VolaniPredRadkou();
    for (std::size_t R = 0; R < Radky.size(); ++R)
        Radky[R].Volani = (R + 1 < Pred.size() ? Pred[R + 1] : Vzor.PocetVolani()) - Pred[R];
    return Radky;
}

// No two of the queens in the first columns attack each other.
bool Snesou(const std::vector<int32_t> &Sloupce)
{
    for (std::size_t a = 0; a < Sloupce.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            if (Sloupce[a] == Sloupce[b] || std::abs(Sloupce[a] - Sloupce[b]) == int32_t(a - b))
                return false;
    return true;
}

uint32_t Deska(int32_t n)
{
    return n < 32 ? (uint32_t{1} << n) - 1 : ~uint32_t{0};
}

// The subtree counted without masks or batches: every row of the next column
// tried against every queen placed.
TVysledekUlohy Primo(int32_t n, std::vector<int32_t> &Sloupce)
{
    const auto m = static_cast<int32_t>(Sloupce.size());
    if (m == n)
        return {1, 0};
    TVysledekUlohy V{0, 1};
    for (int32_t r = 0; r < n; ++r) {
        bool Volno = true;
        for (int32_t c = 0; c < m && Volno; ++c)
            Volno = Sloupce[std::size_t(c)] != r && std::abs(Sloupce[std::size_t(c)] - r) != m - c;
        if (Volno) {
            Sloupce.push_back(r);
            const TVysledekUlohy Pod = Primo(n, Sloupce);
            Sloupce.pop_back();
            V.Reseni += Pod.Reseni;
            V.Uzly += Pod.Uzly;
        }
    }
    return V;
}

TKoren Koren(int32_t n, const std::vector<int32_t> &Sloupce)
{
    TKoren K{n, static_cast<int32_t>(Sloupce.size()), 0, 0, 0};
    for (const int32_t r : Sloupce) {
        const uint32_t Bit = uint32_t{1} << r;
        K.Radky |= Bit;
        K.Nahoru = (K.Nahoru | Bit) << 1;
        K.Dolu = (K.Dolu | Bit) >> 1;
    }
    K.Nahoru &= Deska(n);
    return K;
}

} // namespace

// Every kernel this CPU runs, held against the literal oracle: the figures of
// each row of column 0 that the count reports, for every board up to 15.
class TestPruchod final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ZvolJadro(DostupnaJadra().back()); }

    // The fastest kernel is the one picked at start; one this CPU cannot run
    // is refused and the choice stays.
    void volba()
    {
        const std::vector<TJadro> Jadra = DostupnaJadra();
        QVERIFY(!Jadra.empty());
        QCOMPARE(Jadra.front(), TJadro::Skalarni);
        QCOMPARE(ZvoleneJadro(), Jadra.back());
        for (const TJadro J : {TJadro::Skalarni, TJadro::Avx2, TJadro::Avx512, TJadro::Simd128}) {
            const bool Umi = std::find(Jadra.begin(), Jadra.end(), J) != Jadra.end();
            const TJadro Pred = ZvoleneJadro();
            QCOMPARE(ZvolJadro(J), Umi);
            QCOMPARE(ZvoleneJadro(), Umi ? J : Pred);
        }
        QVERIFY(ZvolJadro(TJadro::Skalarni));
    }

    void poRadkach_data()
    {
        QTest::addColumn<TJadro>("jadro");
        QTest::addColumn<int>("n");
        for (const TJadro J : DostupnaJadra())
            for (int n = 1; n <= 15; ++n)
                QTest::addRow("%s, N=%d", NazevJadra(J), n) << J << n;
    }

    void poRadkach()
    {
        QFETCH(TJadro, jadro);
        QFETCH(int, n);
        QVERIFY(ZvolJadro(jadro));
        const std::vector<TPocetRadky> Radky = TPocitadlo(n).SpoctiVse();
        const std::vector<TPocetRadky> Vzor = PoRadkachOraklu(n);
        QCOMPARE(Radky.size(), Vzor.size());
        TCelkem Soucet{0, 0};
        for (std::size_t R = 0; R < Radky.size(); ++R) {
            const QByteArray Kde = "row " + QByteArray::number(qulonglong(R));
            QVERIFY2(Radky[R].Reseni == Vzor[R].Reseni, Kde.constData());
            QVERIFY2(Radky[R].Volani == Vzor[R].Volani, Kde.constData());
            Soucet.Reseni += Radky[R].Reseni;
            Soucet.Volani += Radky[R].Volani;
        }
        QCOMPARE(Soucet.Reseni, Celkove.at(n).Reseni);
        QCOMPARE(Soucet.Volani, Celkove.at(n).Volani);
    }

    // The fastest kernel one board further.
    void sestnact()
    {
        const std::vector<TPocetRadky> Radky = TPocitadlo(16).SpoctiVse();
        TCelkem Soucet{0, 0};
        for (const TPocetRadky &R : Radky) {
            Soucet.Reseni += R.Reseni;
            Soucet.Volani += R.Volani;
        }
        QCOMPARE(Soucet.Reseni, Celkove.at(16).Reseni);
        QCOMPARE(Soucet.Volani, Celkove.at(16).Volani);
    }

    void podstromy_data()
    {
        QTest::addColumn<TJadro>("jadro");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("polozeno");
        // Wide boards, where the high rows of the masks are in play, below a
        // few queens of a solution; and the placements the walk itself
        // finishes without a kernel.
        struct TRadek
        {
            int n;
            int Polozeno;
        };
        const TRadek Radky[] = {{32, 22}, {32, 20}, {31, 19}, {24, 13}, {20, 9}, {12, 0}, {12, 10}, {12, 11}, {12, 12}};
        for (const TJadro J : DostupnaJadra())
            for (const TRadek &R : Radky)
                QTest::addRow("%s, N=%d, %d placed", NazevJadra(J), R.n, R.Polozeno) << J << R.n << R.Polozeno;
    }

    // Below the first queens of the first solution, and below the same queens
    // moved one row where they still leave each other alone, the subtree is
    // what trying every row against every queen finds.
    void podstromy()
    {
        QFETCH(TJadro, jadro);
        QFETCH(int, n);
        QFETCH(int, polozeno);
        TResitel Resitel(n);
        QVERIFY(Resitel.NajdiDalsiReseni());
        const std::atomic<bool> Nikdy{false};
        std::vector<int32_t> Sloupce(Resitel.Reseni().begin(), Resitel.Reseni().begin() + polozeno);
        for (int Posun = 0; Posun < 2; ++Posun) {
            if (Posun == 1 && polozeno > 1) {
                Sloupce.back() = (Sloupce.back() + 1) % n;
                if (!Snesou(Sloupce))
                    continue;
            }
            const TVysledekUlohy Ocekavany = Primo(n, Sloupce);
            const TVysledekUlohy V = ProjdiPodstrom(jadro, Koren(n, Sloupce), Nikdy);
            QCOMPARE(V.Reseni, Ocekavany.Reseni);
            QCOMPARE(V.Uzly, Ocekavany.Uzly);
        }
    }

    void zastaveni_data()
    {
        QTest::addColumn<TJadro>("jadro");
        for (const TJadro J : DostupnaJadra())
            QTest::addRow("%s", NazevJadra(J)) << J;
    }

    // With the flag already set a kernel ends within its first batch, far
    // short of the subtree.
    void zastaveni()
    {
        QFETCH(TJadro, jadro);
        const std::atomic<bool> Nikdy{false};
        const std::atomic<bool> Hned{true};
        const TKoren K = Koren(16, {0});
        const TVysledekUlohy Cely = ProjdiPodstrom(jadro, K, Nikdy);
        const TVysledekUlohy Zastaveny = ProjdiPodstrom(jadro, K, Hned);
        QVERIFY(Zastaveny.Uzly >= 1);
        QVERIFY2(Zastaveny.Uzly * 100 < Cely.Uzly, QByteArray::number(qulonglong(Zastaveny.Uzly)).constData());
    }
};

QTEST_APPLESS_MAIN(TestPruchod)
#include "test_pruchod.moc"
