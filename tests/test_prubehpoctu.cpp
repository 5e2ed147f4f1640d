// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "damy.h"

#include <QByteArray>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

// A percentage stepping through the solutions shows, with what the count's
// report of it must carry.
struct TOcekavane
{
    int32_t Radka = 0;
    int32_t Procento = 0;
    uint64_t Reseni = 0;    // solutions up to the last one in this row
    uint64_t VolaniOd = 0;  // tests made by the last solution in this row
    uint64_t VolaniPod = 0; // tests made by the first solution of the next reported row; all + 1 without one
};

struct TKrokovani
{
    std::vector<TOcekavane> Hlaseni;
    TPocetRadky Celkem;
};

// Steps through every solution and shows a percentage whenever the row of
// column 0 changes, starting from row 0.
TKrokovani Krokuj(int32_t N)
{
    TKrokovani K;
    TResitel Resitel(N);
    int32_t Aktualni = 0;
    while (Resitel.NajdiDalsiReseni()) {
        const int32_t A = Resitel.Reseni()[0];
        if (A != Aktualni) {
            if (!K.Hlaseni.empty())
                K.Hlaseni.back().VolaniPod = Resitel.PocetVolani();
            Aktualni = A;
            K.Hlaseni.push_back({A, A * 100 / N, 0, 0, 0});
        }
        if (!K.Hlaseni.empty() && K.Hlaseni.back().Radka == A) {
            K.Hlaseni.back().Reseni = static_cast<uint64_t>(Resitel.PocetNalezenychReseni());
            K.Hlaseni.back().VolaniOd = Resitel.PocetVolani();
        }
    }
    K.Celkem = {static_cast<uint64_t>(Resitel.PocetNalezenychReseni()), Resitel.PocetVolani()};
    if (!K.Hlaseni.empty())
        K.Hlaseni.back().VolaniPod = K.Celkem.Volani + 1;
    return K;
}

// The orders the tasks end in: as started, the other way round, and shuffled.
std::vector<std::vector<int32_t>> PoradiKonce(int32_t PocetUloh)
{
    std::vector<int32_t> Vzestupne(static_cast<std::size_t>(PocetUloh));
    std::iota(Vzestupne.begin(), Vzestupne.end(), 0);
    std::vector<std::vector<int32_t>> Poradi{Vzestupne, {Vzestupne.rbegin(), Vzestupne.rend()}};
    for (const std::mt19937::result_type Semeno : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        std::mt19937 Nahoda(Semeno);
        std::shuffle(Vzestupne.begin(), Vzestupne.end(), Nahoda);
        Poradi.push_back(Vzestupne);
    }
    return Poradi;
}

// The rows of column 0 whose figures and those of every row below them are
// final once the tasks still out per walked row are these.
int32_t DokonceneRadky(const TPocitadlo &Pocitadlo, const std::vector<int32_t> &Zbyva)
{
    int32_t Radek = 0;
    while (Radek < Pocitadlo.PocetDamUlohy() && Zbyva[static_cast<std::size_t>(Pocitadlo.ProchazenaRadka(Radek))] == 0)
        ++Radek;
    return Radek;
}

} // namespace

// The count's bookkeeping fed its tasks directly, in many orders: the
// percentages and figures it hands back, and when.
class TestPrubehPoctu final : public QObject
{
    Q_OBJECT

private slots:
    void jakoKrokovani_data()
    {
        QTest::addColumn<int>("n");
        // Odd boards mirror their middle row into itself; 3 queens leave it
        // without tasks, 12 and more split three columns deep.
        for (int n = 1; n <= 13; ++n)
            QTest::addRow("N=%d", n) << n;
    }

