// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "dialognastaveniu.h"
#include "nastaveni.h"
#include "odpovidac.h"
#include "okno.h"
#include "oknaprogramu.h"
#include "platforma/barva.h"
#include "platforma/umisteni.h"
#include "platforma/vyberbarvy.h"
#include "platforma/zprava.h"
#include "prvky.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QScreen>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The two kinds of modal window a scenario of "Upravit..." meets.
const TOdpovidac::TJe JeDialog = TOdpovidac::Typu<TDialogNastaveni>();
const TOdpovidac::TJe JeVyberBarvy = TOdpovidac::Typu<QColorDialog>();

// Searches the whole tree under Okno by object name and type, so T may be a base class such as
// QWidget when just the geometry matters. The name must match exactly, including case:
// "tlacitkoZmenBarvuDam" starts with a small letter and "TlacitkoZmenBarvuCar" with a capital. The
// assertion stops on a wrong name only in builds that have assertions on; otherwise the null
// pointer reaches the caller.
template <typename T>
T *Prvek(QWidget *Okno, const char *Jmeno)
{
    auto *Nalezeny = Okno->findChild<T *>(QString::fromLatin1(Jmeno));
    Q_ASSERT_X(Nalezeny != nullptr, "Prvek", Jmeno);
    return Nalezeny;
}

// Looking the control up as QAbstractButton makes this usable for push buttons alone or other
// button types, and a name that belongs to a list or a panel is not found. The click lands in the
// middle of the button, which has to be on the visible page.
void Klikni(QWidget *Okno, const char *Jmeno)
{
    QTest::mouseClick(Prvek<QAbstractButton>(Okno, Jmeno), Qt::LeftButton);
}

void KlikniNaPolozku(QListWidget *Seznam, int Radek)
{
    // Scrolling comes before the rectangle is read, because visualItemRect gives viewport
    // coordinates that move with the scroll position. The designed list is 80 pixels high with
    // rows of 15, so about five of its twelve rows show at once and row 11 must first be brought
    // into view. Radek counts from 0, and an index past the end gives a null item.
    QListWidgetItem *Polozka = Seznam->item(Radek);
    Seznam->scrollToItem(Polozka);
    QTest::mouseClick(Seznam->viewport(), Qt::LeftButton, {}, Seznam->visualItemRect(Polozka).center());
}

void KlikniNaStranu(QWidget *Dialog, int Strana)
{
    // The tab bar takes the click rather than the tab widget, since tabRect is in the tab bar's
    // own coordinates. Strana 0 is "Počet" and 1 is "Barvy", the order vzhled() checks.
    auto *Zalozky = Prvek<QTabWidget>(Dialog, "obsah")->tabBar();
    QTest::mouseClick(Zalozky, Qt::LeftButton, {}, Zalozky->tabRect(Strana).center());
}

// Finds the button by its standard role and not by its caption, so the language of the picker does
// not matter. The result is null when the box has no such button.
QPushButton *TlacitkoVyberu(QWidget *Vyber, QDialogButtonBox::StandardButton Ktere)
{
    return Vyber->findChild<QDialogButtonBox *>()->button(Ktere);
}

// Picks a colour in the open picker as a user does, through its HTML field.
void ZvolBarvu(QWidget *Vyber, const QColor &Barva)
{
    // The field is recognised by its content, a text that starts with '#', because it is looked up
    // among the line edits without a name. If several matched, the last would be used.
    QLineEdit *Html = nullptr;
    for (QLineEdit *Pole : Vyber->findChildren<QLineEdit *>())
        if (Pole->text().startsWith(QLatin1Char('#')))
            Html = Pole;
    // QFAIL marks the test as failed and returns from this helper alone; the step that called it
    // carries on.
    if (Html == nullptr)
        QFAIL("the picker has no HTML field");
    // Selecting the old text first makes the typed name replace it instead of being added to it.
    // The name has the form "#rrggbb", so Hneda is typed as "#8b4a2a". The Tab at the end moves
    // the focus away, which finishes the edit as it does for a user.
    Html->setFocus();
    Html->selectAll();
    QTest::keyClicks(Html, Barva.name());
    QTest::keyClick(Html, Qt::Key_Tab);
}

// Counts the paint events a widget receives from now on, after the repaints
// already requested have been done.
class TPocitadloKresleni final : public QObject
{
public:
    explicit TPocitadloKresleni(QWidget *Cil)
    {
        // repaint() paints immediately, so what was pending is done before the filter is installed
        // and does not get into Pocet. With the two calls swapped the count could be above zero
        // before the action under test.
        Cil->window()->repaint();
        Cil->installEventFilter(this);
    }
    // Read directly by the tests, which ask whether it is above zero and not for an exact figure,
    // as one change may cause several paint events.
    int Pocet = 0;

protected:
    // Counts and passes the event on: the base class returns false, so the widget still paints
    // itself. Returning true here would swallow the event and leave the widget unpainted.
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override
    {
        if (Udalost->type() == QEvent::Paint)
            ++Pocet;
        return QObject::eventFilter(Objekt, Udalost);
    }
};

// The low byte is red and the high byte blue, the reverse of the "#rrggbb" order, so 0xFF0000 is
// blue here. Green reads the same in both orders and cannot show swapped channels, while Hneda has
// three different bytes and does.
constexpr TBarva Zelena = 0x00FF00;
constexpr TBarva Modra = 0xFF0000;
constexpr TBarva Hneda = 0x2A4A8B; // R 8B, G 4A, B 2A

