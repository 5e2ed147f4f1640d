// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "odpovidac.h"
#include "platforma/aplikace.h"
#include "platforma/zprava.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// An event handler that fails.
class TVadny final : public QObject
{
protected:
    bool event(QEvent *Udalost) override
    {
        if (Udalost->type() == QEvent::User)
            throw std::runtime_error("pokus selhal");
        return QObject::event(Udalost);
    }
};

} // namespace

// An exception escaping a handler is reported, and the user goes on or ends
// the program.
class TestAplikace final : public QObject
{
    Q_OBJECT

private slots:
    void chybaVObsluze_data()
    {
        QTest::addColumn<int>("Klavesa");
        QTest::addColumn<int>("Konec"); // exit code of the event loop
        QTest::addRow("Ano: pokračovat") << int(Qt::Key_Return) << 0;
        QTest::addRow("Escape: pokračovat") << int(Qt::Key_Escape) << 0;
        QTest::addRow("Ne: konec") << int(Qt::Key_No) << 1;
    }

    void chybaVObsluze()
    {
        QFETCH(int, Klavesa);
        QFETCH(int, Konec);
        // Owns what is still to come, so nothing of this row runs in the next.
        QObject Kontext;
        bool DalsiUdalost = false;
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, [Klavesa, &Kontext, &DalsiUdalost](QWidget *Okno) {
            auto *Box = qobject_cast<QMessageBox *>(Okno);
            if (Klavesa == Qt::Key_No)
                Box->button(QMessageBox::No)->click();
            else
                QTest::keyClick(Box, Qt::Key(Klavesa));
            // The first timer after the answer runs only when the loop goes
            // on; a loop that the answer ended returns before it.
            QTimer::singleShot(1, &Kontext, [&DalsiUdalost] {
                DalsiUdalost = true;
                QCoreApplication::exit(0);
            });
        });
        TVadny Vadny;
        QCoreApplication::postEvent(&Vadny, new QEvent(QEvent::User));
        QTimer Pojistka;
        Pojistka.setSingleShot(true);
        connect(&Pojistka, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        Pojistka.start(30000);
        const int Vysledek = QCoreApplication::exec();
        QCOMPARE(Vysledek, Konec);
        QCOMPARE(DalsiUdalost, Konec == 0);
        QCOMPARE(Odpovidac.Zaznamy().size(), 1);
        QCOMPARE(Odpovidac.Zaznamy().first().Titulek, QStringLiteral("Chyba"));
        QVERIFY(Odpovidac.Zaznamy().first().Text.startsWith(QStringLiteral("pokus selhal\r\n")));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

int main(int argc, char *argv[])
{
    TAplikace Aplikace(argc, argv);
    // No main window here: closing the error box must not end the loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    TestAplikace Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "test_aplikace.moc"
