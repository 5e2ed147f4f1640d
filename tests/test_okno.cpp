// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "odpovidac.h"
#include "okno.h"
#include "oknaprogramu.h"
#include "platforma/zprava.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The main window's commands and states, driven through its handlers and
// controls with message boxes answered from the test.
class TestOkno final : public QObject, private TOknaProgramu
{
    Q_OBJECT

private:
    // A real right-click rather than a context menu event sent directly.
    static constexpr int PraveTlacitko = -1;

private slots:
    void init() { QVERIFY(OtevriOkna()); }
    void cleanup() { ZavriOkna(); }

    void vychoziStav()
    {
        QCOMPARE(Okno->windowTitle(), QStringLiteral("Ravelka"));
        QCOMPARE(Okno->findChild<QWidget *>(QStringLiteral("kresliciPanel"))->size(), QSize(331, 219));
        auto *Nastroje = Okno->findChild<QToolBar *>(QStringLiteral("panelNastroju"));
        QCOMPARE(Nastroje->height(), 26);
        QVERIFY(!Nastroje->isMovable());
        QCOMPARE(Okno->findChild<QStatusBar *>(QStringLiteral("StatusBar1"))->height(), 23);
        QCOMPARE(Okno->findChild<TStavovyRadek *>(QStringLiteral("StatusBar1"))->SimpleText(), QString());
        QVERIFY(Okno->AktualniResitel() == nullptr);
        QVERIFY(!Okno->ZobrazujeReseni());
        OverPovoleni(false);

        // Icon-only tool buttons with their tool tips, in order.
        const QStringList Tipy = {QStringLiteral("Nová úloha"), QStringLiteral("Najdi další řešení"),
                                  QStringLiteral("Celkový počet řešení")};
        const QList<QAction *> Tlacitka = Nastroje->actions();
        QCOMPARE(Tlacitka.size(), 3);
        for (qsizetype I = 0; I < Tlacitka.size(); ++I) {
            QCOMPARE(Tlacitka[I]->toolTip(), Tipy[I]);
            QVERIFY(!Tlacitka[I]->icon().isNull());
            auto *Tlacitko = qobject_cast<QToolButton *>(Nastroje->widgetForAction(Tlacitka[I]));
            QCOMPARE(Tlacitko->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QCOMPARE(Tlacitko->iconSize(), QSize(16, 16));
        }
        QCOMPARE(Akce("mebnuNova")->text(), QStringLiteral("Nová úloha"));
        QCOMPARE(Akce("menuOProgramu")->text(), QStringLiteral("O programu..."));
        QVERIFY(Akce("Seprator1")->isSeparator());
    }

    void zadnaMistniNabidka_data()
    {
        QTest::addColumn<QString>("Cil");
        QTest::addColumn<int>("Duvod");
        for (const char *Cil : {"nabidka", "panelNastroju", "tlacitkoNovaUloha", "StatusBar1", "mrizka", "kresliciPanel"}) {
            QTest::addRow("%s, myš", Cil) << QString::fromLatin1(Cil) << int(QContextMenuEvent::Mouse);
            QTest::addRow("%s, klávesnice", Cil) << QString::fromLatin1(Cil) << int(QContextMenuEvent::Keyboard);
            QTest::addRow("%s, pravé tlačítko", Cil) << QString::fromLatin1(Cil) << PraveTlacitko;
        }
    }

    // A right-click or the menu key anywhere on the window opens nothing; in
    // particular not Qt's own menu that would hide the toolbar.
    void zadnaMistniNabidka()
    {
        QFETCH(QString, Cil);
        QFETCH(int, Duvod);
        auto *Nastroje = Okno->findChild<QToolBar *>(QStringLiteral("panelNastroju"));
        auto *Panel = Okno->findChild<QWidget *>(QStringLiteral("kresliciPanel"));
        QWidget *Prijemce = nullptr;
        if (Cil == QLatin1String("tlacitkoNovaUloha"))
            Prijemce = Nastroje->widgetForAction(Akce("tlacitkoNovaUloha"));
        else if (Cil == QLatin1String("mrizka"))
            Prijemce = Okno->findChild<QSizeGrip *>();
        else
            Prijemce = Okno->findChild<QWidget *>(Cil);
        QVERIFY(Prijemce != nullptr);
        // On the menu bar, beside its menus.
        const QPoint Misto = qobject_cast<QMenuBar *>(Prijemce) != nullptr
                                 ? QPoint(Prijemce->width() - 5, Prijemce->height() / 2)
                                 : Prijemce->rect().center();

        if (Duvod == PraveTlacitko) {
            // Through the window system, which turns the press into the event.
            QTest::mouseClick(Okno->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              Prijemce->mapTo(Okno.get(), Misto));
        } else {
            QContextMenuEvent Udalost(QContextMenuEvent::Reason(Duvod), Misto, Prijemce->mapToGlobal(Misto));
            QApplication::sendEvent(Prijemce, &Udalost);
        }
        // Whatever opened, the user picks each of its items.
        QString Otevrena;
        if (QWidget *Nabidka = QApplication::activePopupWidget()) {
            Otevrena = QString::fromLatin1(Nabidka->metaObject()->className());
            const QList<QAction *> Polozky = Nabidka->actions();
            for (QAction *Polozka : Polozky)
                Polozka->trigger();
            Nabidka->close();
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        QVERIFY(Nastroje->isVisible());
        QCOMPARE(Panel->size(), QSize(331, 219));
        QVERIFY2(Otevrena.isEmpty(), qPrintable(QStringLiteral("a popup opened: ") + Otevrena));
    }

    void sestDamKrokZaKrokem()
    {
        PocetDam = 6;
        Akce("tlacitkoNovaUloha")->trigger();
        OverPovoleni(true);
        QVERIFY(Okno->AktualniResitel() != nullptr);
        QCOMPARE(Okno->AktualniResitel()->Reseni(), TPoleReseni(6, -1));

        const QList<TPoleReseni> Ocekavana = {
            {1, 3, 5, 0, 2, 4}, {2, 5, 1, 4, 0, 3}, {3, 0, 4, 1, 5, 2}, {4, 2, 0, 5, 3, 1}};
        for (const TPoleReseni &Reseni : Ocekavana) {
            Akce("tlacitkoDalsiReseni")->trigger();
            QVERIFY(Okno->ZobrazujeReseni());
            QCOMPARE(Okno->AktualniResitel()->Reseni(), Reseni);
            OverPovoleni(true);
        }

        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        Akce("menuDalsiReseni")->trigger();
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        const TZaznamOkna &Zprava = Odpovidac.Zaznamy().first();
        QCOMPARE(Zprava.Titulek, QStringLiteral("Upozornění"));
        QCOMPARE(Zprava.Text, QStringLiteral("Další řešení neexistují"));
        QCOMPARE(Zprava.Tlacitka.size(), 1);
        QCOMPARE(Zprava.Ikona, int(QMessageBox::Information));
        QVERIFY(!Okno->ZobrazujeReseni());
        QVERIFY(Okno->AktualniResitel() == nullptr);
        OverPovoleni(false);
    }

    void novaUlohaBehemReseni()
    {
        Akce("mebnuNova")->trigger();
        Akce("menuDalsiReseni")->trigger();
        Akce("menuDalsiReseni")->trigger();
        QCOMPARE(Okno->AktualniResitel()->Reseni(), TPoleReseni({2, 5, 1, 4, 0, 3}));

        Akce("tlacitkoNovaUloha")->trigger();
        OverPovoleni(true);
        // A fresh solver: its empty placement draws no queen although the
        // window still counts as showing one.
        QCOMPARE(Okno->AktualniResitel()->Reseni(), TPoleReseni(6, -1));
        Akce("tlacitkoDalsiReseni")->trigger();
        QCOMPARE(Okno->AktualniResitel()->Reseni(), TPoleReseni({1, 3, 5, 0, 2, 4}));
    }

    void dotazNaKonec_data()
    {
        QTest::addColumn<int>("Klavesa"); // 0: the box is closed by its frame
        QTest::addColumn<bool>("Zavreno");
        QTest::addRow("Ano (Enter, výchozí tlačítko)") << int(Qt::Key_Return) << true;
        QTest::addRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::addRow("zavření okna zprávy") << 0 << true;
        QTest::addRow("Ne (Tab na Ne, mezerník)") << int(Qt::Key_No) << false;
    }

    void dotazNaKonec()
    {
        QFETCH(int, Klavesa);
        QFETCH(bool, Zavreno);
        Akce("mebnuNova")->trigger();
        Akce("menuDalsiReseni")->trigger();

        TOdpovidac::TAkce Odpoved;
        if (Klavesa == 0)
            Odpoved = TOdpovidac::Zavri();
        else if (Klavesa == Qt::Key_No)
            // Mnemonics depend on the language; move the focus to No instead.
            Odpoved = [](QWidget *Box) {
                auto *Zprava = qobject_cast<QMessageBox *>(Box);
                QAbstractButton *Ne = Zprava->button(QMessageBox::No);
                Ne->setFocus();
                QTest::keyClick(Ne, Qt::Key_Space);
            };
        else
            Odpoved = TOdpovidac::StiskniKlavesu(Klavesa);
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, Odpoved);
        Akce("MenuKonec")->trigger();

        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        const TZaznamOkna &Dotaz = Odpovidac.Zaznamy().first();
        QCOMPARE(Dotaz.Titulek, QStringLiteral("Dotaz"));
        QCOMPARE(Dotaz.Text, QStringLiteral("Opravdu chceš skončit?"));
        QCOMPARE(Dotaz.Tlacitka.size(), 2);
        QCOMPARE(Dotaz.Ikona, int(QMessageBox::Question));
        QCOMPARE(Okno->isVisible(), !Zavreno);
        if (!Zavreno) {
            // Refusing changes nothing.
            QVERIFY(Okno->ZobrazujeReseni());
            QCOMPARE(Okno->AktualniResitel()->Reseni(), TPoleReseni({1, 3, 5, 0, 2, 4}));
            OverPovoleni(true);
        }
    }

    void zavreniRamemSeTakePta()
    {
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniKlavesu(Qt::Key_Escape));
        Okno->close();
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        QCOMPARE(Odpovidac.Zaznamy().first().Titulek, QStringLiteral("Dotaz"));
        QVERIFY(!Okno->isVisible());
    }

    void oProgramu()
    {
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        Akce("menuOProgramu")->trigger();
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        const TZaznamOkna &Zprava = Odpovidac.Zaznamy().first();
        QCOMPARE(Zprava.Titulek, QStringLiteral("O programu"));
        QCOMPARE(Zprava.Ikona, int(QMessageBox::Information));
        QCOMPARE(Zprava.Text.count(QStringLiteral("\r\n")), 1);
        QVERIFY(!Zprava.Text.startsWith(QStringLiteral("\r\n")) && !Zprava.Text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(Zprava.Tlacitka.size(), 1);
        // The one button is Yes, not OK.
        QCOMPARE(Zprava.Tlacitka.first(), QMessageBox().addButton(QMessageBox::Yes)->text());
    }
};

QTEST_MAIN(TestOkno)
#include "test_okno.moc"