// Chooses list row Radek on "Počet", then green queens and blue lines, each
// picking confirmed; the dialog itself stays open.
TOdpovidac &ZmenVse(TOdpovidac &Scenar, int Radek)
{
    // Returns the scenario it was given, so the caller can chain the last step, the one that
    // closes the dialog. The steps run in the order they are added, dialog and picker taking
    // turns.
    return Scenar
        .Krok(JeDialog, [Radek](QWidget *D) {
            // The page has to be switched before its controls are clicked: the list is on page 0
            // and the colour buttons are on page 1. List row Radek stands for Radek + 4 queens, so
            // row 11 chooses 15.
            KlikniNaStranu(D, 0);
            KlikniNaPolozku(Prvek<QListWidget>(D, "ListBox1"), Radek);
            KlikniNaStranu(D, 1);
            Klikni(D, "tlacitkoZmenBarvuDam");
        })
        .Krok(JeVyberBarvy, [](QWidget *V) {
            ZvolBarvu(V, BarvaNaQColor(Zelena));
            QTest::mouseClick(TlacitkoVyberu(V, QDialogButtonBox::Ok), Qt::LeftButton);
        })
        .Krok(JeDialog, [](QWidget *D) { Klikni(D, "TlacitkoZmenBarvuCar"); })
        .Krok(JeVyberBarvy, [](QWidget *V) {
            ZvolBarvu(V, BarvaNaQColor(Modra));
            QTest::mouseClick(TlacitkoVyberu(V, QDialogButtonBox::Ok), Qt::LeftButton);
        });
}

// The offscreen screen resized as a window system reports it.
void ZmenObrazovku(const QRect &Geometrie)
{
    // The same rectangle is given as the full and as the available geometry, so no space is kept
    // for a task bar. Flushing delivers the queued report at once; without it the caller could go
    // on with the old screen size.
    QWindowSystemInterface::handleScreenGeometryChange(QGuiApplication::primaryScreen(), Geometrie, Geometrie);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The controls of the open dialog's page Strana and its own two buttons lie
// wholly inside it, none over another, and it lies on the screen.
void OverVsechnoNaObrazovce(QWidget *D, int Strana)
{
    // The page is brought to the front first, so that its controls are measured as the user would
    // see them. A check that fails in here ends this helper but not its caller.
    KlikniNaStranu(D, Strana);
    const QRect Obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(Obrazovka.contains(D->frameGeometry()),
             qPrintable(QStringLiteral("the dialog at %1, %2, %3 wide")
                            .arg(D->frameGeometry().x())
                            .arg(D->frameGeometry().y())
                            .arg(D->frameGeometry().width())));
    // Names are stored beside the rectangles so that a failed check can say which control, or
    // which pair, is at fault.
    QList<std::pair<QString, QRect>> Mista;
    // In the range expression Prvek is still the lookup template, because the loop variable of the
    // same name comes into scope only in the loop body. mapTo turns each position into dialog
    // coordinates; without that, the controls of the page could not be compared with the two
    // buttons, which are children of the dialog itself.
    for (QWidget *Prvek : Prvek<QTabWidget>(D, "obsah")->widget(Strana)->findChildren<QWidget *>(
             Qt::FindDirectChildrenOnly))
        Mista.append({Prvek->objectName(), QRect(Prvek->mapTo(D, QPoint(0, 0)), Prvek->size())});
    for (const char *Jmeno : {"tlacitkoOK", "tlacitkoStorno"})
        Mista.append({QString::fromLatin1(Jmeno), Prvek<QWidget>(D, Jmeno)->geometry()});
    // Starting J at I + 1 compares each pair once and no control with itself. Rectangles that
    // merely touch do not intersect, so neighbours may lie edge to edge.
    for (qsizetype I = 0; I < Mista.size(); ++I) {
        QVERIFY2(D->rect().contains(Mista[I].second), qPrintable(Mista[I].first));
        for (qsizetype J = I + 1; J < Mista.size(); ++J)
            QVERIFY2(!Mista[I].second.intersects(Mista[J].second), qPrintable(Mista[I].first + u' ' + Mista[J].first));
    }
}

} // namespace

// The settings dialog and the main window's "Upravit..." and "Obnovit
// výchozí", driven with mouse and keys against the real windows.
class TestDialogNastaveni final : public QObject, private TOknaProgramu
{
    Q_OBJECT

private:
    // Stands under plain "private" and not among the slots, so Qt Test does not run it as a test.
    // trigger() runs the connected code before it returns, and the state can be read right after.
    // The result has to be checked, since the tests that use it mean nothing without a solution on
    // the board.
    [[nodiscard]] bool SpustUlohuSReseniim() const
    {
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
        return Okno->ZobrazujeReseni() && Okno->AktualniResitel() != nullptr;
    }

    // The state expected after OK and after restoring the defaults: no solution shown and no
    // solver left. The counterpart for a task that goes on is OverPovoleni(true) together with
    // ZobrazujeReseni().
    void OverNecinnost() const
    {
        QVERIFY(!Okno->ZobrazujeReseni());
        QVERIFY(Okno->AktualniResitel() == nullptr);
        OverPovoleni(false);
    }

    // "Upravit..." with the scenario answering the modal windows; true when
    // every step ran and the dialog has closed.
    [[nodiscard]] bool Uprav(TOdpovidac &Scenar) const
    {
        // The scenario must have its steps before this call, since the action opens the modal
        // dialog they answer. Waiting comes first in the condition, so visibility is looked at
        // only once the steps are done. A false result means that a step did not run or that the
        // dialog stayed open.
        Akce("menuUpravit")->trigger();
        return Scenar.PockejNaOdpovedi() && !Dialog->isVisible();
    }

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, also
    // when a check failed. The tests count on default settings at the start although others leave
    // changed ones: okPouzijeHodnoty() ends with green and blue, and stornoAZavreniNicNemeni()
    // then expects the default colours. Keep that fresh start when changing this pair.
    void init() { QVERIFY(OtevriOkna()); }
    void cleanup() { ZavriOkna(); }

