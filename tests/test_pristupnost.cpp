// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "odpovidac.h"
#include "okno.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

// What a screen reader gets through QAccessible: the names of the icon-only
// tool buttons and the board's name and description of the shown placement.
class TestPristupnost final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TOknoProgramu> Okno;

    void Otevri(int N)
    {
        PocetDam = N;
        Okno = std::make_unique<TOknoProgramu>();
        Okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(Okno.get()));
    }

    void Spust(const char *Jmeno) const { Okno->findChild<QAction *>(QString::fromLatin1(Jmeno))->trigger(); }

    QWidget *Panel() const { return Okno->findChild<QWidget *>(QStringLiteral("kresliciPanel")); }

    QString Text(QWidget *Prvek, QAccessible::Text Co) const
    {
        QAccessibleInterface *Rozhrani = QAccessible::queryAccessibleInterface(Prvek);
        return Rozhrani != nullptr ? Rozhrani->text(Co) : QStringLiteral("<no accessible interface>");
    }

    QString Popis() const { return Text(Panel(), QAccessible::Description); }

    // The column of the queen drawn in each horizontal band, read from the red
    // pixels of the painted panel; -1 for a band without any.
    TPoleReseni NakreslenePoradi() const
    {
        const QImage Obraz = Panel()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int DeltaX = Obraz.width() / PocetDam;
        const int DeltaY = Obraz.height() / PocetDam;
        TPoleReseni Poradi(size_t(PocetDam), -1);
        for (int Pas = 0; Pas < PocetDam; ++Pas)
            for (int Y = Pas * DeltaY; Y < (Pas + 1) * DeltaY; ++Y)
                for (int X = 0; X < Obraz.width(); ++X)
                    if ((Obraz.pixel(X, Y) & 0xFFFFFFU) == 0xFF0000U)
                        Poradi[size_t(Pas)] = X / DeltaX;
        return Poradi;
    }

