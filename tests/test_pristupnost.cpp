// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "dialognastaveniu.h"
#include "nastaveni.h"
#include "odpovidac.h"
#include "okno.h"
#include "oknaprogramu.h"
#include "platforma/pristupnost.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// What the notification label says each time it is shown: its accessible
// name, which is what a screen reader reads of it.
class TZaznamOznameni final : public QObject
{
public:
    explicit TZaznamOznameni(QLabel *Oznameni)
    {
        if (Oznameni == nullptr)
            qFatal("no notification label");
        Oznameni->installEventFilter(this);
    }
    QStringList Ohlasy;

protected:
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override
    {
        if (Udalost->type() == QEvent::Show) {
            QAccessibleInterface *Rozhrani = QAccessible::queryAccessibleInterface(Objekt);
            Ohlasy << (Rozhrani != nullptr ? Rozhrani->text(QAccessible::Name) : QStringLiteral("<none>"));
        }
        return QObject::eventFilter(Objekt, Udalost);
    }
};

// A window with a control whose description is announced, and another
// control to put the focus on.
struct TOknoSHlasatelem
{
    QWidget Okno;
    QWidget *Prvek = new QWidget(&Okno);
    QLineEdit *Jiny = new QLineEdit(&Okno);
    THlasatelPopisu *Hlasatel = new THlasatelPopisu(*Prvek);
    TZaznamOznameni Zaznam{Okno.findChild<QLabel *>(QStringLiteral("oznameniPopisu"))};

    TOknoSHlasatelem()
    {
        Prvek->setFocusPolicy(Qt::StrongFocus);
        auto *Rozvrzeni = new QVBoxLayout(&Okno);
        Rozvrzeni->addWidget(Prvek);
        Rozvrzeni->addWidget(Jiny);
    }
};

// What of the announcements Ohlasy the notification label says. Where the
// accessibility bridge hands each new description over itself (Qt 6.8 on
// Linux), the label says none of them: the screen reader says the focused
// control's description change, which the Orca test checks.
QStringList ZNotifikace(const QStringList &Ohlasy)
{
    return THlasatelPopisu::MostPredavaPopis ? QStringList{} : Ohlasy;
}

// Until the focus no longer counts as just come back to Prvek.
void PockejNaKonecNavratu(const QWidget &Prvek)
{
    const auto *Hlasatel = Prvek.findChild<THlasatelPopisu *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(Hlasatel != nullptr);
    QTRY_VERIFY(!Hlasatel->FokusPraveVracen());
}

} // namespace

// What a screen reader gets through QAccessible: the names of the icon-only
// tool buttons and the bars, the board's role, focus, name and description of
// the shown placement, and the names and descriptions in the settings dialog.
class TestPristupnost final : public QObject, private TOknaProgramu
{
    Q_OBJECT

private:
    QWidget *Panel() const { return Okno->findChild<QWidget *>(QStringLiteral("kresliciPanel")); }

    static QAccessibleInterface *Rozhrani(QObject *Objekt)
    {
        QAccessibleInterface *Vysledek = QAccessible::queryAccessibleInterface(Objekt);
        if (Vysledek == nullptr)
            qFatal("no accessible interface");
        return Vysledek;
    }

    template <typename T> T *VDialogu(const char *Jmeno) const
    {
        return Dialog->findChild<T *>(QString::fromLatin1(Jmeno));
    }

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
    // The defaults also for the tests of the dialog alone, which make one
    // without a main window.
    void init() { ObnovVychozi(); }
    void cleanup() { ZavriOkna(); }

    void nazvyTlacitek_data()
    {
        QTest::addColumn<QString>("JmenoAkce");
        QTest::addColumn<QString>("Nazev");
        QTest::addRow("nová úloha") << QStringLiteral("tlacitkoNovaUloha") << QStringLiteral("Nová úloha");
        QTest::addRow("další řešení") << QStringLiteral("tlacitkoDalsiReseni") << QStringLiteral("Najdi další řešení");
        QTest::addRow("celkový počet") << QStringLiteral("tlacitkoCekovyPocet") << QStringLiteral("Celkový počet řešení");
    }

