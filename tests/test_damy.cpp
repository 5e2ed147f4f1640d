// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "damy.h"
#include "literalniresitel.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

bool VsudeMinusJedna(const TPoleReseni &Reseni)
{
    return std::all_of(Reseni.begin(), Reseni.end(), [](int32_t r) { return r == -1; });
}

QList<int> JakoSeznam(const TPoleReseni &Reseni)
{
    return {Reseni.begin(), Reseni.end()};
}

struct TVycerpani
{
    int32_t Vraceno = 0;   // requests that returned true
    bool Spravne = true;   // every placement a solution, each after the one before
    bool NakonecPrazdne = false;
};

// Runs the solver until it says false, checking each placement on the way.
TVycerpani Vycerpej(TResitel &Resitel)
{
    TVycerpani V;
    TPoleReseni Predchozi;
    while (Resitel.NajdiDalsiReseni()) {
        ++V.Vraceno;
        const TPoleReseni &R = Resitel.Reseni();
        if (!JeReseni(R) || !std::lexicographical_compare(Predchozi.begin(), Predchozi.end(), R.begin(), R.end()))
            V.Spravne = false;
        Predchozi.assign(R.begin(), R.end());
    }
    V.NakonecPrazdne = VsudeMinusJedna(Resitel.Reseni());
    return V;
}

// Placements of queens in the first M columns that leave each other alone,
// counted for every M < N by brute force, without masks or the solver's loop.
uint64_t SoucetCastecnych(int32_t n, QList<int> &Sloupce)
{
    const auto m = static_cast<int32_t>(Sloupce.size());
    if (m == n)
        return 0;
    uint64_t Soucet = 1; // this placement itself
    for (int32_t r = 0; r < n; ++r) {
        bool Volno = true;
        for (int32_t c = 0; c < m && Volno; ++c)
            Volno = Sloupce[c] != r && std::abs(Sloupce[c] - r) != m - c;
        if (Volno) {
            Sloupce.append(r);
            Soucet += SoucetCastecnych(n, Sloupce);
            Sloupce.removeLast();
        }
    }
    return Soucet;
}

// The stepping solver's search once more, written recursively over masks: the
// same tests in the same order, with the count kept for each row of column 0
// and read after every solution, to be held against TResitel at each one.
struct TKrokyPoRadkach
{
    struct TPriReseni
    {
        int32_t Radka0;
        uint64_t Volani;
    };

    int32_t n = 0;
    uint32_t Deska = 0;
    uint64_t Volani = 0;
    int32_t Radka0 = 0;
    QList<TPocetRadky> Radky;
    std::vector<TPriReseni> PriReseni;

    explicit TKrokyPoRadkach(int32_t N)
        : n(N)
        , Deska(static_cast<uint32_t>((uint64_t{1} << N) - 1))
        , Radky(N)
    {
        for (Radka0 = 0; Radka0 < n; ++Radka0) {
            const uint64_t Pred = Volani;
            ++Volani; // its test in column 0
            const uint32_t Bit = uint32_t{1} << Radka0;
            Poloz(1, Bit, Bit << 1, Bit >> 1);
            Radky[Radka0].Volani = Volani - Pred;
        }
    }

    // Column Sloupec, with the rows and both diagonals the columns before it attack.
    void Poloz(int32_t Sloupec, uint32_t Obsazene, uint32_t Nahoru, uint32_t Dolu)
    {
        if (Sloupec == n) {
            ++Radky[Radka0].Reseni;
            PriReseni.push_back({Radka0, Volani});
            return;
        }
        for (int32_t Radka = 0; Radka < n; ++Radka) {
            ++Volani;
            const uint32_t Bit = uint32_t{1} << Radka;
            if (((Obsazene | Nahoru | Dolu) & Bit) == 0)
                Poloz(Sloupec + 1, Obsazene | Bit, ((Nahoru | Bit) << 1) & Deska, (Dolu | Bit) >> 1);
        }
    }
};

} // namespace

class TestDamy : public QObject
{
    Q_OBJECT

private slots:
    void cisla_data();
    void cisla();
    void cisla15();
    void poradi_data();
    void poradi();
    void cerstveReseni_data();
    void cerstveReseni();
    void prazdnaDeska_data();
    void prazdnaDeska();
    void velkaDeska();
    void protiLiteralnimu_data();
    void protiLiteralnimu();
    void velkeDesky_data();
    void velkeDesky();
    void nejvetsiDeska();
    void uzavrenyTvar_data();
    void uzavrenyTvar();
    void pocitadloPoRadkach_data();
    void pocitadloPoRadkach();
    void pocitadloMimoRozsah();
};

void TestDamy::cisla_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("reseni");
    QTest::addColumn<qulonglong>("volani");

    struct Radek
    {
        int n;
        int reseni;
        qulonglong volani;
    };
    const Radek Radky[] = {
        {1, 1, 1},
        {2, 0, 6},
        {3, 0, 18},
        {4, 2, 60},
        {5, 10, 220},
        {6, 4, 894},
        {7, 40, 3584},
        {8, 92, 15720},
        {9, 352, 72378},
        {10, 724, 348150},
        {11, 2680, 1806706},
        {12, 14200, 10103868},
        {13, 73712, 59815314},
        {14, 365596, 377901398},
    };
    for (const Radek &R : Radky)
        QTest::addRow("N=%d", R.n) << R.n << R.reseni << R.volani;
}

