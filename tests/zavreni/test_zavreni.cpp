// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifndef RIDIC_CESTA
#error "RIDIC_CESTA must name the driver program"
#endif

// Closing the program while counts are running, many times over: it must end
// at once with exit code 0, show no result, and still save the settings.
class TestZavreni final : public QObject
{
    Q_OBJECT

private slots:
    void zavreniBehemPoctu_data()
    {
        QTest::addColumn<int>("Dam");
        QTest::addColumn<int>("Poctu");
        QTest::addColumn<int>("Behu");
        QTest::addColumn<int>("Vlaken"); // pool threads, 0 for every core
        // Two pool threads: tasks still queued at the close are dropped.
        QTest::addRow("15 dam, 3 počty, 2 vlákna") << 15 << 3 << 50 << 2;
        // Every pool thread busy with a long count at the close.
        QTest::addRow("16 dam, 4 počty, všechna vlákna") << 16 << 4 << 1 << 0;
    }

    void zavreniBehemPoctu()
    {
        QFETCH(int, Dam);
        QFETCH(int, Poctu);
        QFETCH(int, Behu);
        QFETCH(int, Vlaken);
        for (int Beh = 0; Beh < Behu; ++Beh) {
            QTemporaryDir Adresar;
            QVERIFY(Adresar.isValid());
            QProcess Program;
            Program.setWorkingDirectory(Adresar.path());
            QProcessEnvironment Prostredi = QProcessEnvironment::systemEnvironment();
            Prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            Prostredi.insert(QStringLiteral("HOME"), Adresar.path());
            Prostredi.insert(QStringLiteral("RIDIC_DAM"), QString::number(Dam));
            Prostredi.insert(QStringLiteral("RIDIC_POCTU"), QString::number(Poctu));
            if (Vlaken > 0)
                Prostredi.insert(QStringLiteral("RIDIC_VLAKEN"), QString::number(Vlaken));
            // A file never made: each count, however fast, holds its end
            // until the close, so all of them still run when it comes.
            Prostredi.insert(QStringLiteral("RAVELKA_TEST_POCTY_CEKAJI_NA"), Adresar.filePath(QStringLiteral("nikdy")));
            // The moment of the close, not a wait for anything: from at once
            // to while the counts report; a single run closes once the counts
            // are well under way.
            const int Zpozdeni = Behu == 1 ? 60 : (Beh % 5) * 15;
            Prostredi.insert(QStringLiteral("RIDIC_ZPOZDENI_MS"), QString::number(Zpozdeni));
            Program.setProcessEnvironment(Prostredi);
            Program.start(QStringLiteral(RIDIC_CESTA), {});
            QVERIFY(Program.waitForStarted());
            // A hang is the failure looked for; the bound is generous.
            if (!Program.waitForFinished(120000)) {
                Program.kill();
                Program.waitForFinished();
                QFAIL(qPrintable(QStringLiteral("run %1 did not end").arg(Beh)));
            }
            const QString Chyby = QString::fromUtf8(Program.readAllStandardError());
            QVERIFY2(Program.exitStatus() == QProcess::NormalExit, qPrintable(Chyby));
            QVERIFY2(Program.exitCode() == 0, qPrintable(QStringLiteral("run %1: exit %2\n%3").arg(Beh).arg(Program.exitCode()).arg(Chyby)));
            QVERIFY2(!Chyby.contains(QStringLiteral("VYSLEDEK")), qPrintable(Chyby));
            // Else the run closed an idle program and proved nothing.
            QVERIFY2(Chyby.contains(QStringLiteral("BEZI %1\n").arg(Poctu)), qPrintable(QStringLiteral("run %1: the counts were not all running at the close\n%2").arg(Beh).arg(Chyby)));
            // The exit hook saved the queen count of the run.
            QFile Soubor(Adresar.filePath(QStringLiteral("damy.conf")));
            QVERIFY2(Soubor.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("run %1: no damy.conf").arg(Beh)));
            QCOMPARE(Soubor.readAll().left(4), QByteArray(1, char(Dam)) + QByteArray(3, '\0'));
        }
    }
};

QTEST_GUILESS_MAIN(TestZavreni)
#include "test_zavreni.moc"