    void nazvyTlacitek()
    {
        QFETCH(QString, JmenoAkce);
        QFETCH(QString, Nazev);
        QVERIFY(OtevriOkna(6));
        auto *Nastroje = Okno->findChild<QToolBar *>(QStringLiteral("panelNastroju"));
        auto *Prikaz = Akce(JmenoAkce);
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
        QVERIFY(OtevriOkna(N));
        const QString Prazdna = QStringLiteral("Prázdná šachovnice %1 × %1").arg(N);
        QCOMPARE(Text(Panel(), QAccessible::Name), QStringLiteral("Šachovnice"));
        QCOMPARE(Rozhrani(Panel())->role(), QAccessible::Graphic);
        QCOMPARE(Popis(), Prazdna);
        // A new task has no solution shown yet.
        Akce("tlacitkoNovaUloha")->trigger();
        QCOMPARE(Popis(), Prazdna);
        QCOMPARE(NakreslenePoradi(), TPoleReseni(size_t(N), -1));
    }

    void prvniReseniSesti()
    {
        QVERIFY(OtevriOkna(6));
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
        QCOMPARE(Popis(), QStringLiteral("Řešení: v 1. řadě dáma ve 2. sloupci, ve 2. řadě dáma ve 4. sloupci, "
                                         "ve 3. řadě dáma v 6. sloupci, ve 4. řadě dáma v 1. sloupci, "
                                         "v 5. řadě dáma ve 3. sloupci, v 6. řadě dáma v 5. sloupci"));
        // The words say what the board shows: band k from the top, cell from the left.
        QCOMPARE(NakreslenePoradi(), TPoleReseni({1, 3, 5, 0, 2, 4}));
    }

    void popisSledujeUlohu()
    {
        QVERIFY(OtevriOkna(4));
        const QString Prazdna = QStringLiteral("Prázdná šachovnice 4 × 4");
        Akce("mebnuNova")->trigger();
        Akce("menuDalsiReseni")->trigger();
        QCOMPARE(Popis(), QStringLiteral("Řešení: v 1. řadě dáma ve 2. sloupci, ve 2. řadě dáma ve 4. sloupci, "
                                         "ve 3. řadě dáma v 1. sloupci, ve 4. řadě dáma ve 3. sloupci"));
        Akce("menuDalsiReseni")->trigger();
        QCOMPARE(Popis(), QStringLiteral("Řešení: v 1. řadě dáma ve 3. sloupci, ve 2. řadě dáma v 1. sloupci, "
                                         "ve 3. řadě dáma ve 4. sloupci, ve 4. řadě dáma ve 2. sloupci"));
        QCOMPARE(NakreslenePoradi(), TPoleReseni({2, 0, 3, 1}));

        // A new task over a shown solution: its fresh placement has no queen on the board.
        Akce("tlacitkoNovaUloha")->trigger();
        QVERIFY(Okno->ZobrazujeReseni());
        QCOMPARE(Popis(), Prazdna);
        QCOMPARE(NakreslenePoradi(), TPoleReseni(4, -1));

        // The task ends after its last solution.
        Akce("menuDalsiReseni")->trigger();
        Akce("menuDalsiReseni")->trigger();
        {
            TOdpovidac Odpovidac;
            Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
            Akce("menuDalsiReseni")->trigger();
            QVERIFY(Odpovidac.PockejNaOdpovedi());
            QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        }
        QVERIFY(Okno->AktualniResitel() == nullptr);
        QCOMPARE(Popis(), Prazdna);
    }

