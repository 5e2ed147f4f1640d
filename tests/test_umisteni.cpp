// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/umisteni.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <optional>

namespace {

struct TZmenaObrazovky {
    const char *Nazev;
    QRect Geometrie;
    QRect Dostupna;
};

QScreen &Obrazovka()
{
    return *QGuiApplication::primaryScreen();
}

// The screen of the offscreen platform is resized as a window system
// reports it: QScreen's signals come as they do for a real one.
void ZmenObrazovku(const QRect &Geometrie, const QRect &Dostupna)
{
    QWindowSystemInterface::handleScreenGeometryChange(&Obrazovka(), Geometrie, Dostupna);
    QWindowSystemInterface::flushWindowSystemEvents();
}

bool CelyNaPlose(const QWidget &Okno)
{
    return Obrazovka().availableGeometry().contains(Okno.frameGeometry());
}

} // namespace

// Placing a window at its designed position, kept on the available area;
// holding every window there when shown and when the screen changes.
class TestUmisteni final : public QObject
{
    Q_OBJECT

    QRect FPuvodniGeometrie;
    QRect FPuvodniDostupna;

private slots:
    void initTestCase()
    {
        FPuvodniGeometrie = Obrazovka().geometry();
        FPuvodniDostupna = Obrazovka().availableGeometry();
        QVERIFY(FPuvodniDostupna.width() >= 640 && FPuvodniDostupna.height() >= 480);
    }

    void cleanup()
    {
        ZmenObrazovku(FPuvodniGeometrie, FPuvodniDostupna);
        QCOMPARE(Obrazovka().availableGeometry(), FPuvodniDostupna);
    }

    void poloha_data()
    {
        // Relative to the available area's bottom-right corner where negative.
        QTest::addColumn<QPoint>("Navrzena");
        QTest::addColumn<QPoint>("Ocekavana");
        QTest::addColumn<bool>("OdPraveho");
        QTest::addRow("vejde se") << QPoint(30, 40) << QPoint(30, 40) << false;
        QTest::addRow("vlevo nahoře") << QPoint(0, 0) << QPoint(0, 0) << false;
        QTest::addRow("za levým a horním okrajem") << QPoint(-50, -20) << QPoint(0, 0) << false;
        // A hidden window has no frame yet: 8 pixels aside and below, 32 above are allowed for.
        QTest::addRow("za pravým okrajem") << QPoint(5000, 40) << QPoint(-(441 + 16), 40) << true;
        QTest::addRow("za dolním okrajem") << QPoint(30, 5000) << QPoint(30, -(206 + 40)) << true;
    }

    void poloha()
    {
        QFETCH(QPoint, Navrzena);
        QFETCH(QPoint, Ocekavana);
        QFETCH(bool, OdPraveho);
        const QRect Dostupna = Obrazovka().availableGeometry();
        QWidget Okno;
        Okno.resize(441, 206);
        UmistiNaObrazovku(Okno, Dostupna.topLeft() + Navrzena);
        QPoint Cil = Dostupna.topLeft() + Ocekavana;
        if (OdPraveho) {
            if (Ocekavana.x() < 0)
                Cil.setX(Dostupna.right() + 1 + Ocekavana.x());
            if (Ocekavana.y() < 0)
                Cil.setY(Dostupna.bottom() + 1 + Ocekavana.y());
        }
        QCOMPARE(Okno.pos(), Cil);
    }

    void plocha_data()
    {
        QTest::addColumn<QPoint>("Navrzena");
        QTest::addColumn<QSize>("Vnejsi");
        QTest::addColumn<QRect>("Dostupna");
        QTest::addColumn<QPoint>("Ocekavana");
        const QRect Posunuta(100, 50, 800, 600);
        QTest::addRow("uvnitř") << QPoint(200, 100) << QSize(300, 200) << Posunuta << QPoint(200, 100);
        QTest::addRow("přesně po okraje") << QPoint(600, 450) << QSize(300, 200) << Posunuta << QPoint(600, 450);
        QTest::addRow("vlevo nad") << QPoint(0, 0) << QSize(300, 200) << Posunuta << QPoint(100, 50);
        QTest::addRow("vpravo pod") << QPoint(880, 640) << QSize(300, 200) << Posunuta << QPoint(600, 450);
        QTest::addRow("širší než plocha") << QPoint(300, 100) << QSize(1000, 200) << Posunuta << QPoint(100, 100);
        QTest::addRow("vyšší než plocha") << QPoint(300, 600) << QSize(300, 900) << Posunuta << QPoint(300, 50);
    }

