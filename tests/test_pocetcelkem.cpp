// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "odpovidac.h"
#include "okno.h"
#include "oknaprogramu.h"
#include "platforma/modalni.h"
#include "platforma/oknozpravy.h"
#include "platforma/stavovyradek.h"
#include "platforma/vlakno.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QThreadPool>

// The background count: what the status bar shows through every synchronised
// call, the result box, and several counts at once.
class TestPocetCelkem final : public QObject, private TOknaProgramu
{
    Q_OBJECT

private:
    TStavovyRadek *Stav = nullptr;
    QStringList Texty; // every text the status bar was given, in order

    static QString Vysledek(int N, int Reseni, qulonglong Pokusu)
    {
        return QStringLiteral("Úloha %1 dam má %2 řešení \r\na bylo třeba %3 pokusů o umístění dámy")
            .arg(N)
            .arg(Reseni)
            .arg(Pokusu);
    }

    // What the end of a count adds: "100 %" while the box is open, then empty.
    static QStringList Konec() { return {QStringLiteral("100 %"), QString()}; }

    void SpustPocet() const { Akce(QStringLiteral("menuCelkovyPocet"))->trigger(); }

    // Counts release themselves once their result has been shown.
    static void PockejNaKonec(int Sekund)
    {
        QTRY_COMPARE_WITH_TIMEOUT(TVlakno::PocetZivych(), 0, Sekund * 1000);
    }

private slots:
    void init()
    {
        Texty.clear();
        QVERIFY(OtevriOkna());
        Stav = Okno->findChild<TStavovyRadek *>(QStringLiteral("StatusBar1"));
        connect(Stav, &TStavovyRadek::SimpleTextNastaven, this, [this](const QString &Text) { Texty.append(Text); });
        // The command is enabled from New task on.
        Akce(QStringLiteral("tlacitkoNovaUloha"))->trigger();
    }

    void cleanup()
    {
        PockejNaKonec(300);
        ZavriOkna();
        FondUloh().setMaxThreadCount(QThread::idealThreadCount());
    }

    void prubehAVysledek_data()
    {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("Vlaken");
        QTest::addColumn<QStringList>("Procenta");
        QTest::addColumn<int>("Reseni");
        QTest::addColumn<qulonglong>("Pokusu");
        QStringList Patnact;
        for (int Radek = 0; Radek < 15; ++Radek)
            Patnact.append(QStringLiteral("%1 %").arg(Radek * 100 / 15));
        // However many threads share the work, the texts are those of
        // stepping through the solutions one by one. Every order the tasks
        // may end in is tried on the bookkeeping itself (test_prubehpoctu);
        // here the texts reach the status bar and the box.
        for (const int Vlaken : {1, 4}) {
            QTest::addRow("4 dámy, vláken %d", Vlaken) << 4 << Vlaken << QStringList{"0 %", "25 %", "50 %"} << 2 << 60ULL;
            QTest::addRow("6 dam, vláken %d", Vlaken)
                << 6 << Vlaken << QStringList{"0 %", "16 %", "33 %", "50 %", "66 %"} << 4 << 894ULL;
            // The first 8-queens solution has its column-0 queen in row 0: no report for it.
            QTest::addRow("8 dam, vláken %d", Vlaken)
                << 8 << Vlaken << QStringList{"0 %", "12 %", "25 %", "37 %", "50 %", "62 %", "75 %", "87 %"} << 92
                << 15720ULL;
        }
        // More attempts than a signed 32-bit number holds, in the box.
        QTest::addRow("15 dam, vláken 4") << 15 << 4 << Patnact << 2279184 << 2532748320ULL;
    }

