// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "okno.h"
#include "oknaprogramu.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtMath>

#include <algorithm>

// Pixel checks of the painted board. Offscreen at 96 DPI one logical pixel is
// one device pixel.
class TestKresleni final : public QObject, private TOknaProgramu
{
    Q_OBJECT

private:
    QWidget *Panel = nullptr;

    QImage Snimek() const { return Panel->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    static bool JeCerna(QRgb Bod) { return (Bod & 0xFFFFFFU) == 0; }
    static bool JeCervena(QRgb Bod) { return (Bod & 0xFFFFFFU) == 0xFF0000U; }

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

    // Runs of black pixels along row (Radek) or column Index, between Od and
    // Do inclusive: first pixel and length of each.
    static QList<QPair<int, int>> CerneUseky(const QImage &Obraz, bool Radek, int Index, int Od, int Do)
    {
        QList<QPair<int, int>> Useky;
        for (int I = Od; I <= Do; ++I) {
            if (!JeCerna(Radek ? Obraz.pixel(I, Index) : Obraz.pixel(Index, I)))
                continue;
            if (!Useky.isEmpty() && Useky.last().first + Useky.last().second == I)
                ++Useky.last().second;
            else
                Useky.append({I, 1});
        }
        return Useky;
    }

    static bool VUsecich(const QList<QPair<int, int>> &Useky, int I)
    {
        return std::any_of(Useky.begin(), Useky.end(),
                           [I](const QPair<int, int> &U) { return I >= U.first && I < U.first + U.second; });
    }

private slots:
    void init()
    {
        QVERIFY(OtevriOkna());
        Panel = Okno->findChild<QWidget *>(QStringLiteral("kresliciPanel"));
        QCOMPARE(Panel->size(), QSize(331, 219));
        QCOMPARE(Panel->devicePixelRatioF(), 1.0);
    }

    void cleanup() { ZavriOkna(); }

    void prazdnaMrizka()
    {
        const QImage Obraz = Snimek();
        QCOMPARE(Obraz.size(), QSize(331, 219));
        OverMrizku(Obraz, {55, 110, 165, 220, 275}, {36, 72, 108, 144, 180});
        QCOMPARE(PocetCervenych(Obraz), 0);
    }

    void prvniReseniSestiDam()
    {
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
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
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
        Akce("tlacitkoNovaUloha")->trigger(); // still showing, but the placement is all -1
        QVERIFY(Okno->ZobrazujeReseni());
        const QImage Obraz = Snimek();
        QCOMPARE(PocetCervenych(Obraz), 0);
        OverMrizku(Obraz, {55, 110, 165, 220, 275}, {36, 72, 108, 144, 180});
    }

    void zmenaVelikostiPrekresliVse()
    {
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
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

    void mrizkaPriMeritku_data()
    {
        QTest::addColumn<qreal>("Meritko");
        QTest::addColumn<bool>("CeleOkno");
        for (const qreal Meritko : {1.0, 1.25, 1.5, 1.75, 2.0})
            for (const bool CeleOkno : {true, false})
                QTest::addRow("%d %%, %s", qRound(Meritko * 100), CeleOkno ? "okno" : "panel") << Meritko << CeleOkno;
    }

    // The first 6-queens solution as a screen scaled by Meritko shows it, in
    // device pixels: the whole window, where the panel starts at a fraction
    // of a device pixel (45 logical pixels down), or the panel alone.
    void mrizkaPriMeritku()
    {
        QFETCH(qreal, Meritko);
        QFETCH(bool, CeleOkno);
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
        QWidget *Zdroj = CeleOkno ? static_cast<QWidget *>(Okno.get()) : Panel;
        QImage Obraz(Zdroj->size() * Meritko, QImage::Format_RGB32);
        Obraz.setDevicePixelRatio(Meritko);
        Obraz.fill(Qt::magenta);
        Zdroj->render(&Obraz);
        Obraz.setDevicePixelRatio(1);

        // The panel's device pixels, as Qt clips it.
        const QRect Logicky(Panel->mapTo(Zdroj, QPoint(0, 0)), Panel->size());
        const QRect Plocha(QPoint(qRound(Logicky.left() * Meritko), qRound(Logicky.top() * Meritko)),
                           QPoint(qRound((Logicky.right() + 1) * Meritko) - 1,
                                  qRound((Logicky.bottom() + 1) * Meritko) - 1));
        QVERIFY(Obraz.rect().contains(Plocha));
        const int Tloustka = qRound(Meritko);

        // The vertical lines across the first band, the horizontal ones down
        // the first column: each where its logical pixel is, all equally wide.
        const auto Svisle = CerneUseky(Obraz, true, Plocha.top() + qRound(18 * Meritko), Plocha.left(), Plocha.right());
        const auto Vodorovne = CerneUseky(Obraz, false, Plocha.left() + qRound(27 * Meritko), Plocha.top(), Plocha.bottom());
        QCOMPARE(Svisle.size(), 5);
        QCOMPARE(Vodorovne.size(), 6);
        for (int I = 0; I < 5; ++I) {
            QVERIFY2(qAbs(Svisle[I].first - (Plocha.left() + 55 * (I + 1) * Meritko)) <= 1, qPrintable(QString::number(I)));
            QCOMPARE(Svisle[I].second, Tloustka);
        }
        // The top line on the panel's first device row.
        QCOMPARE(Vodorovne[0].first, Plocha.top());
        for (int I = 0; I < 6; ++I) {
            QVERIFY2(qAbs(Vodorovne[I].first - (Plocha.top() + 36 * I * Meritko)) <= 1, qPrintable(QString::number(I)));
            QCOMPARE(Vodorovne[I].second, Tloustka);
        }

        // Black exactly on the lines, each along its whole length; painted everywhere.
        for (int Y = Plocha.top(); Y <= Plocha.bottom(); ++Y)
            for (int X = Plocha.left(); X <= Plocha.right(); ++X) {
                const QRgb Bod = Obraz.pixel(X, Y);
                const bool NaCare = VUsecich(Svisle, X) || VUsecich(Vodorovne, Y);
                if (JeCerna(Bod) != NaCare || Bod == QColor(Qt::magenta).rgb())
                    QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2): %3").arg(X).arg(Y).arg(Bod, 6, 16)));
            }

        // Each queen inside its cell, clear of the lines around it.
        const TPoleReseni Reseni = {1, 3, 5, 0, 2, 4};
        QList<QRect> Bunky;
        for (int K = 0; K < 6; ++K) {
            const int C = Reseni[size_t(K)];
            const int X1 = C == 0 ? Plocha.left() : Svisle[C - 1].first + Tloustka;
            const int X2 = C == 5 ? Plocha.right() + 1 : Svisle[C].first;
            const int Y1 = Vodorovne[K].first + Tloustka;
            const int Y2 = K == 5 ? Plocha.bottom() + 1 : Vodorovne[K + 1].first;
            Bunky.append(QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)));
        }
        QList<QRect> Elipsy(6);
        for (int Y = 0; Y < Obraz.height(); ++Y)
            for (int X = 0; X < Obraz.width(); ++X) {
                if (!JeCervena(Obraz.pixel(X, Y)))
                    continue;
                const auto Bunka = std::find_if(Bunky.begin(), Bunky.end(), [X, Y](const QRect &B) { return B.contains(X, Y); });
                if (Bunka == Bunky.end())
                    QFAIL(qPrintable(QStringLiteral("red device pixel (%1, %2) outside the queens' cells").arg(X).arg(Y)));
                Elipsy[Bunka - Bunky.begin()] |= QRect(X, Y, 1, 1);
            }
        for (int K = 0; K < 6; ++K) {
            // 5 logical pixels in from the cell at each side, less the pen's overhang.
            const QRect Ocekavana = Bunky[K].adjusted(qFloor(3 * Meritko), qFloor(3 * Meritko), -qFloor(3 * Meritko),
                                                      -qFloor(3 * Meritko));
            QVERIFY2(Ocekavana.contains(Elipsy[K]), qPrintable(QStringLiteral("queen %1").arg(K)));
            QVERIFY2(Elipsy[K].width() > Bunky[K].width() / 2 && Elipsy[K].height() > Bunky[K].height() / 2,
                     qPrintable(QStringLiteral("queen %1").arg(K)));
            QCOMPARE(Obraz.pixel(Elipsy[K].center()) & 0xFFFFFFU, 0xFFFFFFU);
        }
    }

    void otoceneAZrcadlenePlatno_data()
    {
        QTest::addColumn<QTransform>("Transformace");
        QTest::addColumn<bool>("Presne");
        QTest::addRow("otočené o 90°") << QTransform(0, 1, -1, 0, 219, 0) << true;
        QTest::addRow("zrcadlené") << QTransform(-1, 0, 0, 1, 331, 0) << true;
        QTest::addRow("vzhůru nohama") << QTransform(1, 0, 0, -1, 0, 219) << true;
        QTest::addRow("otočené o 30°") << QTransform().translate(110, 0).rotate(30) << false;
    }

    // A painter that turns the board draws the same grid, turned: pixel for
    // pixel by a quarter turn or a mirror, about as much of it at an angle.
    void otoceneAZrcadlenePlatno()
    {
        QFETCH(QTransform, Transformace);
        QFETCH(bool, Presne);
        QImage Rovne(331, 219, QImage::Format_RGB32);
        Rovne.fill(Qt::gray);
        {
            QPainter Platno(&Rovne);
            Okno->NakresliSachovnici(Platno, 331, 219);
        }
        const QRect Cil = Transformace.mapRect(QRect(0, 0, 331, 219));
        QImage Otocene(Cil.size(), QImage::Format_RGB32);
        Otocene.fill(Qt::gray);
        {
            QPainter Platno(&Otocene);
            Platno.setTransform(Transformace);
            Okno->NakresliSachovnici(Platno, 331, 219);
        }
        if (Presne) {
            QCOMPARE(Otocene, Rovne.transformed(Transformace));
            return;
        }
        const auto Cernych = [](const QImage &Obraz) {
            int Pocet = 0;
            for (int Y = 0; Y < Obraz.height(); ++Y)
                for (int X = 0; X < Obraz.width(); ++X)
                    Pocet += JeCerna(Obraz.pixel(X, Y)) ? 1 : 0;
            return Pocet;
        };
        const int Rovnych = Cernych(Rovne);
        QVERIFY2(qAbs(Cernych(Otocene) - Rovnych) < Rovnych / 10,
                 qPrintable(QStringLiteral("%1 black pixels turned, %2 straight").arg(Cernych(Otocene)).arg(Rovnych)));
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
        Akce("tlacitkoNovaUloha")->trigger();
        Akce("tlacitkoDalsiReseni")->trigger();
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