    void plocha()
    {
        QFETCH(QPoint, Navrzena);
        QFETCH(QSize, Vnejsi);
        QFETCH(QRect, Dostupna);
        QFETCH(QPoint, Ocekavana);
        QCOMPARE(PolohaNaPlose(Navrzena, Vnejsi, Dostupna), Ocekavana);
    }

    void naSirce_data()
    {
        // Controls of a 441 pixel dialog: two buttons side by side at its
        // bottom right, one alone above them, one in a row of its own.
        QTest::addColumn<int>("Sirka");
        QTest::addColumn<QList<int>>("Polohy");
        QTest::addRow("navržená") << 441 << QList<int>{238, 329, 245, 24};
        QTest::addRow("vejdou se s okrajem") << 412 << QList<int>{238, 329, 245, 24};
        QTest::addRow("tlačítka posunutá") << 382 << QList<int>{208, 299, 245, 24};
        QTest::addRow("i to nad nimi") << 320 << QList<int>{146, 237, 231, 24};
        QTest::addRow("nejužší") << 182 << QList<int>{8, 99, 93, 24};
    }

    // Where the container is narrower, controls keep their places while they
    // fit, else move left with its right edge, each row as one.
    void naSirce()
    {
        QFETCH(int, Sirka);
        QFETCH(QList<int>, Polohy);
        const QList<QRect> Navrzene = {QRect(238, 154, 75, 25), QRect(329, 154, 75, 25), QRect(245, 78, 81, 27),
                                       QRect(24, 30, 125, 21)};
        QCOMPARE(PolohyNaSirce(Navrzene, Sirka), Polohy);
        QCOMPARE(NejmensiSirka(Navrzene), 182);
    }