    void prubehAVysledek()
    {
        QFETCH(int, N);
        QFETCH(int, Vlaken);
        QFETCH(QStringList, Procenta);
        QFETCH(int, Reseni);
        QFETCH(qulonglong, Pokusu);
        FondUloh().setMaxThreadCount(Vlaken);
        PocetDam = N;
        QString StavPriVysledku;
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, [&](QWidget *Box) {
            StavPriVysledku = Stav->SimpleText();
            QTest::keyClick(Box, Qt::Key_Return);
        });
        SpustPocet();
        PockejNaKonec(300);

        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        const TZaznamOkna &Box = Odpovidac.Zaznamy().first();
        QCOMPARE(Box.Titulek, QStringLiteral("Celkový počet řešení"));
        QCOMPARE(Box.Text, Vysledek(N, Reseni, Pokusu));
        QCOMPARE(Box.Tlacitka.size(), 1);
        QCOMPARE(Box.Ikona, int(QMessageBox::Information));
        QCOMPARE(StavPriVysledku, QStringLiteral("100 %"));
        QCOMPARE(Texty, Procenta + Konec());
        QCOMPARE(Stav->SimpleText(), QString());
    }

    void ruzneNSdileFond()
    {
        // Two counts of different size on two threads: each ends with its own figures.
        FondUloh().setMaxThreadCount(2);
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        PocetDam = 13;
        SpustPocet();
        PocetDam = 11;
        SpustPocet();
        PockejNaKonec(300);
        QCOMPARE(Odpovidac.Zaznamy().size(), 2);
        QStringList Vysledky;
        for (const TZaznamOkna &Box : Odpovidac.Zaznamy())
            Vysledky.append(Box.Text);
        Vysledky.sort();
        QStringList Ocekavane{Vysledek(13, 73712, 59815314), Vysledek(11, 2680, 1806706)};
        Ocekavane.sort();
        QCOMPARE(Vysledky, Ocekavane);
        QCOMPARE(Texty.count(QStringLiteral("0 %")), 2);
        QCOMPARE(Texty.count(QStringLiteral("100 %")), 2);
        // Row 1 of each board, the first text after the start.
        QVERIFY(Texty.contains(QStringLiteral("7 %")));
        QVERIFY(Texty.contains(QStringLiteral("9 %")));
        QCOMPARE(Stav->SimpleText(), QString());
    }

    void dvaPoctyNajednou()
    {
        // The first box stays open until the second one has appeared over it.
        PocetDam = 9;
        const auto OtevreneVysledky = [] {
            int Pocet = 0;
            for (QWidget *Okno : QApplication::topLevelWidgets())
                Pocet += (Okno->isVisible() && qobject_cast<TOknoZpravy *>(Okno) != nullptr) ? 1 : 0;
            return Pocet;
        };
        bool DvaNajednou = false;
        TOdpovidac Odpovidac;
        Odpovidac
            .Krok([&](QWidget *Okno) { return TOdpovidac::JeZprava(Okno) && OtevreneVysledky() == 2; },
                  [&](QWidget *Box) {
                      DvaNajednou = true;
                      QTest::keyClick(Box, Qt::Key_Return);
                  })
            .Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        SpustPocet();
        SpustPocet();
        PockejNaKonec(60);
        QCOMPARE(Odpovidac.Zaznamy().size(), 2);
        QVERIFY(DvaNajednou);
        QVERIFY(Odpovidac.Dokoncen());
        for (const TZaznamOkna &Box : Odpovidac.Zaznamy())
            QCOMPARE(Box.Text, Vysledek(9, 352, 72378));
        QCOMPARE(Texty.count(QStringLiteral("100 %")), 2);
        QCOMPARE(Texty.count(QStringLiteral("0 %")), 2);
        QCOMPARE(Stav->SimpleText(), QString());
    }

    void zmenaPoctuDamBehemPoctu()
    {
        PocetDam = 10;
        // Once the count has reported its start, the settings change under it.
        bool Zmeneno = false;
        connect(Stav, &TStavovyRadek::SimpleTextNastaven, this, [&Zmeneno] {
            if (!Zmeneno) {
                Zmeneno = true;
                PocetDam = 4;
            }
        });
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        SpustPocet();
        PockejNaKonec(60);
        QVERIFY(Zmeneno);
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        QCOMPARE(Odpovidac.Zaznamy().first().Text, Vysledek(10, 724, 348150));
        QStringList Procenta;
        for (int Radek = 0; Radek < 10; ++Radek)
            Procenta.append(QStringLiteral("%1 %").arg(Radek * 10));
        QCOMPARE(Texty, Procenta + Konec());
    }

    void pocetBehemModalnihoOkna()
    {
        // A count that ends while another modal window is open reports and
        // shows its box over it.
        PocetDam = 8;
        QMessageBox Jine(QMessageBox::Information, QStringLiteral("Jiné"), QStringLiteral("jiné okno"));
        bool VysledekNadJinym = false;
        TOdpovidac Odpovidac;
        // The other window is kept open until the result box has been answered.
        Odpovidac.Kazde([&Jine](QWidget *Okno) { return TOdpovidac::JeZprava(Okno) && Okno != &Jine; },
                        [&](QWidget *Box) {
                            VysledekNadJinym = Jine.isVisible();
                            QTest::keyClick(Box, Qt::Key_Return);
                            QMetaObject::invokeMethod(&Jine, [&Jine] { Jine.accept(); }, Qt::QueuedConnection);
                        });
        bool JineZavreno = false;
        ZobrazModalne(Jine, [&JineZavreno](int) { JineZavreno = true; });
        SpustPocet();
        PockejNaKonec(30);
        QTRY_VERIFY(JineZavreno);
        QVERIFY(VysledekNadJinym);
        QCOMPARE(Odpovidac.Zaznamy().last().Titulek, QStringLiteral("Celkový počet řešení"));
        QCOMPARE(Odpovidac.Zaznamy().last().Text, Vysledek(8, 92, 15720));
        QCOMPARE(Texty.size(), 10);
    }
};

QTEST_MAIN(TestPocetCelkem)
#include "test_pocetcelkem.moc"