void TestDamy::cisla()
{
    QFETCH(int, n);
    QFETCH(int, reseni);
    QFETCH(qulonglong, volani);

    TResitel Resitel(n);
    const TVycerpani V = Vycerpej(Resitel);
    QVERIFY(V.Spravne);
    QVERIFY(V.NakonecPrazdne);
    QCOMPARE(V.Vraceno, reseni);
    QCOMPARE(Resitel.PocetNalezenychReseni(), reseni);
    QCOMPARE(Resitel.PocetVolani(), volani);
}

// The count of tests for 15 queens no longer fits in 32 bits.
void TestDamy::cisla15()
{
    TResitel Resitel(15);
    const TVycerpani V = Vycerpej(Resitel);
    QVERIFY(V.Spravne);
    QVERIFY(V.NakonecPrazdne);
    QCOMPARE(V.Vraceno, 2279184);
    QCOMPARE(Resitel.PocetNalezenychReseni(), 2279184);
    QCOMPARE(Resitel.PocetVolani(), uint64_t{2532748320});
}

void TestDamy::poradi_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<QList<int>>>("ocekavana");
    QTest::addColumn<bool>("vsechna");

    QTest::addRow("N=4") << 4 << QList<QList<int>>{{1, 3, 0, 2}, {2, 0, 3, 1}} << true;
    QTest::addRow("N=6") << 6
                         << QList<QList<int>>{{1, 3, 5, 0, 2, 4},
                                              {2, 5, 1, 4, 0, 3},
                                              {3, 0, 4, 1, 5, 2},
                                              {4, 2, 0, 5, 3, 1}}
                         << true;
    QTest::addRow("N=8 first") << 8 << QList<QList<int>>{{0, 4, 7, 5, 2, 6, 1, 3}} << false;
}

void TestDamy::poradi()
{
    QFETCH(int, n);
    QFETCH(QList<QList<int>>, ocekavana);
    QFETCH(bool, vsechna);

    TResitel Resitel(n);
    for (const QList<int> &Ocekavane : ocekavana) {
        QVERIFY(Resitel.NajdiDalsiReseni());
        QCOMPARE(JakoSeznam(Resitel.Reseni()), Ocekavane);
    }
    if (vsechna) {
        QVERIFY(!Resitel.NajdiDalsiReseni());
        QCOMPARE(JakoSeznam(Resitel.Reseni()), QList<int>(n, -1));
    }
    QCOMPARE(Resitel.PocetNalezenychReseni(), static_cast<int>(ocekavana.size()));
}

void TestDamy::cerstveReseni_data()
{
    QTest::addColumn<int>("n");
    QTest::addRow("N=1") << 1;
    QTest::addRow("N=7") << 7;
    QTest::addRow("N=32") << 32;
}

void TestDamy::cerstveReseni()
{
    QFETCH(int, n);
    const TResitel Resitel(n);
    QCOMPARE(JakoSeznam(Resitel.Reseni()), QList<int>(n, -1));
    QCOMPARE(Resitel.PocetNalezenychReseni(), 0);
    QCOMPARE(Resitel.PocetVolani(), uint64_t{0});
}

void TestDamy::prazdnaDeska_data()
{
    QTest::addColumn<int>("n");
    QTest::addRow("N=0") << 0;
    QTest::addRow("N=-1") << -1;
    QTest::addRow("N=min") << std::numeric_limits<int>::min();
}

void TestDamy::prazdnaDeska()
{
    QFETCH(int, n);
    TResitel Resitel(n);
    for (int Pokus = 0; Pokus < 3; ++Pokus)
        QVERIFY(!Resitel.NajdiDalsiReseni());
    QVERIFY(Resitel.Reseni().empty());
    QCOMPARE(Resitel.PocetNalezenychReseni(), 0);
    QCOMPARE(Resitel.PocetVolani(), uint64_t{0});
}

void TestDamy::velkaDeska()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TResitel{33});
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TResitel{std::numeric_limits<int32_t>::max()});
}

void TestDamy::protiLiteralnimu_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("N=%d", n) << n;
}

// Step by step until the second false: past the first one the plain loop
// starts over from the last column of an empty board, and so must we.
void TestDamy::protiLiteralnimu()
{
    QFETCH(int, n);
    TResitel Resitel(n);
    TLiteralniResitel Vzor(n);
    int Nepravd = 0;
    int Krok = 0;
    while (Nepravd < 2) {
        const bool Nase = Resitel.NajdiDalsiReseni();
        const bool Jeho = Vzor.NajdiDalsiReseni();
        const QByteArray Kde = "request " + QByteArray::number(Krok);
        QVERIFY2(Nase == Jeho, Kde.constData());
        QVERIFY2(Resitel.Reseni() == Vzor.Reseni(), Kde.constData());
        QVERIFY2(Resitel.PocetNalezenychReseni() == Vzor.PocetNalezenychReseni(), Kde.constData());
        QVERIFY2(Resitel.PocetVolani() == Vzor.PocetVolani(), Kde.constData());
        if (!Nase)
            ++Nepravd;
        ++Krok;
    }
}