    // Every row and column number of the largest board, with "ve" where Czech
    // says it (ve druhé, ve dvanácté) and "v" elsewhere.
    void predlozkyPatnactiDam()
    {
        QVERIFY(OtevriOkna(15));
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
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
    // Qt may have built an interface for a widget before it gets its role
    // (it does so while an assistive technology listens).
    void nahrazeniRozhrani()
    {
        QFrame Ramecek;
        QAccessibleInterface *Stare = Rozhrani(&Ramecek);
        const QAccessible::Id StareId = QAccessible::uniqueId(Stare);
        QCOMPARE(Stare->role(), QAccessible::Border);
        NastavPristupnouRoli(Ramecek, QAccessible::Graphic);
        QCOMPARE(Rozhrani(&Ramecek)->role(), QAccessible::Graphic);
        // The one cached before is gone, not left beside the new one.
        QVERIFY(QAccessible::accessibleInterface(StareId) == nullptr);
    }

    void nazvyPruhu_data()
    {
        QTest::addColumn<QString>("Prvek");
        QTest::addColumn<QString>("Nazev");
        QTest::addColumn<int>("Role");
        QTest::addRow("panel nástrojů") << QStringLiteral("panelNastroju") << QStringLiteral("Panel nástrojů")
                                        << int(QAccessible::ToolBar);
        QTest::addRow("nabídka") << QStringLiteral("nabidka") << QStringLiteral("Nabídka") << int(QAccessible::MenuBar);
        QTest::addRow("stavový řádek") << QStringLiteral("StatusBar1") << QStringLiteral("Stavový řádek")
                                       << int(QAccessible::StatusBar);
    }

    void nazvyPruhu()
    {
        QFETCH(QString, Prvek);
        QFETCH(QString, Nazev);
        QFETCH(int, Role);
        QVERIFY(OtevriOkna(6));
        auto *Pruh = Okno->findChild<QWidget *>(Prvek);
        QVERIFY(Pruh != nullptr);
        QCOMPARE(Text(Pruh, QAccessible::Name), Nazev);
        QCOMPARE(int(Rozhrani(Pruh)->role()), Role);
    }

    void fokusPoZobrazeni()
    {
        QVERIFY(OtevriOkna(6));
        QTRY_VERIFY(Panel()->hasFocus());
        const QAccessible::State Stav = Rozhrani(Panel())->state();
        QVERIFY(Stav.focusable);
        QVERIFY(Stav.focused);
    }

    // The board is the window's one control that takes the focus: Tab from
    // nowhere, and Tab on it, land on it.
    void tabulator()
    {
        QVERIFY(OtevriOkna(6));
        QTRY_VERIFY(Panel()->hasFocus());
        Panel()->clearFocus();
        QVERIFY(QApplication::focusWidget() == nullptr);
        QTest::keyClick(Okno.get(), Qt::Key_Tab);
        QVERIFY(Panel()->hasFocus());
        QTest::keyClick(Panel(), Qt::Key_Tab);
        QVERIFY(Panel()->hasFocus());
    }

    void fokusPoModalnimOkne_data()
    {
        QTest::addColumn<QString>("Prikaz");
        QTest::addColumn<int>("Zprav");       // message boxes shown
        QTest::addColumn<bool>("JinyPrvek"); // the user put the focus on another control before
        for (const bool Jiny : {false, true}) {
            const char *Kde = Jiny ? "na jiném prvku" : "na šachovnici";
            QTest::addRow("o programu, fokus %s", Kde) << QStringLiteral("menuOProgramu") << 1 << Jiny;
            QTest::addRow("další řešení neexistují, fokus %s", Kde) << QStringLiteral("menuDalsiReseni") << 1 << Jiny;
            QTest::addRow("dialog nastavení, fokus %s", Kde) << QStringLiteral("menuUpravit") << 0 << Jiny;
        }
    }

    // After a modal window over the main window closes, the focus is on the
    // board again, or where the user had put it.
    void fokusPoModalnimOkne()
    {
        QFETCH(QString, Prikaz);
        QFETCH(int, Zprav);
        QFETCH(bool, JinyPrvek);
        QVERIFY(OtevriOkna(4));
        if (Prikaz == QLatin1String("menuDalsiReseni")) {
            // The third press after a new task finds no more of the two solutions.
            Akce("tlacitkoNovaUloha")->trigger();
            Akce("menuDalsiReseni")->trigger();
            Akce("menuDalsiReseni")->trigger();
        }
        QWidget *Ocekavany = Panel();
        if (JinyPrvek) {
            auto *Pole = new QLineEdit;
            Okno->statusBar()->addPermanentWidget(Pole);
            Pole->setFocus();
            Ocekavany = Pole;
        }
        QTRY_VERIFY(Ocekavany->hasFocus());
        {
            TOdpovidac Odpovidac;
            Odpovidac.Kazde(TOdpovidac::Typu<QDialog>(), TOdpovidac::Zavri());
            Akce(Prikaz)->trigger();
            QVERIFY(Odpovidac.PockejNaOdpovedi());
            QCOMPARE(Odpovidac.Zaznamy().size(), Zprav);
        }
        QTRY_VERIFY(QApplication::activeWindow() == Okno.get());
        QTRY_VERIFY(Ocekavany->hasFocus());
        QCOMPARE(Rozhrani(Panel())->state().focused, !JinyPrvek);
    }

    // The focus shows nowhere on the board: it looks the same with and without.
    void zadnyRamecekFokusu()
    {
        QVERIFY(OtevriOkna(6));
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
        QTRY_VERIFY(Panel()->hasFocus());
        const QImage SFokusem = Panel()->grab().toImage();
        Panel()->clearFocus();
        QVERIFY(!Panel()->hasFocus());
        QCOMPARE(Panel()->grab().toImage(), SFokusem);
    }

    void tlacitkaZmenit_data()
    {
        QTest::addColumn<QString>("Tlacitko");
        QTest::addColumn<QString>("Popis");
        QTest::addRow("barva dam") << QStringLiteral("tlacitkoZmenBarvuDam")
                                   << QStringLiteral("Změnit barvu dam, nyní červená");
        QTest::addRow("barva čar") << QStringLiteral("TlacitkoZmenBarvuCar")
                                   << QStringLiteral("Změnit barvu čar, nyní černá");
    }

    // Two buttons with one caption, told apart by what they change, and
    // saying the colour they would change: the swatches take no focus.
    void tlacitkaZmenit()
    {
        QFETCH(QString, Tlacitko);
        QFETCH(QString, Popis);
        Dialog = std::make_unique<TDialogNastaveni>();
        Dialog->SetBarvaDam(VychoziBarvaDam);
        Dialog->SetBarvaCar(VychoziBarvaCar);
        auto *Prvek = Dialog->findChild<QPushButton *>(Tlacitko);
        QVERIFY(Prvek != nullptr);
        QCOMPARE(Prvek->text(), QStringLiteral("Změnit"));
        QCOMPARE(Text(Prvek, QAccessible::Name), QStringLiteral("Změnit"));
        QCOMPARE(Text(Prvek, QAccessible::Description), Popis);
        QCOMPARE(Rozhrani(Prvek)->role(), QAccessible::Button);
        for (const char *Vzorek : {"panelBarvaDam", "panelBarvaCar"})
            QCOMPARE(VDialogu<QFrame>(Vzorek)->focusPolicy(), Qt::NoFocus);
    }

    void vzorkyBarev_data()
    {
        QTest::addColumn<bool>("Dam"); // the queen colour's swatch, else the line colour's
        QTest::addColumn<uint>("Barva");
        QTest::addColumn<QString>("Slovy");
        QTest::addRow("dámy výchozí červená") << true << uint(VychoziBarvaDam) << QStringLiteral("červená");
        QTest::addRow("čáry výchozí černá") << false << uint(VychoziBarvaCar) << QStringLiteral("černá");
        QTest::addRow("dámy černá") << true << 0x000000U << QStringLiteral("černá");
        QTest::addRow("čáry červená") << false << 0x0000FFU << QStringLiteral("červená");
        // The value is 0x00BBGGRR: its low byte is red.
        QTest::addRow("modrá") << true << 0xFF0000U << QStringLiteral("modrá");
        QTest::addRow("tmavě červená") << false << 0x000080U << QStringLiteral("tmavě červená");
        QTest::addRow("tmavě modrá") << true << 0x800000U << QStringLiteral("tmavě modrá");
        QTest::addRow("bílá") << false << 0xFFFFFFU << QStringLiteral("bílá");
        QTest::addRow("bez jména, RGB") << true << 0x563412U << QStringLiteral("#123456");
        QTest::addRow("bez jména, písmena velká") << false << 0x0A0B0CU << QStringLiteral("#0C0B0A");
        QTest::addRow("skoro červená") << true << 0x0000FEU << QStringLiteral("#FE0000");
        // The swatch shows no high byte, and says what it shows.
        QTest::addRow("horní bajt") << false << 0x010000FFU << QStringLiteral("červená");
    }

    void vzorkyBarev()
    {
        QFETCH(bool, Dam);
        QFETCH(uint, Barva);
        QFETCH(QString, Slovy);
        Dialog = std::make_unique<TDialogNastaveni>();
        auto *Vzorek = VDialogu<QFrame>(Dam ? "panelBarvaDam" : "panelBarvaCar");
        auto *Druhy = VDialogu<QFrame>(Dam ? "panelBarvaCar" : "panelBarvaDam");
        // The other swatch keeps a colour of its own.
        Dam ? Dialog->SetBarvaCar(0x00FF00) : Dialog->SetBarvaDam(0x00FF00);
        Dam ? Dialog->SetBarvaDam(Barva) : Dialog->SetBarvaCar(Barva);
        QCOMPARE(Text(Vzorek, QAccessible::Name), Dam ? QStringLiteral("Barva dam") : QStringLiteral("Barva čar"));
        QCOMPARE(Rozhrani(Vzorek)->role(), QAccessible::Graphic);
        QCOMPARE(Text(Vzorek, QAccessible::Description), Slovy);
        QCOMPARE(Text(Druhy, QAccessible::Description), QStringLiteral("jasně zelená"));
        // The button beside each swatch says the same colour.
        auto *Tlacitko = VDialogu<QPushButton>(Dam ? "tlacitkoZmenBarvuDam" : "TlacitkoZmenBarvuCar");
        auto *DruheTlacitko = VDialogu<QPushButton>(Dam ? "TlacitkoZmenBarvuCar" : "tlacitkoZmenBarvuDam");
        QCOMPARE(Text(Tlacitko, QAccessible::Description),
                 (Dam ? QStringLiteral("Změnit barvu dam, nyní ") : QStringLiteral("Změnit barvu čar, nyní ")) + Slovy);
        QVERIFY(Text(DruheTlacitko, QAccessible::Description).endsWith(QStringLiteral(", nyní jasně zelená")));
    }

    // "Určete počet dam:" labels the list of counts: its buddy, the list's
    // name, and the relation from the label's side.
    void popisekSeznamu()
    {
        Dialog = std::make_unique<TDialogNastaveni>();
        auto *Popisek = VDialogu<QLabel>("Label1");
        auto *Seznam = VDialogu<QListWidget>("ListBox1");
        QCOMPARE(Popisek->text(), QStringLiteral("Určete počet dam:"));
        QCOMPARE(Popisek->buddy(), Seznam);
        QCOMPARE(Text(Seznam, QAccessible::Name), Popisek->text());
        QCOMPARE(Rozhrani(Seznam)->role(), QAccessible::List);
        const auto Vztahy = Rozhrani(Popisek)->relations(QAccessible::Labelled);
        QCOMPARE(Vztahy.size(), 1);
        QVERIFY(Vztahy.first().first->object() == Seznam);
    }

    // The notification label that says each change of a description once.
    void hlasatelPopisu_data()
    {
        QTest::addColumn<QString>("Fokus"); // where the focus is when the descriptions are set
        QTest::addColumn<QStringList>("Popisy");
        QTest::addColumn<QStringList>("Ohlasy");
        QTest::addColumn<bool>("NovyObjekt"); // where the bridge is AT-SPI
        const QString A = QStringLiteral("Řešení: v 1. řadě dáma ve 2. sloupci");
        const QString B = QStringLiteral("Prázdná šachovnice 4 × 4");
        QTest::addRow("změna na prvku s fokusem") << "prvek" << QStringList{A} << QStringList{A} << false;
        QTest::addRow("dvě změny, každá jednou") << "prvek" << QStringList{A, B} << QStringList{A, B} << false;
        QTest::addRow("týž popis znovu") << "prvek" << QStringList{A, A} << QStringList{A} << false;
        QTest::addRow("tam a zpět") << "prvek" << QStringList{A, B, A} << QStringList{A, B, A} << false;
        QTest::addRow("fokus na jiném prvku") << "jiny" << QStringList{A, B} << QStringList{} << true;
        QTest::addRow("jiný prvek, týž popis") << "jiny, tyz popis" << QStringList{QString()} << QStringList{} << false;
        // The screen reader reads the control whose focus has just come back:
        // the object it reads stays.
        QTest::addRow("fokus se právě vrátil") << "vraceny" << QStringList{A} << QStringList{} << false;
        QTest::addRow("fokus se vrátil před chvílí") << "vraceny drive" << QStringList{A} << QStringList{A} << false;
    }

    void hlasatelPopisu()
    {
        QFETCH(QString, Fokus);
        QFETCH(QStringList, Popisy);
        QFETCH(QStringList, Ohlasy);
        QFETCH(bool, NovyObjekt);
        TOknoSHlasatelem P;
        NastavPristupnouRoli(*P.Prvek, QAccessible::Graphic);
        P.Okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&P.Okno));
        P.Prvek->setFocus();
        PockejNaKonecNavratu(*P.Prvek);
        if (Fokus != QLatin1String("prvek"))
            P.Jiny->setFocus();
        if (Fokus.startsWith(QLatin1String("vraceny")))
            P.Prvek->setFocus();
        if (Fokus == QLatin1String("vraceny drive"))
            PockejNaKonecNavratu(*P.Prvek);
        QCOMPARE(P.Prvek->hasFocus(), !Fokus.startsWith(QLatin1String("jiny")));
        const QAccessible::Id Puvodni = QAccessible::uniqueId(Rozhrani(P.Prvek));
        for (const QString &Popis : Popisy)
            P.Hlasatel->NastavPopis(Popis);
        QCOMPARE(P.Zaznam.Ohlasy, ZNotifikace(Ohlasy));
        QCOMPARE(P.Prvek->accessibleDescription(), Popisy.last());
        // A new object, or the same, as the table says; either way with the
        // control's role and new description, and none left behind.
        QAccessibleInterface *Nyni = Rozhrani(P.Prvek);
        const bool Novy = QAccessible::uniqueId(Nyni) != Puvodni;
        QCOMPARE(Novy, NovyObjekt && THlasatelPopisu::NovyObjektBezFokusu);
        QVERIFY(Novy == (QAccessible::accessibleInterface(Puvodni) == nullptr));
        QCOMPARE(Nyni->role(), QAccessible::Graphic);
        QCOMPARE(Nyni->text(QAccessible::Description), Popisy.last());
    }

    // The label is heard, not seen, and no stop for the Tab key.
    void oznameniNeniVidet()
    {
        TOknoSHlasatelem P;
        P.Okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&P.Okno));
        const QLabel &Oznameni = P.Hlasatel->Oznameni();
        QCOMPARE(Oznameni.parentWidget(), &P.Okno);
        auto *Label = P.Okno.findChild<QLabel *>(QStringLiteral("oznameniPopisu"));
        QVERIFY(Label == &Oznameni);
        QCOMPARE(Rozhrani(Label)->role(), QAccessible::Notification);
        QVERIFY(!Oznameni.isVisible());
        P.Prvek->setFocus();
        PockejNaKonecNavratu(*P.Prvek);
        P.Hlasatel->NastavPopis(QStringLiteral("Řešení"));
        QCOMPARE(Oznameni.isVisible(), !THlasatelPopisu::MostPredavaPopis);
        QVERIFY(Oznameni.geometry().isEmpty());
        QCOMPARE(Oznameni.focusPolicy(), Qt::NoFocus);
        QSet<QWidget *> Zastavky;
        for (int I = 0; I < 4; ++I) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Zastavky.insert(QApplication::focusWidget());
        }
        QCOMPARE(Zastavky, QSet<QWidget *>({P.Prvek, P.Jiny}));
    }

    void oznameniSachovnice_data()
    {
        QTest::addColumn<QStringList>("Prikazy");
        QTest::addColumn<int>("Zprav"); // message boxes, answered with Enter
        QTest::addColumn<QStringList>("Ohlasy");
        const QString Prvni = QStringLiteral("Řešení: v 1. řadě dáma ve 2. sloupci, ve 2. řadě dáma ve 4. sloupci, "
                                             "ve 3. řadě dáma v 1. sloupci, ve 4. řadě dáma ve 3. sloupci");
        const QString Druhe = QStringLiteral("Řešení: v 1. řadě dáma ve 3. sloupci, ve 2. řadě dáma v 1. sloupci, "
                                             "ve 3. řadě dáma ve 4. sloupci, ve 4. řadě dáma ve 2. sloupci");
        const QString Prazdna = QStringLiteral("Prázdná šachovnice 4 × 4");
        // The tool buttons leave the focus on the board.
        QTest::addRow("nová úloha, prázdná zůstává") << QStringList{"tlacitkoNovaUloha"} << 0 << QStringList{};
        QTest::addRow("dvě řešení tlačítkem")
            << QStringList{"tlacitkoNovaUloha", "tlacitkoDalsiReseni", "tlacitkoDalsiReseni"} << 0
            << QStringList{Prvni, Druhe};
        QTest::addRow("nová úloha přes řešení")
            << QStringList{"tlacitkoNovaUloha", "tlacitkoDalsiReseni", "tlacitkoNovaUloha"} << 0
            << QStringList{Prvni, Prazdna};
        // The board's focus comes back from the message box: it is read then.
        QTest::addRow("po zprávě, že další nejsou")
            << QStringList{"tlacitkoNovaUloha", "tlacitkoDalsiReseni", "tlacitkoDalsiReseni", "tlacitkoDalsiReseni"}
            << 1 << QStringList{Prvni, Druhe};
        QTest::addRow("obnovit výchozí nastavení")
            << QStringList{"tlacitkoNovaUloha", "tlacitkoDalsiReseni", "menuObnovitVychozi"} << 0
            << QStringList{Prvni, QStringLiteral("Prázdná šachovnice 6 × 6")};
    }

    // Each change of the focused board is said once, whichever command made it.
    void oznameniSachovnice()
    {
        QFETCH(QStringList, Prikazy);
        QFETCH(int, Zprav);
        QFETCH(QStringList, Ohlasy);
        QVERIFY(OtevriOkna(4));
        QTRY_VERIFY(Panel()->hasFocus());
        PockejNaKonecNavratu(*Panel());
        TZaznamOznameni Zaznam(Okno->findChild<QLabel *>(QStringLiteral("oznameniPopisu")));
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        for (const QString &Prikaz : Prikazy) {
            Akce(Prikaz)->trigger();
            QVERIFY(Odpovidac.PockejNaOdpovedi());
        }
        QTRY_VERIFY(Panel()->hasFocus());
        PockejNaKonecNavratu(*Panel());
        QCOMPARE(Odpovidac.Zaznamy().size(), Zprav);
        QCOMPARE(Zaznam.Ohlasy, ZNotifikace(Ohlasy));
    }

    // After the settings dialog closes with OK the focus comes back to the
    // board with its new description, which the screen reader reads then.
    void oznameniPoNastaveni()
    {
        QVERIFY(OtevriOkna(4));
        QTRY_VERIFY(Panel()->hasFocus());
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
        PockejNaKonecNavratu(*Panel());
        TZaznamOznameni Zaznam(Okno->findChild<QLabel *>(QStringLiteral("oznameniPopisu")));
        TOdpovidac Odpovidac;
        Odpovidac.Krok(TOdpovidac::Typu<TDialogNastaveni>(), [](QWidget *D) {
            auto *OK = D->findChild<QPushButton *>(QStringLiteral("tlacitkoOK"));
            OK->setFocus();
            QTest::keyClick(OK, Qt::Key_Return);
        });
        Akce("menuUpravit")->trigger();
        QVERIFY(Odpovidac.PockejNaOdpovedi());
        QTRY_VERIFY(Panel()->hasFocus());
        PockejNaKonecNavratu(*Panel());
        QCOMPARE(Popis(), QStringLiteral("Prázdná šachovnice 4 × 4"));
        QCOMPARE(Zaznam.Ohlasy, QStringList());
    }

    // Every stop of the Tab key in the dialog has a name, and no page stack
    // stands between the tabs and the pages for a screen reader to name.
    void zastavkyDialogu()
    {
        Dialog = std::make_unique<TDialogNastaveni>();
        Dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(Dialog.get()));
        for (const int Strana : {0, 1}) {
            VDialogu<QTabWidget>("obsah")->setCurrentIndex(Strana);
            VDialogu<QTabWidget>("obsah")->tabBar()->setFocus();
            QStringList Nazvy;
            for (int I = 0; I < 8; ++I) {
                QWidget *Fokus = QApplication::focusWidget();
                QVERIFY(Fokus != nullptr);
                Nazvy << Text(Fokus, QAccessible::Name);
                QTest::keyClick(Fokus, Qt::Key_Tab);
            }
            QVERIFY2(!Nazvy.contains(QString()), qPrintable(Nazvy.join(QLatin1Char('|'))));
        }
        auto *Strany = VDialogu<QTabWidget>("obsah")->findChild<QStackedWidget *>();
        QVERIFY(Strany != nullptr);
        QCOMPARE(Rozhrani(Strany)->role(), QAccessible::Client);
        for (QWidget *Prvek : Dialog->findChildren<QWidget *>())
            QVERIFY2(Rozhrani(Prvek)->role() != QAccessible::LayeredPane, qPrintable(Prvek->objectName()));
        Dialog->hide();
    }
};

QTEST_MAIN(TestPristupnost)
#include "test_pristupnost.moc"
