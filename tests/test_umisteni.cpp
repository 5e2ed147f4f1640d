// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/umisteni.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Placing a window at its designed position, kept on the available area.
class TestUmisteni final : public QObject
{
    Q_OBJECT

private slots:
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
        const QRect Dostupna = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(Dostupna.width() > 600 && Dostupna.height() > 400);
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
};

QTEST_MAIN(TestUmisteni)
#include "test_umisteni.moc"
