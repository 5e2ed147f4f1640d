// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "odpovidac.h"
#include "platforma/aplikace.h"
#include "platforma/oknozpravy.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// The message-box layer: result codes whatever way a box is answered, and the
// standard captions in the user's language (this test runs under cs_CZ).
class TestZprava final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test function. The translations have to be in place
    // before a box is built, or the captions compared with Ano and Ne below would come out
    // untranslated.
    void initTestCase() { NactiPrekladQt(); }

    // Each row gives the buttons, the default one, the answer and the code expected. Enter takes
    // the default button; Escape and closing give mrCancel in every row, though none of the boxes
    // has a Cancel button.
    void vysledky_data()
    {
        QTest::addColumn<int>("Tlacitka");
        QTest::addColumn<int>("Vychozi");
        QTest::addColumn<int>("Odpoved"); // a key, or 0 for closing the box
        QTest::addColumn<int>("Vysledek");
        const int AnoNe = int(TTlacitka(TTlacitko::Ano | TTlacitko::Ne));
        const int Ok = int(TTlacitka(TTlacitko::OK));
        const int Ano = int(TTlacitka(TTlacitko::Ano));
        QTest::addRow("ano/ne, Enter") << AnoNe << int(TTlacitko::Ano) << int(Qt::Key_Return) << int(mrYes);
        QTest::addRow("ano/ne, výchozí Ne, Enter") << AnoNe << int(TTlacitko::Ne) << int(Qt::Key_Return) << int(mrNo);
        QTest::addRow("ano/ne, Escape") << AnoNe << int(TTlacitko::Ano) << int(Qt::Key_Escape) << int(mrCancel);
        QTest::addRow("ano/ne, zavření") << AnoNe << int(TTlacitko::Ano) << 0 << int(mrCancel);
        QTest::addRow("OK, Enter") << Ok << int(TTlacitko::OK) << int(Qt::Key_Return) << int(mrOK);
        QTest::addRow("OK, Escape") << Ok << int(TTlacitko::OK) << int(Qt::Key_Escape) << int(mrCancel);
        QTest::addRow("OK, zavření") << Ok << int(TTlacitko::OK) << 0 << int(mrCancel);
        // QMessageBox by itself treats a sole button as its escape button, so without handling of
        // its own this box would report Ano when the user backs out.
        QTest::addRow("jen Ano, Escape") << Ano << int(TTlacitko::Ano) << int(Qt::Key_Escape) << int(mrCancel);
    }

    void vysledky()
    {
        QFETCH(int, Tlacitka);
        QFETCH(int, Vychozi);
        QFETCH(int, Odpoved);
        QFETCH(int, Vysledek);
        TOdpovidac Odpovidac;
        // Registered before the box opens, because the call below returns only with the box's
        // result and leaves no later moment to answer it.
        Odpovidac.Kazde(TOdpovidac::JeZprava, Odpoved == 0 ? TOdpovidac::Zavri() : TOdpovidac::StiskniKlavesu(Odpoved));
        const int Skutecny = ZobrazZpravuMimoSmycku(QStringLiteral("Titulek"), QStringLiteral("první\r\ndruhý"),
                                                    TTypZpravy::Informace, TTlacitka::fromInt(Tlacitka),
                                                    TTlacitko(Vychozi));
        QCOMPARE(Skutecny, Vysledek);
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        // The record keeps the text as the caller passed it, \r\n included; the window's own text,
        // tested below, has plain \n.
        QCOMPARE(Odpovidac.Zaznamy().first().Text, QStringLiteral("první\r\ndruhý"));
    }

    void zobrazenyTextACeskaTlacitka()
    {
        TOknoZpravy Okno(QStringLiteral("Dotaz"), QStringLiteral("a\r\nb"), TTypZpravy::Dotaz,
                         TTlacitko::Ano | TTlacitko::Ne, TTlacitko::Ano);
        // Shown as two lines, without a stray carriage return.
        QCOMPARE(Okno.text(), QStringLiteral("a\nb"));
        QCOMPARE(Okno.icon(), QMessageBox::Question);
        // The ampersand marks the keyboard mnemonic and may stand anywhere in a translated
        // caption, so it is dropped before comparing.
        QCOMPARE(Okno.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ano"));
        QCOMPARE(Okno.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Ne"));
        QCOMPARE(Okno.defaultButton(), Okno.button(QMessageBox::Yes));
    }
};

QTEST_MAIN(TestZprava)
#include "test_zprava.moc"
