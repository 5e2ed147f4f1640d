// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "okno.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

// Pixel checks of the painted board. Offscreen at 96 DPI one logical pixel is
// one device pixel.
class TestKresleni final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TOknoProgramu> Okno;
    QWidget *Panel = nullptr;

    QImage Snimek() const { return Panel->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    static bool JeCerna(QRgb Bod) { return (Bod & 0xFFFFFFU) == 0; }
    static bool JeCervena(QRgb Bod) { return (Bod & 0xFFFFFFU) == 0xFF0000U; }

    void Spust(const char *Jmeno) const { Okno->findChild<QAction *>(QString::fromLatin1(Jmeno))->trigger(); }

    // Bounding box of the red pixels within one horizontal band.
    static QRect CerveneVPasu(const QImage &Obraz, int Od, int Do)
    {
        QRect Obal;
        for (int Y = Od; Y < Do; ++Y)
            for (int X = 0; X < Obraz.width(); ++X)
                if (JeCervena(Obraz.pixel(X, Y)))
                    Obal |= QRect(X, Y, 1, 1);
        return Obal;
    }

    // The queen's ellipse for the box (X1, Y1)-(X2, Y2), right and bottom edge
    // excluded: the pen of width 3 is centred on that outline, one pixel
    // beyond it on every side.
    static void OverElipsu(const QRect &Obal, int X1, int Y1, int X2, int Y2)
    {
        QCOMPARE(Obal, QRect(QPoint(X1 - 1, Y1 - 1), QPoint(X2, Y2)));
    }

    static int PocetCervenych(const QImage &Obraz)
    {
        int Pocet = 0;
        for (int Y = 0; Y < Obraz.height(); ++Y)
            for (int X = 0; X < Obraz.width(); ++X)
                Pocet += JeCervena(Obraz.pixel(X, Y)) ? 1 : 0;
        return Pocet;
    }

    // Every pixel inside the panel's one-pixel bevel is black exactly on the
    // grid lines; the top line runs along the whole top edge.
    static void OverMrizku(const QImage &Obraz, const QList<int> &Svisle, const QList<int> &Vodorovne)
    {
        for (int X = 0; X < Obraz.width(); ++X)
            QVERIFY2(JeCerna(Obraz.pixel(X, 0)), qPrintable(QStringLiteral("top line x=%1").arg(X)));
        for (int Y = 1; Y < Obraz.height() - 1; ++Y)
            for (int X = 1; X < Obraz.width() - 1; ++X) {
                const bool NaCare = Svisle.contains(X) || Vodorovne.contains(Y);
                if (JeCerna(Obraz.pixel(X, Y)) != NaCare)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) black: %3").arg(X).arg(Y).arg(!NaCare)));
            }
    }