private slots:
    void init() { ObnovVychozi(); }
    void cleanup() { Okno.reset(); }

    void nazvyTlacitek_data()
    {
        QTest::addColumn<QString>("Akce");
        QTest::addColumn<QString>("Nazev");
        QTest::addRow("nová úloha") << QStringLiteral("tlacitkoNovaUloha") << QStringLiteral("Nová úloha");
        QTest::addRow("další řešení") << QStringLiteral("tlacitkoDalsiReseni") << QStringLiteral("Najdi další řešení");
        QTest::addRow("celkový počet") << QStringLiteral("tlacitkoCekovyPocet") << QStringLiteral("Celkový počet řešení");
    }

    void nazvyTlacitek()
    {
        QFETCH(QString, Akce);
        QFETCH(QString, Nazev);
        Otevri(6);
        auto *Nastroje = Okno->findChild<QToolBar *>(QStringLiteral("panelNastroju"));
        auto *Prikaz = Okno->findChild<QAction *>(Akce);
        QVERIFY(Prikaz != nullptr);
        auto *Tlacitko = qobject_cast<QToolButton *>(Nastroje->widgetForAction(Prikaz));
        QVERIFY(Tlacitko != nullptr);
        QCOMPARE(Prikaz->toolTip(), Nazev);
        QCOMPARE(Text(Tlacitko, QAccessible::Name), Prikaz->toolTip());
        QCOMPARE(QAccessible::queryAccessibleInterface(Tlacitko)->role(), QAccessible::Button);
    }

    void prazdnaSachovnice_data()
    {
        QTest::addColumn<int>("N");
        QTest::addRow("nejmenší") << 4;
        QTest::addRow("výchozí") << 6;
        QTest::addRow("největší") << 15;
    }

    void prazdnaSachovnice()
    {
        QFETCH(int, N);
        Otevri(N);
        const QString Prazdna = QStringLiteral("Prázdná šachovnice %1 × %1").arg(N);
        QCOMPARE(Text(Panel(), QAccessible::Name), QStringLiteral("Šachovnice"));
        QCOMPARE(Popis(), Prazdna);
        // A new task has no solution shown yet.
        Spust("tlacitkoNovaUloha");
        QCOMPARE(Popis(), Prazdna);
        QCOMPARE(NakreslenePoradi(), TPoleReseni(size_t(N), -1));
    }

    void prvniReseniSesti()
    {
        Otevri(6);
        Spust("tlacitkoNovaUloha");
        Spust("tlacitkoDalsiReseni");
        QCOMPARE(Popis(), QStringLiteral("Řešení: v 1. řadě dáma ve 2. sloupci, ve 2. řadě dáma ve 4. sloupci, "
                                         "ve 3. řadě dáma v 6. sloupci, ve 4. řadě dáma v 1. sloupci, "
                                         "v 5. řadě dáma ve 3. sloupci, v 6. řadě dáma v 5. sloupci"));
        // The words say what the board shows: band k from the top, cell from the left.
        QCOMPARE(NakreslenePoradi(), TPoleReseni({1, 3, 5, 0, 2, 4}));
    }

    void popisSledujeUlohu()
    {
        Otevri(4);
        const QString Prazdna = QStringLiteral("Prázdná šachovnice 4 × 4");
        Spust("mebnuNova");
        Spust("menuDalsiReseni");
        QCOMPARE(Popis(), QStringLiteral("Řešení: v 1. řadě dáma ve 2. sloupci, ve 2. řadě dáma ve 4. sloupci, "
                                         "ve 3. řadě dáma v 1. sloupci, ve 4. řadě dáma ve 3. sloupci"));
        Spust("menuDalsiReseni");
        QCOMPARE(Popis(), QStringLiteral("Řešení: v 1. řadě dáma ve 3. sloupci, ve 2. řadě dáma v 1. sloupci, "
                                         "ve 3. řadě dáma ve 4. sloupci, ve 4. řadě dáma ve 2. sloupci"));
        QCOMPARE(NakreslenePoradi(), TPoleReseni({2, 0, 3, 1}));

        // A new task over a shown solution: its fresh placement has no queen on the board.
        Spust("tlacitkoNovaUloha");
        QVERIFY(Okno->ZobrazujeReseni());
        QCOMPARE(Popis(), Prazdna);
        QCOMPARE(NakreslenePoradi(), TPoleReseni(4, -1));

        // The task ends after its last solution.
        Spust("menuDalsiReseni");
        Spust("menuDalsiReseni");
        {
            TOdpovidac Odpovidac;
            Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
            Spust("menuDalsiReseni");
            QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        }
        QVERIFY(Okno->AktualniResitel() == nullptr);
        QCOMPARE(Popis(), Prazdna);
    }

    // Every row and column number of the largest board, with "ve" where Czech
    // says it (ve druhé, ve dvanácté) and "v" elsewhere.
    void predlozkyPatnactiDam()
    {
        Otevri(15);
        Spust("tlacitkoNovaUloha");
        Spust("tlacitkoDalsiReseni");
        const QStringList Predlozky = {QStringLiteral("v"),  QStringLiteral("ve"), QStringLiteral("ve"),
                                       QStringLiteral("ve"), QStringLiteral("v"),  QStringLiteral("v"),
                                       QStringLiteral("v"),  QStringLiteral("v"),  QStringLiteral("v"),
                                       QStringLiteral("v"),  QStringLiteral("v"),  QStringLiteral("ve"),
                                       QStringLiteral("ve"), QStringLiteral("ve"), QStringLiteral("v")};
        const TPoleReseni Poradi = NakreslenePoradi();
        QCOMPARE(Poradi, Okno->AktualniResitel()->Reseni());
        QStringList Damy;
        for (int K = 0; K < 15; ++K) {
            const int Sloupec = Poradi[size_t(K)];
            Damy << QStringLiteral("%1 %2. řadě dáma %3 %4. sloupci")
                        .arg(Predlozky[K]).arg(K + 1).arg(Predlozky[Sloupec]).arg(Sloupec + 1);
        }
        QCOMPARE(Popis(), QStringLiteral("Řešení: ") + Damy.join(QStringLiteral(", ")));
    }
};

QTEST_MAIN(TestPristupnost)
#include "test_pristupnost.moc"
