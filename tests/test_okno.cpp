// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "odpovidac.h"
#include "okno.h"
#include "oknaprogramu.h"
#include "platforma/stavovyradek.h"
#include "platforma/vlakno.h"
#include "platforma/zprava.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

// The main window's commands and states, driven through its handlers and
// controls with message boxes answered from the test.
class TestOkno final : public QObject, private TOknaProgramu
{
    Q_OBJECT

private:
    // A real right-click rather than a context menu event sent directly.
    static constexpr int PraveTlacitko = -1;

private slots:
    // Qt Test calls init before, and cleanup after, each test function and each data row, so every
    // case starts with newly opened windows and no row inherits a solver or an open question from
    // the one before.
    void init() { QVERIFY(OtevriOkna()); }
    void cleanup() { ZavriOkna(); }

    // State before any task exists: no solver, no solution on show. OverPovoleni gets false here
    // and wherever else a test expects no solver, and true once a new task has been started.
    void vychoziStav()
    {
        QCOMPARE(Okno->windowTitle(), QStringLiteral("Ravelka"));
        QCOMPARE(Okno->findChild<QWidget *>(QStringLiteral("kresliciPanel"))->size(), QSize(331, 219));
        auto *Nastroje = Okno->findChild<QToolBar *>(QStringLiteral("panelNastroju"));
        QCOMPARE(Nastroje->height(), 26);
        QVERIFY(!Nastroje->isMovable());
        QCOMPARE(Okno->findChild<QStatusBar *>(QStringLiteral("StatusBar1"))->height(), 23);
        // findChild matches the type as well as the object name, so this second lookup under the
        // same name also requires the status bar to be a TStavovyRadek.
        QCOMPARE(Okno->findChild<TStavovyRadek *>(QStringLiteral("StatusBar1"))->SimpleText(), QString());
        QVERIFY(Okno->AktualniResitel() == nullptr);
        QVERIFY(!Okno->ZobrazujeReseni());
        OverPovoleni(false);

        // Icon-only tool buttons with their tool tips, in order.
        const QStringList Tipy = {QStringLiteral("Nová úloha"), QStringLiteral("Najdi další řešení"),
                                  QStringLiteral("Celkový počet řešení")};
        const QList<QAction *> Tlacitka = Nastroje->actions();
        // QCOMPARE leaves the function on a mismatch, so the loop below can't index past the three
        // entries of Tipy. A fourth button needs a fourth tip in the same position.
        QCOMPARE(Tlacitka.size(), 3);
        for (qsizetype I = 0; I < Tlacitka.size(); ++I) {
            QCOMPARE(Tlacitka[I]->toolTip(), Tipy[I]);
            QVERIFY(!Tlacitka[I]->icon().isNull());
            auto *Tlacitko = qobject_cast<QToolButton *>(Nastroje->widgetForAction(Tlacitka[I]));
            QCOMPARE(Tlacitko->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QCOMPARE(Tlacitko->iconSize(), QSize(16, 16));
        }
        // Actions are addressed by name, with the spelling exactly as given here, so renaming one
        // has to be matched in these strings.
        QCOMPARE(Akce("mebnuNova")->text(), QStringLiteral("Nová úloha"));
        QCOMPARE(Akce("menuOProgramu")->text(), QStringLiteral("O programu..."));
        QVERIFY(Akce("Seprator1")->isSeparator());
    }

    // Six targets with three ways of asking for a menu give 18 rows. Duvod holds either a
    // QContextMenuEvent reason or PraveTlacitko; Qt's reasons are not negative, so -1 can't be
    // mistaken for one of them.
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
        // Two targets need their own lookup: the tool button is a widget the toolbar made for its
        // action, and the size grip is found by its type. The other targets are found directly
        // under the name in the row.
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

        // The click is aimed at the native window, so the point is mapped from the target widget
        // to the main window. The other two reasons skip that route and hand the widget a finished
        // event, with both its local and its global position.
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
        // Triggering every item turns a menu that merely appeared into visible damage: a toolbar's
        // own menu would switch the toolbar off, which the visibility check below then catches.
        // The class name is read before the popup is closed, and the actions are iterated from a
        // local list.
        if (QWidget *Nabidka = QApplication::activePopupWidget()) {
            Otevrena = QString::fromLatin1(Nabidka->metaObject()->className());
            const QList<QAction *> Polozky = Nabidka->actions();
            for (QAction *Polozka : Polozky)
                Polozka->trigger();
            Nabidka->close();
        }
        // Hiding a toolbar leads to layout work that is posted rather than done at once. Both
        // calls let it finish, so that the visibility and the panel size below are the final ones.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        QVERIFY(Nastroje->isVisible());
        QCOMPARE(Panel->size(), QSize(331, 219));
        QVERIFY2(Otevrena.isEmpty(), qPrintable(QStringLiteral("a popup opened: ") + Otevrena));
    }

