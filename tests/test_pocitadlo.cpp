// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "damy.h"
#include "platforma/vlakno.h"
#include "pruchod.h"

#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

struct TBeh
{
    bool Dokonceno = false;
    std::vector<TPocetRadky> Radky;
    std::vector<int> Hotove; // task indices in the order Hotova heard of them
};

// The count as the worker does it: the tasks on the shared pool, their
// results taken into its bookkeeping on the calling thread.
TBeh SpoctiNaFondu(const TPocitadlo &Pocitadlo)
{
    TBeh Beh;
    std::vector<TVysledekUlohy> Vysledky(static_cast<std::size_t>(Pocitadlo.PocetUloh()));
    TPrubehPoctu Prubeh(Pocitadlo);
    Beh.Dokonceno = ProvedUlohy(
        Pocitadlo.PocetUloh(),
        [&](int I) { Vysledky[std::size_t(I)] = Pocitadlo.SpoctiUlohu(I, PriznakKonce()); },
        [&](int I) {
            Beh.Hotove.push_back(I);
            Prubeh.Zapocti(I, Vysledky[std::size_t(I)]);
        });
    Beh.Radky = Prubeh.Radky();
    return Beh;
}

TPocetRadky Soucet(const std::vector<TPocetRadky> &Radky)
{
    TPocetRadky S;
    for (const TPocetRadky &R : Radky) {
        S.Reseni += R.Reseni;
        S.Volani += R.Volani;
    }
    return S;
}

} // namespace

Q_DECLARE_METATYPE(TJadro)

// The count-only walk run in tasks on the pool the counts share: the totals of
// the boards too large to step through in a test, and closing under way.
class TestPocitadlo final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        FondUloh().setMaxThreadCount(QThread::idealThreadCount());
        ZvolJadro(DostupnaJadra().back());
    }

    void fondPodleJader()
    {
        QCOMPARE(FondUloh().maxThreadCount(), QThread::idealThreadCount());
    }

    void jakoNaJednomVlakne_data()
    {
        QTest::addColumn<TJadro>("jadro");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("vlaken");
        for (const TJadro J : DostupnaJadra())
            for (const int n : {1, 3, 8, 11, 12, 13})
                for (const int Vlaken : {1, 4})
                    QTest::addRow("%s, N=%d, vláken %d", NazevJadra(J), n, Vlaken) << J << n << Vlaken;
    }

    // Each task is heard of once, whatever order the threads finish them in,
    // and the rows come out as on the calling thread alone, with every kernel.
    void jakoNaJednomVlakne()
    {
        QFETCH(TJadro, jadro);
        QFETCH(int, n);
        QFETCH(int, vlaken);
        QVERIFY(ZvolJadro(jadro));
        FondUloh().setMaxThreadCount(vlaken);
        const TPocitadlo Pocitadlo(n);
        const TBeh Beh = SpoctiNaFondu(Pocitadlo);
        QVERIFY(Beh.Dokonceno);
        std::vector<int> Hotove = Beh.Hotove;
        std::sort(Hotove.begin(), Hotove.end());
        QCOMPARE(int(Hotove.size()), Pocitadlo.PocetUloh());
        for (int I = 0; I < int(Hotove.size()); ++I)
            QCOMPARE(Hotove[std::size_t(I)], I);
        const std::vector<TPocetRadky> Sam = Pocitadlo.SpoctiVse();
        QCOMPARE(Beh.Radky.size(), Sam.size());
        for (std::size_t R = 0; R < Sam.size(); ++R) {
            QCOMPARE(Beh.Radky[R].Reseni, Sam[R].Reseni);
            QCOMPARE(Beh.Radky[R].Volani, Sam[R].Volani);
        }
    }

    void velkeSoucty_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<qulonglong>("reseni");
        QTest::addColumn<qulonglong>("volani");
        QTest::addRow("N=15") << 15 << 2279184ULL << 2532748320ULL;
        QTest::addRow("N=16") << 16 << 14772512ULL << 18022684656ULL;
    }

    // What TResitel counts for these boards (15 is also stepped through in
    // test_damy); 17 queens are checked by the benchmark.
    void velkeSoucty()
    {
        QFETCH(int, n);
        QFETCH(qulonglong, reseni);
        QFETCH(qulonglong, volani);
        const TBeh Beh = SpoctiNaFondu(TPocitadlo(n));
        QVERIFY(Beh.Dokonceno);
        const TPocetRadky Celkem = Soucet(Beh.Radky);
        QCOMPARE(Celkem.Reseni, uint64_t(reseni));
        QCOMPARE(Celkem.Volani, uint64_t(volani));
        // Mirror rows agree; the walk gave them from the lower half.
        for (int R = 0; R < n; ++R) {
            QCOMPARE(Beh.Radky[std::size_t(R)].Reseni, Beh.Radky[std::size_t(n - 1 - R)].Reseni);
            QCOMPARE(Beh.Radky[std::size_t(R)].Volani, Beh.Radky[std::size_t(n - 1 - R)].Volani);
        }
    }

    // Last: the program's close cannot be undone. The queued tasks are
    // dropped, at most one more per thread gets under way, and the call
    // returns once the running ones have stopped.
    void zavreniBehemPoctu()
    {
        constexpr int Vlaken = 2;
        FondUloh().setMaxThreadCount(Vlaken);
        const TPocitadlo Pocitadlo(16);
        std::atomic<int> Zacatych{0};
        std::atomic<int> Skoncenych{0};
        std::atomic<bool> Dokonceno{true};
        std::thread Pracovnik([&] {
            Dokonceno = ProvedUlohy(
                Pocitadlo.PocetUloh(),
                [&](int I) {
                    ++Zacatych;
                    static_cast<void>(Pocitadlo.SpoctiUlohu(I, PriznakKonce()));
                },
                [&](int) { ++Skoncenych; });
        });
        QTRY_VERIFY_WITH_TIMEOUT(Skoncenych.load() >= 3, 60000);
        const int ZacatychPriZavreni = Zacatych.load();
        UkonciSynchronizaci();
        Pracovnik.join();
        QVERIFY(!Dokonceno.load());
        QVERIFY(PriznakKonce().load());
        QVERIFY(Zacatych.load() <= ZacatychPriZavreni + Vlaken);
        QVERIFY(Zacatych.load() < Pocitadlo.PocetUloh());
        QVERIFY(FondUloh().waitForDone(60000));
        QCOMPARE(FondUloh().activeThreadCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPocitadlo)
#include "test_pocitadlo.moc"