    // A fixed window that may be narrower is as narrow as a narrow screen
    // needs, still of fixed size, its controls laid out; on a wide screen
    // as designed.
    void uzsi()
    {
        const TOknaNaObrazovce Drzeni;
        QDialog Okno;
        Okno.setFixedSize(441, 206);
        auto *Tlacitko = new QWidget(&Okno);
        Tlacitko->setGeometry(329, 154, 75, 25);
        auto *Plny = new QWidget(&Okno);
        Plny->setGeometry(0, 0, 441, 206);
        const auto *Rozlozeni = new TRozlozeniNaSirku(Okno, {Plny});
        QCOMPARE(Rozlozeni->NejmensiSirka(), 91);
        DovolUzsi(Okno, 300);
        Okno.move(Obrazovka().availableGeometry().topLeft() + QPoint(40, 40));
        Okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Okno));
        QCOMPARE(Okno.size(), QSize(441, 206));
        QCOMPARE(Tlacitko->pos(), QPoint(329, 154));

        for (const int Sirka : {390, 200}) {
            ZmenObrazovku(QRect(0, 0, Sirka, 844), QRect(0, 0, Sirka, 844));
            const int Ramy = Okno.frameGeometry().width() - Okno.width();
            const int Cekana = std::max(300, Sirka - Ramy);
            QTRY_COMPARE(Okno.width(), Cekana);
            QCOMPARE(Okno.minimumSize(), Okno.maximumSize());
            QCOMPARE(Plny->width(), Cekana);
            QCOMPARE(Tlacitko->geometry().right(), Cekana - 1 - 8);
            if (Cekana + Ramy <= Sirka)
                QVERIFY(CelyNaPlose(Okno));
        }
        ZmenObrazovku(FPuvodniGeometrie, FPuvodniDostupna);
        QTRY_COMPARE(Okno.size(), QSize(441, 206));
        QCOMPARE(Tlacitko->pos(), QPoint(329, 154));
        QCOMPARE(Plny->width(), 441);
    }

    // A dialog moved off the screen (Qt then places it no more) appears on it.
    void pri_zobrazeni()
    {
        const TOknaNaObrazovce Drzeni;
        for (const QPoint Mimo : {QPoint(5000, 4000), QPoint(-700, -300), QPoint(300, 590)}) {
            QDialog Okno;
            Okno.setFixedSize(441, 206);
            Okno.move(Mimo);
            Okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&Okno));
            QVERIFY2(CelyNaPlose(Okno), qPrintable(QStringLiteral("from (%1, %2) to (%3, %4)")
                                                        .arg(Mimo.x())
                                                        .arg(Mimo.y())
                                                        .arg(Okno.frameGeometry().x())
                                                        .arg(Okno.frameGeometry().y())));
        }
    }

    // A dialog never moved is placed by Qt itself, in the middle of the screen
    // or over its parent, just where it would be without the holding.
    void qt_umisti_dialog()
    {
        QWidget Rodic;
        Rodic.setGeometry(QRect(Obrazovka().availableGeometry().topLeft() + QPoint(40, 50), QSize(500, 400)));
        Rodic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Rodic));
        for (QWidget *Nad : {static_cast<QWidget *>(nullptr), &Rodic}) {
            const auto Zobrazeny = [Nad](bool Drzet) {
                std::optional<TOknaNaObrazovce> Drzeni;
                if (Drzet)
                    Drzeni.emplace();
                QDialog Okno(Nad);
                Okno.setFixedSize(266, 112);
                Okno.show();
                [&Okno] { QVERIFY(QTest::qWaitForWindowExposed(&Okno)); }();
                return Okno.frameGeometry();
            };
            const QRect BezDrzeni = Zobrazeny(false);
            QCOMPARE(Zobrazeny(true), BezDrzeni);
            QVERIFY(BezDrzeni.topLeft() != Obrazovka().availableGeometry().topLeft());
        }
    }

    // Larger than the screen: shrunk where it may be, else its top-left kept on it.
    void vetsi_nez_plocha()
    {
        const TOknaNaObrazovce Drzeni;
        const QRect Dostupna = Obrazovka().availableGeometry();
        QWidget Pruzne;
        Pruzne.setMinimumSize(200, 100);
        Pruzne.resize(3000, 2000);
        Pruzne.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Pruzne));
        QVERIFY(CelyNaPlose(Pruzne));

        QWidget Pevne;
        Pevne.setFixedSize(3000, 300);
        Pevne.move(Dostupna.topLeft() + QPoint(50, 60));
        Pevne.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Pevne));
        QCOMPARE(Pevne.frameGeometry().topLeft(), QPoint(Dostupna.left(), Dostupna.top() + 60));
    }

    void zmena_obrazovky_data()
    {
        QTest::addColumn<QRect>("Geometrie");
        QTest::addColumn<QRect>("Dostupna");
        for (const TZmenaObrazovky &Zmena : {
                 TZmenaObrazovky{"menší", QRect(0, 0, 640, 480), QRect(0, 0, 640, 480)},
                 TZmenaObrazovky{"otočená na výšku", QRect(0, 0, 480, 640), QRect(0, 0, 480, 640)},
                 TZmenaObrazovky{"panel nahoře", QRect(0, 0, 640, 480), QRect(0, 40, 640, 440)},
             })
            QTest::addRow("%s", Zmena.Nazev) << Zmena.Geometrie << Zmena.Dostupna;
    }

    // Windows open in the bottom-right corner of the screen are moved back
    // onto it when it shrinks or turns; a modal dialog and a box above it alike.
    void zmena_obrazovky()
    {
        QFETCH(QRect, Geometrie);
        QFETCH(QRect, Dostupna);
        const TOknaNaObrazovce Drzeni;
        const QRect Puvodni = Obrazovka().availableGeometry();
        QDialog Dialog;
        Dialog.setFixedSize(441, 206);
        Dialog.setWindowModality(Qt::ApplicationModal);
        QDialog Box(&Dialog);
        Box.setFixedSize(300, 120);
        for (QDialog *Okno : {&Dialog, &Box}) {
            Okno->move(Puvodni.bottomRight() - QPoint(Okno->width() + 20, Okno->height() + 40));
            Okno->show();
            QVERIFY(QTest::qWaitForWindowExposed(Okno));
            QVERIFY(CelyNaPlose(*Okno));
        }
        ZmenObrazovku(Geometrie, Dostupna);
        QCOMPARE(Obrazovka().availableGeometry(), Dostupna);
        QTRY_VERIFY(CelyNaPlose(Dialog));
        QTRY_VERIFY(CelyNaPlose(Box));
    }

    // Menus and lists place themselves.
    void nabidka_ponechana()
    {
        const TOknaNaObrazovce Drzeni;
        QWidget Nabidka(nullptr, Qt::Popup);
        Nabidka.resize(100, 100);
        Nabidka.move(5000, 5000);
        Nabidka.show();
        QVERIFY(!Obrazovka().geometry().intersects(Nabidka.frameGeometry()));
    }
};

QTEST_MAIN(TestUmisteni)
#include "test_umisteni.moc"
