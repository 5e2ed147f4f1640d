// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "dialognastaveniu.h"
#include "nastaveni.h"
#include "odpovidac.h"
#include "platforma/modalni.h"
#include "platforma/vlakno.h"
#include "platforma/vyberbarvy.h"
#include "platforma/zprava.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <atomic>

namespace {

constexpr int Nic = -100; // no result has come yet

// A worker whose termination handler shows a result box, as the count does.
class TPracovnik final : public TVlakno
{
public:
    TPracovnik()
    {
        NastavOnTerminate([](const THotovo &Hotovo) {
            ZobrazZpravu(QStringLiteral("Hotovo"), QStringLiteral("konec"), TTypZpravy::Informace, TTlacitko::OK,
                         TTlacitko::OK, [Hotovo](int) { Hotovo(); });
        });
        start();
    }

    std::atomic<bool> Dobehl{false};

private:
    void Execute() override { Dobehl = true; }
};

// Activates a box the moment its window is made, before anything in it is
// visible, as Qt 6.8's platform for WebAssembly does.
class TAktivaceHned final : public QObject
{
protected:
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override
    {
        auto *Okno = qobject_cast<QMessageBox *>(Objekt);
        if (Okno != nullptr && Udalost->type() == QEvent::WinIdChange && Okno->windowHandle() != nullptr) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
            QWindowSystemInterface::handleFocusWindowChanged<QWindowSystemInterface::SynchronousDelivery>(
                Okno->windowHandle());
#else
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
                Okno->windowHandle());
#endif
        }
        return false;
    }
};

QPushButton *Tlacitko(QWidget *Okno, const char *Jmeno)
{
    return Okno->findChild<QPushButton *>(QString::fromLatin1(Jmeno));
}

} // namespace

// Modal windows as the program shows them, without loops of their own: the
// results of every way of answering, windows over windows, and a worker held
// until its box closes.
class TestModalni final : public QObject
{
    Q_OBJECT

private slots:
    void vysledkyZpravy_data()
    {
        QTest::addColumn<int>("Tlacitka");
        QTest::addColumn<int>("Odpoved"); // a key, or 0 for closing the box
        QTest::addColumn<int>("Vysledek");
        const int AnoNe = int(TTlacitka(TTlacitko::Ano | TTlacitko::Ne));
        const int Ok = int(TTlacitka(TTlacitko::OK));
        QTest::addRow("ano/ne, Enter") << AnoNe << int(Qt::Key_Return) << int(mrYes);
        QTest::addRow("ano/ne, Tab a Enter") << AnoNe << int(Qt::Key_Tab) << int(mrNo);
        QTest::addRow("ano/ne, Escape") << AnoNe << int(Qt::Key_Escape) << int(mrCancel);
        QTest::addRow("ano/ne, zavření") << AnoNe << 0 << int(mrCancel);
        QTest::addRow("OK, Enter") << Ok << int(Qt::Key_Return) << int(mrOK);
        QTest::addRow("OK, zavření") << Ok << 0 << int(mrCancel);
    }