    void vzhled()
    {
        QCOMPARE(Dialog->windowTitle(), QStringLiteral("Nastavení"));
        // Equal minimum and maximum sizes keep the user from resizing the dialog.
        QCOMPARE(Dialog->size(), QSize(441, 206));
        QCOMPARE(Dialog->minimumSize(), QSize(441, 206));
        QCOMPARE(Dialog->maximumSize(), QSize(441, 206));
        QVERIFY(!Dialog->isVisible());

        auto *Obsah = Prvek<QTabWidget>(Dialog.get(), "obsah");
        QCOMPARE(Obsah->geometry(), QRect(0, 0, 441, 206));
        QCOMPARE(Obsah->count(), 2);
        QCOMPARE(Obsah->widget(0)->objectName(), QStringLiteral("stranaPocet"));
        QCOMPARE(Obsah->tabText(0), QStringLiteral("Počet"));
        QCOMPARE(Obsah->widget(1)->objectName(), QStringLiteral("stranaBarvy"));
        QCOMPARE(Obsah->tabText(1), QStringLiteral("Barvy"));

        // Each rectangle is relative to the control's own parent: the page for the list, the
        // panels and the two change buttons, the dialog for OK and Storno. The parents are checked
        // below, because the same numbers under another parent would mean another place on the
        // screen.
        const QList<std::pair<const char *, QRect>> Polohy = {
            {"ListBox1", QRect(176, 30, 39, 80)},
            {"panelBarvaDam", QRect(108, 34, 25, 26)},
            {"panelBarvaCar", QRect(107, 74, 27, 29)},
            {"tlacitkoZmenBarvuDam", QRect(245, 35, 81, 28)},
            {"TlacitkoZmenBarvuCar", QRect(245, 78, 81, 27)},
            {"tlacitkoOK", QRect(238, 154, 75, 25)},
            {"tlacitkoStorno", QRect(329, 154, 75, 25)},
        };
        for (const auto &[Jmeno, Poloha] : Polohy)
            QVERIFY2(Prvek<QWidget>(Dialog.get(), Jmeno)->geometry() == Poloha, Jmeno);
        QCOMPARE(Prvek<QWidget>(Dialog.get(), "ListBox1")->parentWidget()->objectName(), QStringLiteral("stranaPocet"));
        QCOMPARE(Prvek<QWidget>(Dialog.get(), "panelBarvaCar")->parentWidget()->objectName(), QStringLiteral("stranaBarvy"));
        // As a child of the dialog and not of a page, the button stays reachable whichever page is
        // showing.
        QCOMPARE(Prvek<QWidget>(Dialog.get(), "tlacitkoOK")->parentWidget(), Dialog.get());

        auto *Popisek = Prvek<QLabel>(Dialog.get(), "Label1");
        QCOMPARE(Popisek->text(), QStringLiteral("Určete počet dam:"));
        QCOMPARE(Popisek->pos(), QPoint(24, 30));
        QCOMPARE(Popisek->height(), 21);
        // At least the designed width, and wide enough for its text.
        QVERIFY(Popisek->width() >= 125);
        QVERIFY(Popisek->width() >= Popisek->fontMetrics().horizontalAdvance(Popisek->text()));
        QCOMPARE(Popisek->font().pointSize(), 12); // 16 pixels at 96 DPI

        auto *Seznam = Prvek<QListWidget>(Dialog.get(), "ListBox1");
        QCOMPARE(Seznam->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(Seznam->count(), 12);
        for (int I = 0; I < Seznam->count(); ++I) {
            // Twelve rows cover 4 to 15 queens: row 0 reads "4" and row 11 reads "15". The other
            // tests use the same offset of 4 to turn a row into a number of queens.
            QCOMPARE(Seznam->item(I)->text(), QString::number(I + 4));
            QCOMPARE(Seznam->item(I)->sizeHint().height(), 15);
        }

        for (const char *Jmeno : {"tlacitkoZmenBarvuDam", "TlacitkoZmenBarvuCar"})
            QCOMPARE(Prvek<QPushButton>(Dialog.get(), Jmeno)->text(), QStringLiteral("Změnit"));
        QCOMPARE(Prvek<QPushButton>(Dialog.get(), "tlacitkoOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Prvek<QPushButton>(Dialog.get(), "tlacitkoStorno")->text(), QStringLiteral("Storno"));
        for (const char *Jmeno : {"tlacitkoOK", "tlacitkoStorno"}) {
            auto *Tlacitko = Prvek<QPushButton>(Dialog.get(), Jmeno);
            // With either property on, Enter pressed in another control could press the button.
            // klavesyNezavrou() tests the behaviour that rests on this.
            QVERIFY2(!Tlacitko->isDefault() && !Tlacitko->autoDefault(), Jmeno);
        }

        auto *Vyber = Prvek<QColorDialog>(Dialog.get(), "dialogBarvy");
        QCOMPARE(Vyber->parent(), Dialog.get());
        // The steps search the picker for its HTML field and button box, which exist as Qt widgets
        // only when the dialog is not the system's own.
        QVERIFY(Vyber->testOption(QColorDialog::DontUseNativeDialog));
        QCOMPARE(Vyber->currentColor(), QColor(Qt::black));
    }

    void uzkaObrazovka_data()
    {
        QTest::addColumn<int>("Sirka");
        QTest::addColumn<bool>("Navrzeny"); // exactly as designed
        QTest::addRow("počítač") << 1024 << true;
        QTest::addRow("telefon na výšku") << 390 << false;
        QTest::addRow("malý telefon") << 320 << false;
    }

    // On a screen narrower than the dialog (a phone held upright) every
    // control is on the screen and answers; on a wide one it is as designed.
    void uzkaObrazovka()
    {
        QFETCH(int, Sirka);
        QFETCH(bool, Navrzeny);
        // As the program holds its windows on the screen.
        const TOknaNaObrazovce Drzeni;
        // Remembered before the first change and put back by the guard below, which also runs when
        // a failed check leaves the function early. Otherwise the narrow screen would stay for the
        // tests that follow.
        const QRect Puvodni = QGuiApplication::primaryScreen()->geometry();
        ZmenObrazovku(QRect(0, 0, Sirka, 844));
        const auto Vratit = qScopeGuard([Puvodni] { ZmenObrazovku(Puvodni); });
        TOdpovidac Scenar;
        Scenar.Krok(JeDialog, [Navrzeny](QWidget *D) {
            // "Barvy" is checked first and "Počet" second, which leaves the page with the list in
            // front for the click on row 4 below.
            OverVsechnoNaObrazovce(D, 1);
            OverVsechnoNaObrazovce(D, 0);
            // The dialog stays fixed in size on a narrow screen too; it gives up width but keeps
            // its designed height of 206.
            QCOMPARE(D->minimumSize(), D->maximumSize());
            QCOMPARE(D->height(), 206);
            if (Navrzeny) {
                QCOMPARE(D->width(), 441);
                QCOMPARE(Prvek<QWidget>(D, "tlacitkoOK")->geometry(), QRect(238, 154, 75, 25));
                QCOMPARE(Prvek<QWidget>(D, "tlacitkoStorno")->geometry(), QRect(329, 154, 75, 25));
                QCOMPARE(Prvek<QWidget>(D, "ListBox1")->geometry(), QRect(176, 30, 39, 80));
                QCOMPARE(Prvek<QWidget>(D, "Label1")->pos(), QPoint(24, 30));
            } else {
                // The exact narrow width is left open. That the dialog fits the screen has been
                // checked by OverVsechnoNaObrazovce() above.
                QVERIFY(D->width() < 441);
            }
            KlikniNaPolozku(Prvek<QListWidget>(D, "ListBox1"), 4);
            Klikni(D, "tlacitkoOK");
        });
        QVERIFY(Uprav(Scenar));
        QCOMPARE(Dialog->result(), int(mrOK));
        // Row 4 of the list stands for 4 + 4 = 8 queens, so the click on the narrow screen reached
        // the right row.
        QCOMPARE(PocetDam, 8);
        // Storno too, and back on a wide screen the dialog is as designed again.
        TOdpovidac Storno;
        Storno.Krok(JeDialog, [](QWidget *D) { Klikni(D, "tlacitkoStorno"); });
        QVERIFY(Uprav(Storno));
        QCOMPARE(Dialog->result(), int(mrCancel));
        // The screen is widened while the dialog is closed, so the next opening has to bring back
        // the designed layout by itself. The guard sets the same geometry again at the end, which
        // does no harm.
        ZmenObrazovku(Puvodni);
        TOdpovidac Siroka;
        Siroka.Krok(JeDialog, [](QWidget *D) {
            QCOMPARE(D->size(), QSize(441, 206));
            QCOMPARE(Prvek<QWidget>(D, "tlacitkoStorno")->geometry(), QRect(329, 154, 75, 25));
            KlikniNaStranu(D, 1);
            QCOMPARE(Prvek<QWidget>(D, "tlacitkoZmenBarvuDam")->geometry(), QRect(245, 35, 81, 28));
            Klikni(D, "tlacitkoStorno");
        });
        QVERIFY(Uprav(Siroka));
    }

    void vlastniBarvyZeSeznamu()
    {
        const TVyberBarvy::TVlastniBarvy Ocekavane = {
            0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
            0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
        };
        // The entries have red in the low byte. Entry 1, 0x000080, is therefore red 128 and comes
        // out as QColor(128, 0, 0), and entry 12, 0xFF0000, is blue. The checks through
        // QColorDialog below prove that the conversion does not swap the channels.
        QCOMPARE(TVyberBarvy::VlastniBarvy(), Ocekavane);
        QCOMPARE(QColorDialog::customColor(1), QColor(128, 0, 0)); // maroon
        QCOMPARE(QColorDialog::customColor(9), QColor(255, 0, 0));
        QCOMPARE(QColorDialog::customColor(12), QColor(0, 0, 255));
    }

    void pristupoveFunkce_data()
    {
        QTest::addColumn<int>("Pocet");
        QTest::addColumn<int>("Vybrany");
        QTest::addRow("4") << 4 << 4;
        QTest::addRow("9") << 9 << 9;
        QTest::addRow("15") << 15 << 15;
        // Numbers outside 4 to 15 select the nearest end of the list: 3 and 0 give 4, and 16 gives
        // 15.
        QTest::addRow("3, pod rozsahem") << 3 << 4;
        QTest::addRow("0") << 0 << 4;
        QTest::addRow("16, nad rozsahem") << 16 << 15;
    }

    void pristupoveFunkce()
    {
        QFETCH(int, Pocet);
        QFETCH(int, Vybrany);
        Dialog->SetPocetDam(Pocet);
        QCOMPARE(Dialog->GetPocetDam(), Vybrany);
        auto *Seznam = Prvek<QListWidget>(Dialog.get(), "ListBox1");
        // The getter and the list are checked separately, so that the number returned is also the
        // one row the user sees selected.
        QCOMPARE(Seznam->selectedItems().size(), 1);
        QCOMPARE(Seznam->selectedItems().first()->text(), QString::number(Vybrany));

        Dialog->SetBarvaDam(Hneda);
        Dialog->SetBarvaCar(Modra);
        QCOMPARE(Dialog->GetBarvaDam(), Hneda);
        QCOMPARE(Dialog->GetBarvaCar(), Modra);
        QCOMPARE(Prvek<QWidget>(Dialog.get(), "panelBarvaDam")->palette().color(QPalette::Window),
                 QColor(0x8B, 0x4A, 0x2A));
    }

    void okBezZmenyUkonciUlohu()
    {
        QVERIFY(SpustUlohuSReseniim());
        // Created once the solution is already shown, so the paints that drawing it caused are not
        // counted and a later one belongs to the dialog's OK.
        TPocitadloKresleni Kresleni(Prvek<QWidget>(Okno.get(), "kresliciPanel"));
        TOdpovidac Scenar;
        Scenar.Krok(JeDialog, [](QWidget *D) { Klikni(D, "tlacitkoOK"); });
        QVERIFY(Uprav(Scenar));
        QCOMPARE(Dialog->result(), int(mrOK));
        // OK ends the running task even when no value was changed, as the settings compared below
        // are still the defaults.
        OverNecinnost();
        QCOMPARE(PocetDam, VychoziPocetDam);
        QCOMPARE(BarvaDam, VychoziBarvaDam);
        QCOMPARE(BarvaCar, VychoziBarvaCar);
        // The board repaints at once, without the queens.
        QTRY_VERIFY(Kresleni.Pocet > 0);
    }

    void okPouzijeHodnoty_data()
    {
        QTest::addColumn<int>("Radek");
        QTest::addRow("4, první položka") << 0;
        QTest::addRow("8") << 4;
        QTest::addRow("15, poslední položka") << 11;
    }

    void okPouzijeHodnoty()
    {
        QFETCH(int, Radek);
        QVERIFY(SpustUlohuSReseniim());
        TOdpovidac Scenar;
        ZmenVse(Scenar, Radek)
            .Krok(JeDialog, [](QWidget *D) { Klikni(D, "tlacitkoOK"); });
        QVERIFY(Uprav(Scenar));
        // The rows of the table give 4, 8 and 15 queens, both ends of the list and one number
        // between them.
        QCOMPARE(PocetDam, Radek + 4);
        QCOMPARE(BarvaDam, Zelena);
        QCOMPARE(BarvaCar, Modra);
        OverNecinnost();

        // The next task has the new size.
        Akce("mebnuNova")->trigger();
        // One comparison checks two things: the new solver has as many columns as were chosen, and
        // it has not placed a queen yet, since each entry is -1. The next request must keep that
        // size.
        QCOMPARE(Okno->AktualniResitel()->Reseni(), TPoleReseni(size_t(Radek + 4), -1));
        Akce("menuDalsiReseni")->trigger();
        QCOMPARE(Okno->AktualniResitel()->Reseni().size(), size_t(Radek + 4));
    }

    void stornoAZavreniNicNemeni_data()
    {
        QTest::addColumn<bool>("Storno"); // else closed by the frame
        QTest::addRow("Storno") << true;
        QTest::addRow("zavření rámem") << false;
    }

    void stornoAZavreniNicNemeni()
    {
        QFETCH(bool, Storno);
        QVERIFY(SpustUlohuSReseniim());
        // A copy, so that the placement from before the dialog can be compared with the solver's
        // state afterwards.
        const TPoleReseni Reseni = Okno->AktualniResitel()->Reseni();
        TOdpovidac Scenar;
        ZmenVse(Scenar, 11)
            .Krok(JeDialog, [Storno](QWidget *D) {
                // Makes sure the green pick had reached the dialog before it is closed. Without
                // this, unchanged settings at the end could just mean that nothing had been
                // picked.
                QCOMPARE(DialogNastaveni->GetBarvaDam(), Zelena);
                if (Storno)
                    Klikni(D, "tlacitkoStorno");
                else
                    D->close();
            });
        QVERIFY(Uprav(Scenar));
        // Closing by the frame must end with the same result as Storno, so both rows of the table
        // share the checks from here on.
        QCOMPARE(Dialog->result(), int(mrCancel));
        QCOMPARE(PocetDam, VychoziPocetDam);
        QCOMPARE(BarvaDam, VychoziBarvaDam);
        QCOMPARE(BarvaCar, VychoziBarvaCar);
        // The task goes on.
        QVERIFY(Okno->ZobrazujeReseni());
        QVERIFY(Okno->AktualniResitel() != nullptr);
        // The same placement as before, so the solver was neither replaced nor moved on to another
        // solution.
        QCOMPARE(Okno->AktualniResitel()->Reseni(), Reseni);
        OverPovoleni(true);
        // The dialog keeps what the user did until the next opening fills it.
        QCOMPARE(Dialog->GetPocetDam(), 15);
        QCOMPARE(Dialog->GetBarvaDam(), Zelena);

        TOdpovidac Znovu;
        // The second opening must overwrite what the cancelled one left, 15 queens and green, with
        // the settings in force.
        Znovu.Krok(JeDialog, [](QWidget *D) {
            auto *Dlg = qobject_cast<TDialogNastaveni *>(D);
            QCOMPARE(Dlg->GetPocetDam(), VychoziPocetDam);
            QCOMPARE(Dlg->GetBarvaDam(), VychoziBarvaDam);
            QCOMPARE(Dlg->GetBarvaCar(), VychoziBarvaCar);
            Klikni(D, "tlacitkoStorno");
        });
        QVERIFY(Uprav(Znovu));
    }

    void klavesyNezavrou_data()
    {
        QTest::addColumn<QString>("Predtim"); // a control that had the focus before, or none
        QTest::addColumn<QString>("Prvek");   // the control with the focus
        QTest::addColumn<int>("Klavesa");
        // The names are those of the controls; for "obsah" the step sends the key to the tab bar
        // inside it.
        const QString Seznam = QStringLiteral("ListBox1");
        const QString Zalozky = QStringLiteral("obsah");
        QTest::addRow("Escape v seznamu") << QString() << Seznam << int(Qt::Key_Escape);
        QTest::addRow("Escape na tlačítku OK") << QString() << QStringLiteral("tlacitkoOK") << int(Qt::Key_Escape);
        QTest::addRow("Escape na záložkách") << QString() << Zalozky << int(Qt::Key_Escape);
        QTest::addRow("Enter v seznamu") << QString() << Seznam << int(Qt::Key_Enter);
        QTest::addRow("Return v seznamu") << QString() << Seznam << int(Qt::Key_Return);
        QTest::addRow("Return na záložkách") << QString() << Zalozky << int(Qt::Key_Return);
        // A focused push button is the default one only while it has the focus.
        QTest::addRow("Return v seznamu po tlačítku Změnit")
            << QStringLiteral("tlacitkoZmenBarvuDam") << Seznam << int(Qt::Key_Return);
        // Enter presses a focused OK, and only while it has the focus.
        QTest::addRow("Return v seznamu po tlačítku OK")
            << QStringLiteral("tlacitkoOK") << Seznam << int(Qt::Key_Return);
        QTest::addRow("Enter na záložkách po tlačítku OK")
            << QStringLiteral("tlacitkoOK") << Zalozky << int(Qt::Key_Enter);
        QTest::addRow("Escape na tlačítku Storno") << QString() << QStringLiteral("tlacitkoStorno") << int(Qt::Key_Escape);
    }

    void klavesyNezavrou()
    {
        QFETCH(QString, Predtim);
        QFETCH(QString, Prvek);
        QFETCH(int, Klavesa);
        QVERIFY(SpustUlohuSReseniim());
        // Declared before the scenario, whose second step writes to it through a reference, so it
        // outlives the scenario.
        bool StaleOtevren = false;
        TOdpovidac Scenar;
        Scenar.Krok(JeDialog, [Predtim, Prvek, Klavesa](QWidget *D) {
                  // Gives the focus to the named control and returns the widget that really takes
                  // the keys. A tab widget is replaced by its tab bar. The local string Prvek
                  // hides the lookup template of that name here, hence the direct findChild.
                  const auto Zamer = [D](const QString &Jmeno) -> QWidget * {
                      auto *Cil = D->findChild<QWidget *>(Jmeno);
                      if (auto *Zalozky = qobject_cast<QTabWidget *>(Cil))
                          Cil = Zalozky->tabBar();
                      Cil->setFocus();
                      return Cil;
                  };
                  // The earlier focus is set before the page is switched. "tlacitkoZmenBarvuDam"
                  // lies on "Barvy", the page a new dialog opens on as strana() checks, and a
                  // control on a hidden page cannot hold the focus. The click on page 0 then
                  // uncovers the list for the second focus.
                  if (!Predtim.isEmpty())
                      QVERIFY(Zamer(Predtim)->hasFocus());
                  KlikniNaStranu(D, 0);
                  QWidget *Cil = Zamer(Prvek);
                  QVERIFY(Cil->hasFocus());
                  QTest::keyClick(Cil, Qt::Key(Klavesa));
              })
            .Krok(JeDialog, [&StaleOtevren](QWidget *D) {
                // Being visible is not enough: the dialog must also still be the active modal
                // window. The result is kept for the test to check, and the step then closes the
                // dialog with Storno so that the scenario can finish.
                StaleOtevren = D->isVisible() && QApplication::activeModalWidget() == D;
                Klikni(D, "tlacitkoStorno");
            });
        QVERIFY(Uprav(Scenar));
        QVERIFY(StaleOtevren);
        QCOMPARE(Dialog->result(), int(mrCancel));
        QVERIFY(Okno->ZobrazujeReseni());
        OverPovoleni(true);
    }

    void enterNaTlacitku_data()
    {
        QTest::addColumn<QString>("Tlacitko");
        QTest::addColumn<int>("Klavesa");
        QTest::addColumn<int>("Vysledek");
        QTest::addRow("Return na OK") << QStringLiteral("tlacitkoOK") << int(Qt::Key_Return) << int(mrOK);
        QTest::addRow("Enter na OK") << QStringLiteral("tlacitkoOK") << int(Qt::Key_Enter) << int(mrOK);
        QTest::addRow("Return na Storno") << QStringLiteral("tlacitkoStorno") << int(Qt::Key_Return) << int(mrCancel);
        QTest::addRow("Enter na Storno") << QStringLiteral("tlacitkoStorno") << int(Qt::Key_Enter) << int(mrCancel);
    }

    // Enter or Return on the focused OK or Storno presses it, as Space does.
    void enterNaTlacitku()
    {
        QFETCH(QString, Tlacitko);
        QFETCH(int, Klavesa);
        QFETCH(int, Vysledek);
        QVERIFY(SpustUlohuSReseniim());
        TOdpovidac Scenar;
        Scenar.Krok(JeDialog, [Tlacitko, Klavesa](QWidget *D) {
            KlikniNaStranu(D, 0);
            // Row 11 means 15 queens, so the outcome shows in PocetDam: 15 after OK and the
            // default after Storno.
            KlikniNaPolozku(Prvek<QListWidget>(D, "ListBox1"), 11);
            auto *Cil = D->findChild<QPushButton *>(Tlacitko);
            Cil->setFocus();
            QVERIFY(Cil->hasFocus());
            // Qt::Key_Enter is the key on the numeric keypad, and real key events from there carry
            // the keypad modifier; Qt::Key_Return comes without it.
            const Qt::KeyboardModifiers Numericka = Klavesa == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QTest::keyClick(Cil, Qt::Key(Klavesa), Numericka);
        });
        QVERIFY(Uprav(Scenar));
        QCOMPARE(Dialog->result(), Vysledek);
        if (Vysledek == mrOK) {
            QCOMPARE(PocetDam, 15);
            OverNecinnost();
        } else {
            QCOMPARE(PocetDam, VychoziPocetDam);
            QVERIFY(Okno->ZobrazujeReseni());
        }
    }

    void popisTlacitkaPoVyberu_data()
    {
        QTest::addColumn<bool>("Dam"); // else lines
        QTest::addColumn<bool>("Potvrdit");
        QTest::addColumn<QString>("Popis");
        QTest::addRow("dámy, potvrzený výběr") << true << true << QStringLiteral("Změnit barvu dam, nyní jasně zelená");
        QTest::addRow("dámy, zrušený výběr") << true << false << QStringLiteral("Změnit barvu dam, nyní červená");
        QTest::addRow("čáry, potvrzený výběr") << false << true << QStringLiteral("Změnit barvu čar, nyní jasně zelená");
        QTest::addRow("čáry, zrušený výběr") << false << false << QStringLiteral("Změnit barvu čar, nyní černá");
    }

    // The button says the colour the swatch shows now, not the one in force.
    void popisTlacitkaPoVyberu()
    {
        QFETCH(bool, Dam);
        QFETCH(bool, Potvrdit);
        QFETCH(QString, Popis);
        // These point to string literals, which last for the whole program, so the steps can
        // capture the bare pointers by value.
        const char *Jmeno = Dam ? "tlacitkoZmenBarvuDam" : "TlacitkoZmenBarvuCar";
        const char *Druhe = Dam ? "TlacitkoZmenBarvuCar" : "tlacitkoZmenBarvuDam";
        const QString DruhyPopis = Dam ? QStringLiteral("Změnit barvu čar, nyní černá")
                                       : QStringLiteral("Změnit barvu dam, nyní červená");
        // Filled in a fixed order, first the button that was pressed and then the other one. The
        // comparison below thus also proves that a pick for the queens leaves the description for
        // the lines alone, and the reverse.
        QStringList Popisy;
        TOdpovidac Scenar;
        Scenar.Krok(JeDialog, [Jmeno](QWidget *D) { Klikni(D, Jmeno); })
            .Krok(JeVyberBarvy, [Potvrdit](QWidget *V) {
                ZvolBarvu(V, BarvaNaQColor(Zelena));
                QTest::mouseClick(TlacitkoVyberu(V, Potvrdit ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            })
            .Krok(JeDialog, [Jmeno, Druhe, &Popisy](QWidget *D) {
                Popisy << Prvek<QWidget>(D, Jmeno)->accessibleDescription()
                       << Prvek<QWidget>(D, Druhe)->accessibleDescription();
                Klikni(D, "tlacitkoStorno");
            });
        QVERIFY(Uprav(Scenar));
        QCOMPARE(Popisy, QStringList({Popis, DruhyPopis}));
        // The next opening starts from the colours in force again.
        QString Znovu;
        TOdpovidac Dalsi;
        Dalsi.Krok(JeDialog, [Jmeno, &Znovu](QWidget *D) {
            Znovu = Prvek<QWidget>(D, Jmeno)->accessibleDescription();
            Klikni(D, "tlacitkoStorno");
        });
        QVERIFY(Uprav(Dalsi));
        // Storno dropped the pick, so even after a confirmed green the description returns to red
        // for the queens or black for the lines.
        QCOMPARE(Znovu, Dam ? QStringLiteral("Změnit barvu dam, nyní červená") : QStringLiteral("Změnit barvu čar, nyní černá"));
    }

    void ctrlKliknutiNeodznaci()
    {
        // Seven queens select row 3, the row that is clicked below with Ctrl held. In a single
        // selection list such a click normally deselects the row, which would leave the dialog
        // without a number to return.
        Dialog->SetPocetDam(7);
        auto *Seznam = Prvek<QListWidget>(Dialog.get(), "ListBox1");
        // Shown directly and not through the menu, so no modal loop runs and no scenario is
        // needed. The wait makes sure the window is on the screen before the mouse is used on it.
        Dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(Dialog.get()));
        KlikniNaStranu(Dialog.get(), 0);
        QTest::mouseClick(Seznam->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          Seznam->visualItemRect(Seznam->item(3)).center());
        QCOMPARE(Seznam->selectedItems().size(), 1);
        QCOMPARE(Dialog->GetPocetDam(), 7);
        Dialog->hide();
    }

    void druheVybraniPredvolenoPlatnou_data()
    {
        QTest::addColumn<QString>("Tlacitko");
        QTest::addColumn<QString>("Titulek");
        QTest::addColumn<bool>("Dam"); // else lines
        QTest::addRow("barva dam") << QStringLiteral("tlacitkoZmenBarvuDam") << QStringLiteral("Zvolte barvu dam") << true;
        QTest::addRow("barva čar") << QStringLiteral("TlacitkoZmenBarvuCar")
                                   << QStringLiteral("Zvolte barvu čar šachovnice") << false;
    }

    void druheVybraniPredvolenoPlatnou()
    {
        QFETCH(QString, Tlacitko);
        QFETCH(QString, Titulek);
        QFETCH(bool, Dam);
        // Set before the dialog opens, so that they are the colours in force. They differ from
        // each other and from the green picked later, so a mix-up of queens, lines and picks shows
        // in the comparisons.
        BarvaDam = Hneda;
        BarvaCar = Modra;
        const TBarva Platna = Dam ? Hneda : Modra;
        const QByteArray Jmeno = Tlacitko.toLatin1();
        QStringList Titulky;
        QList<QColor> Predvolby;
        // The steps store copies of this lambda, but the copies refer to the same two lists, so
        // both visits to the picker are recorded in order.
        const auto Zaznamenej = [&Titulky, &Predvolby](QWidget *V) {
            Titulky.append(V->windowTitle());
            Predvolby.append(qobject_cast<QColorDialog *>(V)->currentColor());
        };
        TOdpovidac Scenar;
        // The byte array is captured by value, so its characters live as long as the step that
        // uses them.
        Scenar.Krok(JeDialog, [Jmeno](QWidget *D) { Klikni(D, Jmeno.constData()); })
            .Krok(JeVyberBarvy, [Zaznamenej](QWidget *V) {
                Zaznamenej(V);
                ZvolBarvu(V, BarvaNaQColor(Zelena));
                QTest::keyClick(V, Qt::Key_Return); // the picker's OK is its default
            })
            .Krok(JeDialog, [Jmeno](QWidget *D) { Klikni(D, Jmeno.constData()); })
            .Krok(JeVyberBarvy, [Zaznamenej](QWidget *V) {
                Zaznamenej(V);
                // 0x2A4A8B ^ 0xFF0000 is 0xD54A8B, a colour equal to none of the three constants.
                // If Escape let this pick through, the check for green at the end would fail.
                ZvolBarvu(V, BarvaNaQColor(Hneda ^ Modra));
                QTest::keyClick(V, Qt::Key_Escape);
            })
            .Krok(JeDialog, [](QWidget *D) { Klikni(D, "tlacitkoOK"); });
        QVERIFY(Uprav(Scenar));
        QCOMPARE(Titulky, QStringList({Titulek, Titulek}));
        // Both pickings start from the colour in force, not from the first pick.
        QCOMPARE(Predvolby, QList<QColor>({BarvaNaQColor(Platna), BarvaNaQColor(Platna)}));
        // The cancelled second picking kept the first pick.
        QCOMPARE(Dam ? BarvaDam : BarvaCar, Zelena);
        // The colour whose button was not pressed keeps the value set at the start, even though
        // the dialog was closed with OK.
        QCOMPARE(Dam ? BarvaCar : BarvaDam, Dam ? Modra : Hneda);
    }

    void strana_data()
    {
        QTest::addColumn<bool>("Potvrdit");
        QTest::addRow("po OK") << true;
        QTest::addRow("po Stornu") << false;
    }

    void strana()
    {
        QFETCH(bool, Potvrdit);
        const char *Zavri = Potvrdit ? "tlacitkoOK" : "tlacitkoStorno";
        QStringList Strany;
        const auto Zaznamenej = [&Strany](QWidget *D) {
            Strany.append(Prvek<QTabWidget>(D, "obsah")->currentWidget()->objectName());
        };
        // Leave the first showing on "Počet", the second on "Barvy".
        for (const int Strana : {0, 1}) {
            TOdpovidac Scenar;
            // Records the page before switching, so each entry shows what the previous opening
            // left behind and not what this step chose.
            Scenar.Krok(JeDialog, [Zaznamenej, Zavri, Strana](QWidget *D) {
                Zaznamenej(D);
                KlikniNaStranu(D, Strana);
                Klikni(D, Zavri);
            });
            QVERIFY(Uprav(Scenar));
        }
        TOdpovidac Treti;
        Treti.Krok(JeDialog, [Zaznamenej](QWidget *D) {
            Zaznamenej(D);
            Klikni(D, "tlacitkoStorno");
        });
        QVERIFY(Uprav(Treti));
        // The first opening shows "Barvy" and is left on "Počet", which the second then shows;
        // that one is left on "Barvy", which the third shows. The page is kept from one opening to
        // the next after OK and after Storno alike.
        QCOMPARE(Strany, QStringList({QStringLiteral("stranaBarvy"), QStringLiteral("stranaPocet"),
                                      QStringLiteral("stranaBarvy")}));
    }

    void vlastniBarvyPoVyberu_data()
    {
        QTest::addColumn<bool>("Potvrdit");
        QTest::addRow("potvrzený výběr") << true;
        QTest::addRow("zrušený výběr") << false;
    }

    void vlastniBarvyPoVyberu()
    {
        QFETCH(bool, Potvrdit);
        // Taken before the picker opens, as the list a cancelled picking has to return to.
        const TVyberBarvy::TVlastniBarvy Puvodni = TVyberBarvy::VlastniBarvy();
        TVyberBarvy::TVlastniBarvy VeDruhem{};
        TOdpovidac Scenar;
        Scenar.Krok(JeDialog, [](QWidget *D) { Klikni(D, "tlacitkoZmenBarvuDam"); })
            .Krok(JeVyberBarvy, [Potvrdit](QWidget *V) {
                ZvolBarvu(V, BarvaNaQColor(Hneda));
                QPushButton *Pridat = TlacitkoPridatVlastni(V);
                QVERIFY(Pridat != nullptr);
                QTest::mouseClick(Pridat, Qt::LeftButton);
                // Adding a colour writes it to entry 0 at once, while the picker is still open.
                // Cancelling therefore has to put the old list back, and leaving it alone would
                // not be enough.
                QCOMPARE(TVyberBarvy::VlastniBarvy()[0], Hneda);
                QTest::mouseClick(TlacitkoVyberu(V, Potvrdit ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            })
            .Krok(JeDialog, [](QWidget *D) { Klikni(D, "TlacitkoZmenBarvuCar"); })
            .Krok(JeVyberBarvy, [&VeDruhem](QWidget *V) {
                // Read inside the picker opened by the other button, which shows that queens and
                // lines share one list of custom colours.
                VeDruhem = TVyberBarvy::VlastniBarvy();
                QTest::mouseClick(TlacitkoVyberu(V, QDialogButtonBox::Cancel), Qt::LeftButton);
            })
            .Krok(JeDialog, [](QWidget *D) { Klikni(D, "tlacitkoStorno"); });
        QVERIFY(Uprav(Scenar));
        // The expected list differs from the original in entry 0 at most, and only after a
        // confirmed picking. It is compared as the second picker saw it and again after both
        // dialogs have closed, so Storno in the settings dialog does not undo a confirmed
        // addition.
        TVyberBarvy::TVlastniBarvy Ocekavane = Puvodni;
        if (Potvrdit)
            Ocekavane[0] = Hneda;
        QCOMPARE(VeDruhem, Ocekavane);
        QCOMPARE(TVyberBarvy::VlastniBarvy(), Ocekavane);
    }

    void obnovitVychozi()
    {
        // Values other than the defaults are put in force before the task starts; with the
        // defaults already set, a restore that did nothing would pass.
        PocetDam = 9;
        BarvaDam = Zelena;
        BarvaCar = Modra;
        QVERIFY(SpustUlohuSReseniim());
        TPocitadloKresleni Kresleni(Prvek<QWidget>(Okno.get(), "kresliciPanel"));
        // This menu action opens no dialog, so it needs no scenario and the settings can be
        // compared right after it.
        Akce("menuObnovitVychozi")->trigger();
        QCOMPARE(PocetDam, VychoziPocetDam);
        QCOMPARE(BarvaDam, VychoziBarvaDam);
        QCOMPARE(BarvaCar, VychoziBarvaCar);
        OverNecinnost();
        // Painting may come later through the event loop, so the check is repeated while events
        // are processed instead of being made once.
        QTRY_VERIFY(Kresleni.Pocet > 0);
        Akce("mebnuNova")->trigger();
        QCOMPARE(Okno->AktualniResitel()->Reseni().size(), size_t(VychoziPocetDam));
    }
};

// Windows, actions and the screen need a QApplication, which this macro's main function creates
// before the tests run. The moc file is included after it because a class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TestDialogNastaveni)
#include "test_dialognastaveni.moc"