    // Whatever order the tasks end in, each row is handed back as soon as it
    // and every row below it are final, and the reports are those of stepping
    // through the solutions, in the same order.
    void jakoKrokovani()
    {
        QFETCH(int, n);
        const TKrokovani Vzor = Krokuj(n);
        const TPocitadlo Pocitadlo(n);
        const std::atomic<bool> Nikdy{false};
        std::vector<TVysledekUlohy> Vysledky;
        std::vector<int32_t> UlohRadky(static_cast<std::size_t>(Pocitadlo.PocetProchazenychRadek()), 0);
        for (int32_t Uloha = 0; Uloha < Pocitadlo.PocetUloh(); ++Uloha) {
            Vysledky.push_back(Pocitadlo.SpoctiUlohu(Uloha, Nikdy));
            ++UlohRadky[static_cast<std::size_t>(Pocitadlo.RadkaUlohy(Uloha))];
        }
        std::vector<TPocetRadky> RadkyPoPoradi;

        const std::vector<std::vector<int32_t>> Poradi = PoradiKonce(Pocitadlo.PocetUloh());
        for (std::size_t P = 0; P < Poradi.size(); ++P) {
            TPrubehPoctu Prubeh(Pocitadlo);
            std::vector<THlaseniRadky> Slysena;
            std::vector<int32_t> Zbyva = UlohRadky;
            for (std::size_t Krok = 0; Krok <= Poradi[P].size(); ++Krok) {
                if (Krok > 0) {
                    const int32_t Uloha = Poradi[P][Krok - 1];
                    for (const THlaseniRadky &H : Prubeh.Zapocti(Uloha, Vysledky[static_cast<std::size_t>(Uloha)]))
                        Slysena.push_back(H);
                    --Zbyva[static_cast<std::size_t>(Pocitadlo.RadkaUlohy(Uloha))];
                }
                const int32_t Dokonceno = DokonceneRadky(Pocitadlo, Zbyva);
                const auto Nahlaseno = std::count_if(Vzor.Hlaseni.begin(), Vzor.Hlaseni.end(),
                                                     [Dokonceno](const TOcekavane &O) { return O.Radka < Dokonceno; });
                const QByteArray Kde = "order " + QByteArray::number(qulonglong(P)) + ", "
                                       + QByteArray::number(qulonglong(Krok)) + " tasks in";
                QVERIFY2(std::cmp_equal(Prubeh.Radky().size(), Dokonceno), Kde.constData());
                QVERIFY2(std::cmp_equal(Slysena.size(), Nahlaseno), Kde.constData());
            }
            QVERIFY(Prubeh.Dokonceno());

            for (std::size_t I = 0; I < Slysena.size(); ++I) {
                const THlaseniRadky &H = Slysena[I];
                const TOcekavane &O = Vzor.Hlaseni[I];
                const QByteArray Kde =
                    "order " + QByteArray::number(qulonglong(P)) + ", report " + QByteArray::number(qulonglong(I));
                QVERIFY2(H.Radka == O.Radka, Kde.constData());
                QVERIFY2(H.Procento == O.Procento, Kde.constData());
                QVERIFY2(H.Dosud.Reseni == O.Reseni, Kde.constData());
                // Its tests end where the next row's test in column 0 begins.
                QVERIFY2(H.Dosud.Volani >= O.VolaniOd && H.Dosud.Volani < O.VolaniPod, Kde.constData());
            }
            QCOMPARE(Prubeh.Celkem().Reseni, Vzor.Celkem.Reseni);
            QCOMPARE(Prubeh.Celkem().Volani, Vzor.Celkem.Volani);

            // The rows' own figures do not depend on the order either.
            if (P == 0)
                RadkyPoPoradi = Prubeh.Radky();
            for (std::size_t R = 0; R < RadkyPoPoradi.size(); ++R) {
                const QByteArray Kde =
                    "order " + QByteArray::number(qulonglong(P)) + ", row " + QByteArray::number(qulonglong(R));
                QVERIFY2(Prubeh.Radky()[R].Reseni == RadkyPoPoradi[R].Reseni, Kde.constData());
                QVERIFY2(Prubeh.Radky()[R].Volani == RadkyPoPoradi[R].Volani, Kde.constData());
            }
        }
    }

    // No board: done before it starts, with nothing to report.
    void bezDesky()
    {
        for (const int n : {0, -1}) {
            const TPocitadlo Pocitadlo(n);
            const TPrubehPoctu Prubeh(Pocitadlo);
            QVERIFY(Prubeh.Dokonceno());
            QVERIFY(Prubeh.Radky().empty());
            QCOMPARE(Prubeh.Celkem().Reseni, uint64_t{0});
            QCOMPARE(Prubeh.Celkem().Volani, uint64_t{0});
        }
    }
};

QTEST_APPLESS_MAIN(TestPrubehPoctu)
#include "test_prubehpoctu.moc"