    // Walks through all solutions for six queens in a fixed order, then asks for one more. That
    // extra request must report the end and drop the solver, leaving the window as it was before
    // the task.
    void sestDamKrokZaKrokem()
    {
        // Set before the new task is triggered, because the task is expected to have this size:
        // the placement checked below has six entries.
        PocetDam = 6;
        Akce("tlacitkoNovaUloha")->trigger();
        OverPovoleni(true);
        QVERIFY(Okno->AktualniResitel() != nullptr);
        // An entry of -1 means that no queen is placed there yet. The parentheses matter: they ask
        // for six entries of -1, while braces would list the two values 6 and -1.
        QCOMPARE(Okno->AktualniResitel()->Reseni(), TPoleReseni(6, -1));

        // Each list gives one queen position per index, and the lists are in ascending order, the
        // first starting with 1 and the last with 4. The comparison is by position, so a solver
        // that found the same four in another order would fail.
        const QList<TPoleReseni> Ocekavana = {
            {1, 3, 5, 0, 2, 4}, {2, 5, 1, 4, 0, 3}, {3, 0, 4, 1, 5, 2}, {4, 2, 0, 5, 3, 1}};
        for (const TPoleReseni &Reseni : Ocekavana) {
            Akce("tlacitkoDalsiReseni")->trigger();
            QVERIFY(Okno->ZobrazujeReseni());
            QCOMPARE(Okno->AktualniResitel()->Reseni(), Reseni);
            OverPovoleni(true);
        }

        TOdpovidac Odpovidac;
        // The answer is registered before the command that opens the box, so it is ready when the
        // box appears.
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        Akce("menuDalsiReseni")->trigger();
        QVERIFY(Odpovidac.PockejNaOdpovedi());
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        const TZaznamOkna &Zprava = Odpovidac.Zaznamy().first();
        QCOMPARE(Zprava.Titulek, QStringLiteral("Upozornění"));
        QCOMPARE(Zprava.Text, QStringLiteral("Další řešení neexistují"));
        QCOMPARE(Zprava.Tlacitka.size(), 1);
        QCOMPARE(Zprava.Ikona, int(QMessageBox::Information));
        // Running out of solutions ends the task as well: the solver is gone, so another solution
        // can be asked for only after a new task.
        QVERIFY(!Okno->ZobrazujeReseni());
        QVERIFY(Okno->AktualniResitel() == nullptr);
        OverPovoleni(false);
    }