    void vysledkyZpravy()
    {
        QFETCH(int, Tlacitka);
        QFETCH(int, Odpoved);
        QFETCH(int, Vysledek);
        TOdpovidac Odpovidac;
        Odpovidac.Krok(TOdpovidac::JeZprava, [Odpoved](QWidget *Okno) {
            if (Odpoved == 0) {
                Okno->close();
            } else if (Odpoved == Qt::Key_Tab) {
                QTest::keyClick(Okno, Qt::Key_Tab);
                QTest::keyClick(Okno->focusWidget(), Qt::Key_Return);
            } else {
                QTest::keyClick(Okno, Qt::Key(Odpoved));
            }
        });
        int Skutecny = Nic;
        const TTlacitka Sada = TTlacitka::fromInt(Tlacitka);
        const TTlacitko Vychozi = Sada.testFlag(TTlacitko::OK) ? TTlacitko::OK : TTlacitko::Ano;
        ZobrazZpravu(QStringLiteral("Titulek"), QStringLiteral("text"), TTypZpravy::Dotaz, Sada, Vychozi,
                     [&Skutecny](int V) { Skutecny = V; });
        // No loop of its own: the call is back while the box is open and modal.
        QCOMPARE(Skutecny, Nic);
        QVERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr);
        QVERIFY(Odpovidac.PockejNaOdpovedi());
        QCOMPARE(Skutecny, Vysledek);
        // Gone once answered.
        QTRY_VERIFY(std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                                 [](QWidget *W) { return qobject_cast<QMessageBox *>(W) != nullptr; }));
    }

    // A window activated as soon as it is made, before its buttons show:
    // the default button still has the keyboard, and Enter answers it.
    void vychoziPriAktivaciPredZobrazenim()
    {
        TAktivaceHned Aktivace;
        qApp->installEventFilter(&Aktivace);
        int Skutecny = Nic;
        ZobrazZpravu(QStringLiteral("Dotaz"), QStringLiteral("text"), TTypZpravy::Dotaz,
                     TTlacitko::Ano | TTlacitko::Ne, TTlacitko::Ano, [&Skutecny](int V) { Skutecny = V; });
        qApp->removeEventFilter(&Aktivace);
        auto *Okno = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(Okno != nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), Okno);
        QCOMPARE(QApplication::focusWidget(), Okno->button(QMessageBox::Yes));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Skutecny, int(mrYes));
    }

    // The picker from inside the open dialog, both without a loop of their
    // own; the dialog's results: OK, Storno, the frame.
    void vyberZDialogu_data()
    {
        QTest::addColumn<QString>("Konec");
        QTest::addColumn<int>("Vysledek");
        QTest::addRow("OK") << QStringLiteral("tlacitkoOK") << int(mrOK);
        QTest::addRow("Storno") << QStringLiteral("tlacitkoStorno") << int(mrCancel);
        QTest::addRow("rámem") << QString() << int(mrCancel);
    }

    void vyberZDialogu()
    {
        QFETCH(QString, Konec);
        QFETCH(int, Vysledek);
        BarvaDam = 0x0000FF;
        TDialogNastaveni Dialog;
        Dialog.SetBarvaDam(BarvaDam);
        const Qt::WindowModality Predtim = Dialog.windowModality();
        int Skutecny = Nic;
        ZobrazModalne(Dialog, [&Skutecny](int V) { Skutecny = V; });
        QVERIFY(Dialog.isVisible());
        QCOMPARE(Dialog.windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), &Dialog);

        Dialog.tlacitkoZmenBarvuDamClick();
        auto *Vyber = Dialog.findChild<TVyberBarvy *>();
        QVERIFY(Vyber != nullptr);
        // Back from the click with the picker open over the dialog, which waits.
        QVERIFY(Vyber->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), Vyber);
        QCOMPARE(Skutecny, Nic);
        Vyber->setCurrentColor(QColor(0, 128, 0));
        Vyber->accept();
        QCOMPARE(Dialog.GetBarvaDam(), 0x008000U);
        QVERIFY(!Vyber->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &Dialog);

        // A cancelled picking changes nothing.
        Dialog.tlacitkoZmenBarvuDamClick();
        QVERIFY(Vyber->isVisible());
        Vyber->setCurrentColor(QColor(0, 0, 255));
        Vyber->reject();
        QCOMPARE(Dialog.GetBarvaDam(), 0x008000U);

        if (Konec.isEmpty())
            Dialog.close();
        else
            Tlacitko(&Dialog, Konec.toLatin1().constData())->click();
        QCOMPARE(Skutecny, Vysledek);
        QVERIFY(!Dialog.isVisible());
        // As it was before, however it is shown next.
        QCOMPARE(Dialog.windowModality(), Predtim);
        QCOMPARE(Vyber->windowModality(), Qt::NonModal);
    }

    // Two boxes side by side, the later one over the earlier: the later is
    // on top, and once it is closed the keyboard goes to the earlier one.
    void boxNadBoxem()
    {
        int Prvni = Nic;
        int Druhy = Nic;
        ZobrazZpravu(QStringLiteral("První"), QStringLiteral("1"), TTypZpravy::Dotaz, TTlacitko::Ano | TTlacitko::Ne,
                     TTlacitko::Ano, [&Prvni](int V) { Prvni = V; });
        auto *PrvniOkno = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(PrvniOkno != nullptr);
        ZobrazZpravu(QStringLiteral("Druhý"), QStringLiteral("2"), TTypZpravy::Informace, TTlacitko::OK, TTlacitko::OK,
                     [&Druhy](int V) { Druhy = V; });
        auto *DruheOkno = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(DruheOkno != nullptr && DruheOkno != PrvniOkno);
        QVERIFY(QApplication::activeWindow() == DruheOkno || QTest::qWaitForWindowActive(DruheOkno));
        QTest::keyClick(DruheOkno, Qt::Key_Return);
        QCOMPARE(Druhy, int(mrOK));
        QCOMPARE(Prvni, Nic);
        QCOMPARE(QApplication::activeModalWidget(), PrvniOkno);
        QTRY_COMPARE(QApplication::activeWindow(), PrvniOkno);
        QTest::keyClick(QApplication::activeWindow(), Qt::Key_Escape);
        QCOMPARE(Prvni, int(mrCancel));
    }

    // The worker's termination handler shows its box without a loop: the
    // worker stays blocked until the box is answered, then ends.
    void pracovnikCekaNaBox()
    {
        const int Zivych = TVlakno::PocetZivych();
        auto *Pracovnik = new TPracovnik; // deletes itself once finished
        const QPointer<QObject> Hlidac(Pracovnik);
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr);
        QVERIFY(Pracovnik->Dobehl);
        // Held in the termination call while the box is open: it does not
        // end however long it is given.
        QVERIFY(!Pracovnik->wait(QDeadlineTimer(100)));
        QVERIFY(Pracovnik->isRunning());
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
        QTRY_VERIFY(Hlidac.isNull());
        QCOMPARE(TVlakno::PocetZivych(), Zivych);
    }
};

QTEST_MAIN(TestModalni)
#include "test_modalni.moc"