void TestDamy::velkeDesky_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pozadavku");
    QTest::addRow("N=20") << 20 << 5;
    QTest::addRow("N=24") << 24 << 5;
}

// The first requests on wide boards, where the high rows of the masks are in
// play, still match the plain loop.
void TestDamy::velkeDesky()
{
    QFETCH(int, n);
    QFETCH(int, pozadavku);
    TResitel Resitel(n);
    TLiteralniResitel Vzor(n);
    for (int Krok = 0; Krok < pozadavku; ++Krok) {
        const QByteArray Kde = "request " + QByteArray::number(Krok);
        QVERIFY2(Resitel.NajdiDalsiReseni(), Kde.constData());
        QVERIFY2(Vzor.NajdiDalsiReseni(), Kde.constData());
        QVERIFY2(JeReseni(Resitel.Reseni()), Kde.constData());
        QVERIFY2(Resitel.Reseni() == Vzor.Reseni(), Kde.constData());
        QVERIFY2(Resitel.PocetVolani() == Vzor.PocetVolani(), Kde.constData());
    }
}

// 32 queens use every bit of a row mask; the plain loop is too slow to
// compare here, so the first placement is checked on its own.
void TestDamy::nejvetsiDeska()
{
    TResitel Resitel(32);
    QVERIFY(Resitel.NajdiDalsiReseni());
    QVERIFY(JeReseni(Resitel.Reseni()));
    QCOMPARE(Resitel.PocetNalezenychReseni(), 1);
}

void TestDamy::uzavrenyTvar_data()
{
    QTest::addColumn<int>("n");
    for (int n : {1, 2, 5, 8, 11})
        QTest::addRow("N=%d", n) << n;
}

// Every column is entered once per safe placement of the columns before it
// and then tries all N rows, so the tests add up to N times those placements.
void TestDamy::uzavrenyTvar()
{
    QFETCH(int, n);
    QList<int> Sloupce;
    const uint64_t Ocekavano = static_cast<uint64_t>(n) * SoucetCastecnych(n, Sloupce);

    TResitel Resitel(n);
    while (Resitel.NajdiDalsiReseni()) {
    }
    QCOMPARE(Resitel.PocetVolani(), Ocekavano);
}

void TestDamy::pocitadloPoRadkach_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 14; ++n)
        QTest::addRow("N=%d", n) << n;
}

// The count-only walk gives for every row of column 0 what stepping through
// all solutions counts there. Where the stepping solver can be watched, at
// each of its solutions, the recursive walk above matches it exactly; the
// rows of that walk are then the figures the count must give.
void TestDamy::pocitadloPoRadkach()
{
    QFETCH(int, n);
    const TKrokyPoRadkach Kroky(n);
    TResitel Resitel(n);
    std::size_t Krok = 0;
    while (Resitel.NajdiDalsiReseni()) {
        QVERIFY(Krok < Kroky.PriReseni.size());
        const QByteArray Kde = "solution " + QByteArray::number(qulonglong(Krok));
        QVERIFY2(Resitel.Reseni()[0] == Kroky.PriReseni[Krok].Radka0, Kde.constData());
        QVERIFY2(Resitel.PocetVolani() == Kroky.PriReseni[Krok].Volani, Kde.constData());
        ++Krok;
    }
    QCOMPARE(Krok, Kroky.PriReseni.size());
    QCOMPARE(Resitel.PocetVolani(), Kroky.Volani);

    const std::vector<TPocetRadky> Radky = TPocitadlo(n).SpoctiVse();
    QCOMPARE(int(Radky.size()), n);
    uint64_t Reseni = 0;
    uint64_t Volani = 0;
    for (int Radka = 0; Radka < n; ++Radka) {
        const QByteArray Kde = "row " + QByteArray::number(Radka);
        QVERIFY2(Radky[std::size_t(Radka)].Reseni == Kroky.Radky[Radka].Reseni, Kde.constData());
        QVERIFY2(Radky[std::size_t(Radka)].Volani == Kroky.Radky[Radka].Volani, Kde.constData());
        Reseni += Radky[std::size_t(Radka)].Reseni;
        Volani += Radky[std::size_t(Radka)].Volani;
    }
    QCOMPARE(Reseni, uint64_t(Resitel.PocetNalezenychReseni()));
    QCOMPARE(Volani, Resitel.PocetVolani());
}

void TestDamy::pocitadloMimoRozsah()
{
    for (const int n : {0, -1, -7}) {
        const TPocitadlo Pocitadlo(n);
        QCOMPARE(Pocitadlo.PocetUloh(), 0);
        QCOMPARE(Pocitadlo.PocetProchazenychRadek(), 0);
        QVERIFY(Pocitadlo.SpoctiVse().empty());
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TPocitadlo{33});
}

QTEST_APPLESS_MAIN(TestDamy)

#include "test_damy.moc"