private slots:
    void init()
    {
        ObnovVychozi();
        Okno = std::make_unique<TOknoProgramu>();
        Okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(Okno.get()));
        Panel = Okno->findChild<QWidget *>(QStringLiteral("kresliciPanel"));
        QCOMPARE(Panel->size(), QSize(331, 219));
        QCOMPARE(Panel->devicePixelRatioF(), 1.0);
    }

    void cleanup() { Okno.reset(); }

    void prazdnaMrizka()
    {
        const QImage Obraz = Snimek();
        QCOMPARE(Obraz.size(), QSize(331, 219));
        OverMrizku(Obraz, {55, 110, 165, 220, 275}, {36, 72, 108, 144, 180});
        QCOMPARE(PocetCervenych(Obraz), 0);
    }

    void prvniReseniSestiDam()
    {
        Spust("tlacitkoNovaUloha");
        Spust("tlacitkoDalsiReseni");
        const QImage Obraz = Snimek();
        // Entry k of (1, 3, 5, 0, 2, 4) is drawn in band k from the top, in the
        // cell its row selects from the left.
        const TPoleReseni Reseni = {1, 3, 5, 0, 2, 4};
        for (int K = 0; K < 6; ++K) {
            const int X1 = 55 * Reseni[size_t(K)] + 5;
            const int Y1 = 36 * K + 5;
            const int X2 = X1 + 55 - 10;
            const int Y2 = Y1 + 36 - 10;
            OverElipsu(CerveneVPasu(Obraz, 36 * K, K == 5 ? 219 : 36 * (K + 1)), X1, Y1, X2, Y2);
            // Filled solid white inside.
            QCOMPARE(Obraz.pixel((X1 + X2) / 2, (Y1 + Y2) / 2) & 0xFFFFFFU, 0xFFFFFFU);
        }
        // The figures the layout is designed around: first and last ellipse.
        OverElipsu(CerveneVPasu(Obraz, 0, 36), 60, 5, 105, 31);
        OverElipsu(CerveneVPasu(Obraz, 180, 219), 225, 185, 270, 211);
    }

    void prazdneReseniNeniVidet()
    {
        Spust("tlacitkoNovaUloha");
        Spust("tlacitkoDalsiReseni");
        Spust("tlacitkoNovaUloha"); // still showing, but the placement is all -1
        QVERIFY(Okno->ZobrazujeReseni());
        const QImage Obraz = Snimek();
        QCOMPARE(PocetCervenych(Obraz), 0);
        OverMrizku(Obraz, {55, 110, 165, 220, 275}, {36, 72, 108, 144, 180});
    }

    void zmenaVelikostiPrekresliVse()
    {
        Spust("tlacitkoNovaUloha");
        Spust("tlacitkoDalsiReseni");
        Okno->resize(Okno->width() + 69, Okno->height() + 81);
        QTRY_COMPARE(Panel->size(), QSize(400, 300));
        const QImage Obraz = Snimek();
        // 400 div 6 = 66, 300 div 6 = 50; the old lines are gone.
        const QList<int> Svisle = {66, 132, 198, 264, 330};
        const QList<int> Vodorovne = {50, 100, 150, 200, 250};
        for (int Y = 1; Y < 299; ++Y)
            for (const int X : {55, 110, 165, 220, 275})
                if (!Vodorovne.contains(Y))
                    QVERIFY(!JeCerna(Obraz.pixel(X, Y)));
        OverElipsu(CerveneVPasu(Obraz, 0, 50), 66 + 5, 5, 66 + 61, 45);
    }

    void malaPlochaAPocetNula_data()
    {
        QTest::addColumn<QSize>("Velikost");
        QTest::addColumn<int>("Dam");
        QTest::addRow("užší než N") << QSize(3, 100) << 6;
        QTest::addRow("nižší než N") << QSize(100, 2) << 6;
        QTest::addRow("1 × 1") << QSize(1, 1) << 15;
        QTest::addRow("nula dam") << QSize(331, 219) << 0;
        QTest::addRow("záporný počet") << QSize(331, 219) << -3;
    }

    void malaPlochaAPocetNula()
    {
        QFETCH(QSize, Velikost);
        QFETCH(int, Dam);
        Spust("tlacitkoNovaUloha");
        Spust("tlacitkoDalsiReseni");
        PocetDam = Dam;
        QImage Obraz(Velikost, QImage::Format_RGB32);
        Obraz.fill(Qt::gray);
        QPainter Platno(&Obraz);
        Okno->NakresliSachovnici(Platno, Velikost.width(), Velikost.height());
        if (Dam <= 0)
            QCOMPARE(Obraz.pixel(0, 0), QColor(Qt::gray).rgb());
        else
            QVERIFY(JeCerna(Obraz.pixel(0, 0))); // a zero cell size puts every line on the edge
        Okno->NakresliDamy(Platno, Velikost.width(), Velikost.height());
        Platno.end();
        if (Dam <= 0)
            QCOMPARE(PocetCervenych(Obraz), 0);
        Panel->repaint(); // the real panel survives it too
    }
};

QTEST_MAIN(TestKresleni)
#include "test_kresleni.moc"