    // Starting a new task in the middle of a search must discard the progress. PocetDam is not set
    // here, and the expected placements are those for six queens.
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
        // The search starts over: the next solution is {1, 3, 5, 0, 2, 4} again, not {3, 0, 4, 1,
        // 5, 2}, which would follow if the old solver had been kept.
        Akce("tlacitkoDalsiReseni")->trigger();
        QCOMPARE(Okno->AktualniResitel()->Reseni(), TPoleReseni({1, 3, 5, 0, 2, 4}));
    }

    // Klavesa selects the way of answering and is not always a key to press: 0 closes the box by
    // its frame, and Qt::Key_No only marks the row that activates the No button. Enter, Escape and
    // the frame are all expected to close the program.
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
        // A task with one solution on show gives the refusal row something to lose, which the last
        // block then compares.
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
        // The trigger returns with the question still open, so the two checks below must come
        // before PockejNaOdpovedi, during which the registered answer closes the box.
        Akce("MenuKonec")->trigger();
        // Asked, and the window stays until the answer.
        QVERIFY(Okno->isVisible());
        QVERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr);
        QVERIFY(Odpovidac.PockejNaOdpovedi());

        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        const TZaznamOkna &Dotaz = Odpovidac.Zaznamy().first();
        QCOMPARE(Dotaz.Titulek, QStringLiteral("Dotaz"));
        QCOMPARE(Dotaz.Text, QStringLiteral("Opravdu chceš skončit?"));
        QCOMPARE(Dotaz.Tlacitka.size(), 2);
        QCOMPARE(Dotaz.Ikona, int(QMessageBox::Question));
        QCOMPARE(Okno->isVisible(), !Zavreno);
        // Only the No row gets here. The solver must still hold the first solution, so asking and
        // refusing neither advanced nor reset the search.
        if (!Zavreno) {
            // Refusing changes nothing.
            QVERIFY(Okno->ZobrazujeReseni());
            QCOMPARE(Okno->AktualniResitel()->Reseni(), TPoleReseni({1, 3, 5, 0, 2, 4}));
            OverPovoleni(true);
        }
    }

    // Closing the window itself must lead to the same question as the menu command. Escape counts
    // as agreement, so the window is gone afterwards.
    void zavreniRamemSeTakePta()
    {
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniKlavesu(Qt::Key_Escape));
        Okno->close();
        QVERIFY(Odpovidac.PockejNaOdpovedi());
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        QCOMPARE(Odpovidac.Zaznamy().first().Titulek, QStringLiteral("Dotaz"));
        QVERIFY(!Okno->isVisible());
    }

    // Two ways of closing with two answers give four rows. Systemem chooses between closing the
    // native QWindow and closing the widget, which reach the window by different routes.
    void dvaPozadavkyJedenDotaz_data()
    {
        QTest::addColumn<bool>("Systemem"); // else QWidget::close()
        QTest::addColumn<bool>("Ano");
        // The window system's close is what a window manager makes of Alt+F4.
        for (const bool Systemem : {false, true}) {
            const char *Jak = Systemem ? "okno systému (Alt+F4)" : "close()";
            QTest::addRow("%s dvakrát, Ano", Jak) << Systemem << true;
            QTest::addRow("%s dvakrát, Ne", Jak) << Systemem << false;
        }
    }

    // A close requested again while the question is open asks no second
    // question; the one answer decides, and after a no the next close asks anew.
    void dvaPozadavkyJedenDotaz()
    {
        QFETCH(bool, Systemem);
        QFETCH(bool, Ano);
        const auto Zavri = [this, Systemem] {
            if (Systemem)
                Okno->windowHandle()->close();
            else
                Okno->close();
        };
        // Counts message boxes on the screen rather than those the responder recorded. The
        // visibility test leaves out a box that has been closed but not yet deleted. The whole &&
        // expression is the condition of ?:, so each widget adds 1 or 0.
        const auto OtevreneDotazy = [] {
            int Pocet = 0;
            for (QWidget *W : QApplication::topLevelWidgets())
                Pocet += W->isVisible() && qobject_cast<QMessageBox *>(W) != nullptr ? 1 : 0;
            return Pocet;
        };
        TOdpovidac Odpovidac;
        Odpovidac.Krok(TOdpovidac::JeZprava, [Ano](QWidget *Box) {
            auto *Dotaz = qobject_cast<QMessageBox *>(Box);
            QAbstractButton *Tlacitko = Dotaz->button(Ano ? QMessageBox::Yes : QMessageBox::No);
            Tlacitko->setFocus();
            QTest::keyClick(Tlacitko, Qt::Key_Space);
        });
        // Nothing waits between the two requests, so the second arrives while the first question
        // is still unanswered. The count must then be 1, and the window must still be there.
        Zavri();
        Zavri();
        QCOMPARE(OtevreneDotazy(), 1);
        QVERIFY(Okno->isVisible());
        QVERIFY(Odpovidac.PockejNaOdpovedi());
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        QCOMPARE(Okno->isVisible(), !Ano);
        if (Ano)
            return;
        // A separate responder starts with an empty record, so the expected size is again 1 and
        // not 2. Enter presses the default button, which agrees, and this time the window closes.
        TOdpovidac Znovu;
        Znovu.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        Zavri();
        QCOMPARE(OtevreneDotazy(), 1);
        QVERIFY(Znovu.PockejNaOdpovedi());
        QCOMPARE(Znovu.Zaznamy().size(), 1);
        QCOMPARE(Znovu.Zaznamy().first().Titulek, QStringLiteral("Dotaz"));
        QVERIFY(!Okno->isVisible());
    }

    void vysledekPoctuNadDotazem_data()
    {
        QTest::addColumn<bool>("Ano");
        QTest::addRow("pak Ano") << true;
        QTest::addRow("pak Ne") << false;
    }

    // A count that ends while the question is open: the status bar goes on,
    // the result box opens over the question, which waits under it, comes
    // back to the top once the box is answered, and still decides.
    void vysledekPoctuNadDotazem()
    {
        QFETCH(bool, Ano);
        // Four queens keep the count short and its progress texts few enough to be listed in full
        // below.
        PocetDam = 4;
        Akce("tlacitkoNovaUloha")->trigger();
        auto *Stav = Okno->findChild<TStavovyRadek *>(QStringLiteral("StatusBar1"));
        QStringList Texty;
        // Connected after the new task but before the count starts, so Texty holds the count's own
        // texts from the first 0 % on.
        connect(Stav, &TStavovyRadek::SimpleTextNastaven, this, [&Texty](const QString &Text) { Texty.append(Text); });
        // Builds a condition that accepts only a message box with the given title, so each step
        // answers its own box. The title is captured by value because the returned lambda outlives
        // this call.
        const auto Titulku = [](const QString &Titulek) {
            return [Titulek](QWidget *W) { return TOdpovidac::JeZprava(W) && W->windowTitle() == Titulek; };
        };
        // The handlers capture these variables by reference and run later, during the wait, so
        // they see the value Dotaz gets further down. QPointer turns null if the box is deleted.
        // The flags are checked at the end because a QVERIFY inside a lambda would leave only the
        // lambda.
        QPointer<QWidget> Dotaz;
        bool DotazPodVysledkem = false;
        bool DotazZnovuNahore = false;
        QString StavPriVysledku;
        TOdpovidac Odpovidac;
        Odpovidac
            .Krok(Titulku(QStringLiteral("Celkový počet řešení")),
                  [&](QWidget *Box) {
                      // Being visible is not enough: the result box must have the question as its
                      // parent, which keeps it above the question. The status text is read before
                      // Return closes the box.
                      DotazPodVysledkem = Dotaz && Dotaz->isVisible() && Box->parentWidget() == Dotaz;
                      StavPriVysledku = Stav->SimpleText();
                      QTest::keyClick(Box, Qt::Key_Return);
                  })
            .Krok(Titulku(QStringLiteral("Dotaz")), [&, Ano](QWidget *Box) {
                // Activation comes from the window system with a delay, so the handler waits for
                // it, processing events meanwhile. Answering at once could miss the moment when
                // the question is back on top.
                DotazZnovuNahore = QTest::qWaitFor([Box] { return QApplication::activeWindow() == Box; });
                auto *Zprava = qobject_cast<QMessageBox *>(Box);
                QAbstractButton *Tlacitko = Zprava->button(Ano ? QMessageBox::Yes : QMessageBox::No);
                Tlacitko->setFocus();
                QTest::keyClick(Tlacitko, Qt::Key_Space);
            });
        // The count's reports and its end reach the window only through the
        // event loop, so it ends after the question has opened.
        Akce("menuCelkovyPocet")->trigger();
        Okno->close();
        // Taken before the event loop runs again, while the question is the only modal box. Later
        // the result box would be the active one.
        Dotaz = QApplication::activeModalWidget();
        QVERIFY(Dotaz != nullptr);
        QCOMPARE(Dotaz->windowTitle(), QStringLiteral("Dotaz"));
        QVERIFY(Odpovidac.PockejNaOdpovedi());
        // Waits for the counting thread to finish, so that no live thread is carried over into
        // cleanup.
        QTRY_COMPARE(TVlakno::PocetZivych(), 0);

        QVERIFY(DotazPodVysledkem);
        QVERIFY(DotazZnovuNahore);
        QCOMPARE(StavPriVysledku, QStringLiteral("100 %"));
        // The match is exact, so a repeated, extra or missing text fails. The closing empty text
        // clears the bar, and since the bar still read 100 % when the result box was up, the
        // clearing comes after that.
        QCOMPARE(Texty, QStringList({QStringLiteral("0 %"), QStringLiteral("25 %"), QStringLiteral("50 %"),
                                     QStringLiteral("100 %"), QString()}));
        // The question is expected first although it was answered second, so the records follow
        // the order in which the boxes opened.
        QCOMPARE(Odpovidac.Zaznamy().size(), 2);
        QCOMPARE(Odpovidac.Zaznamy().at(0).Titulek, QStringLiteral("Dotaz"));
        // The numbers can be checked by hand. With four queens there are 1, 4, 6 and 4 valid
        // partial placements of 0, 1, 2 and 3 queens; trying four positions from each gives 15 * 4
        // = 60 attempts, and two of them complete a solution.
        QCOMPARE(Odpovidac.Zaznamy().at(1).Text,
                 QStringLiteral("Úloha 4 dam má 2 řešení \r\na bylo třeba 60 pokusů o umístění dámy"));
        QCOMPARE(Okno->isVisible(), !Ano);
    }

    // Alt or F10 gives the menu bar the keyboard with its first title chosen
    // and drawn highlighted, the arrows move, the same key again gives the
    // keyboard back to the board.
    void nabidkaZKlavesnice_data()
    {
        QTest::addColumn<int>("Klavesa");
        QTest::newRow("Alt") << int(Qt::Key_Alt);
        QTest::newRow("F10") << int(Qt::Key_F10);
    }

    void nabidkaZKlavesnice()
    {
        QFETCH(int, Klavesa);
        auto *Nabidka = Okno->findChild<QMenuBar *>(QStringLiteral("nabidka"));
        QWidget *Deska = Okno->findChild<QWidget *>(QStringLiteral("kresliciPanel"));
        // The key is sent to whatever has the focus, so the window must be active and the board
        // focused first. The board is also where the focus has to return at the end.
        Okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Okno.get()));
        Deska->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return Deska->hasFocus(); }));
        const QList<QAction *> Tituly = Nabidka->actions();
        const QColor Zvyrazneni = Nabidka->palette().color(QPalette::Highlight);
        // Judges by what is painted, not by the menu bar's state: the bar is rendered to an image
        // and one pixel is compared with the palette's highlight colour. The pixel lies 2 in from
        // the title's left edge at mid height, near the border rather than in the middle of the
        // text.
        const auto Zvyraznen = [&](QAction *Titul) {
            const QImage Obraz = Nabidka->grab().toImage();
            const QRect Misto = Nabidka->actionGeometry(Titul);
            return Obraz.pixelColor(Misto.left() + 2, Misto.center().y()) == Zvyrazneni;
        };
        // The title must start out unhighlighted, or the positive checks below would prove
        // nothing.
        QVERIFY(!Zvyraznen(Tituly[0]));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Klavesa));
        QVERIFY(Nabidka->hasFocus());
        QCOMPARE(Nabidka->activeAction(), Tituly[0]);
        QVERIFY(Zvyraznen(Tituly[0]));
        // No menu opens yet.
        QVERIFY(QApplication::activePopupWidget() == nullptr);

        // From here the keys go to the menu bar, which now holds the focus. The highlight has to
        // move, so the old title is checked as well as the new one.
        QTest::keyClick(Nabidka, Qt::Key_Right);
        QCOMPARE(Nabidka->activeAction(), Tituly[1]);
        QVERIFY(Zvyraznen(Tituly[1]));
        QVERIFY(!Zvyraznen(Tituly[0]));

        // The second press must undo everything: focus back on the board, no active title and no
        // highlight left on the title last chosen.
        QTest::keyClick(Nabidka, Qt::Key(Klavesa));
        QVERIFY(Deska->hasFocus());
        QVERIFY(Nabidka->activeAction() == nullptr);
        QVERIFY(!Zvyraznen(Tituly[1]));
    }

    void oProgramu()
    {
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        Akce("menuOProgramu")->trigger();
        QVERIFY(Odpovidac.PockejNaOdpovedi());
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        const TZaznamOkna &Zprava = Odpovidac.Zaznamy().first();
        QCOMPARE(Zprava.Titulek, QStringLiteral("O programu"));
        QCOMPARE(Zprava.Ikona, int(QMessageBox::Information));
        // Exactly one line break, and not at either end, means that the text has two lines and
        // neither is empty.
        QCOMPARE(Zprava.Text.count(QStringLiteral("\r\n")), 1);
        QVERIFY(!Zprava.Text.startsWith(QStringLiteral("\r\n")) && !Zprava.Text.endsWith(QStringLiteral("\r\n")));
        // The size check comes first because first() needs a non-empty list. The label is then
        // compared with that of a Yes button made on the spot, so the test holds in whatever
        // language Qt labels its buttons.
        QCOMPARE(Zprava.Tlacitka.size(), 1);
        // The one button is Yes, not OK.
        QCOMPARE(Zprava.Tlacitka.first(), QMessageBox().addButton(QMessageBox::Yes)->text());
    }
};

// Supplies main with a QApplication and runs the private slots as tests. As the Q_OBJECT class is
// defined in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestOkno)
#include "test_okno.moc"
