// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <signal.h>

#ifndef RIDIC_CESTA
#error "RIDIC_CESTA must name the driver program"
#endif

// The real entry asked to end by the session or the terminal: SIGTERM, SIGHUP
// and SIGINT end it as a confirmed close does, the settings saved; SIGKILL
// saves nothing.
class TestSignaly final : public QObject
{
    Q_OBJECT

private slots:
    void signaly_data()
    {
        QTest::addColumn<int>("Signal");
        QTest::addColumn<bool>("Pocty"); // three 15-queen counts run meanwhile
        QTest::addColumn<bool>("Dialog"); // the settings dialog is open
        QTest::addColumn<bool>("ChranenySoubor"); // write-protected: both warnings, the file kept
        const std::pair<int, const char *> Signaly[] = {
            {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}, {SIGKILL, "SIGKILL"}};
        for (const auto &[Signal, Jmeno] : Signaly) {
            QTest::addRow("%s", Jmeno) << Signal << false << false << false;
            QTest::addRow("%s, běží tři počty", Jmeno) << Signal << true << false << false;
        }
        // The open dialog ends with the run; its values are not taken.
        QTest::addRow("SIGTERM, otevřený dialog nastavení") << SIGTERM << false << true << false;
        QTest::addRow("SIGTERM, uložení selže") << SIGTERM << false << false << true;
    }

    void signaly()
    {
        QFETCH(int, Signal);
        QFETCH(bool, Pocty);
        QFETCH(bool, Dialog);
        QFETCH(bool, ChranenySoubor);

        QTemporaryDir Adresar;
        QVERIFY(Adresar.isValid());
        const QString Cesta = Adresar.filePath(QStringLiteral("damy.conf"));
        const QByteArray Obsah = QByteArray::fromHex("09000000" "56341200" "efcdab00");
        const QDateTime Drive = QDateTime::fromSecsSinceEpoch(978307200); // 2001-01-01
        {
            QFile Soubor(Cesta);
            QVERIFY(Soubor.open(QIODevice::WriteOnly) && Soubor.write(Obsah) == Obsah.size());
            // After the data is out, or writing it would move the time again.
            QVERIFY(Soubor.flush());
            QVERIFY(Soubor.setFileTime(Drive, QFileDevice::FileModificationTime));
        }
        if (ChranenySoubor)
            QVERIFY(QFile::setPermissions(Cesta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QCOMPARE(QFileInfo(Cesta).lastModified(), Drive);

        QProcess Program;
        Program.setWorkingDirectory(Adresar.path());
        QProcessEnvironment Prostredi = QProcessEnvironment::systemEnvironment();
        Prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Prostredi.insert(QStringLiteral("HOME"), Adresar.path());
        if (Pocty) {
            Prostredi.insert(QStringLiteral("RIDIC_POCTY"), QStringLiteral("1"));
            // A file never made: the counts hold their ends until the signal
            // ends the program, however fast they are.
            Prostredi.insert(QStringLiteral("RAVELKA_TEST_POCTY_CEKAJI_NA"), Adresar.filePath(QStringLiteral("nikdy")));
        }
        if (Dialog)
            Prostredi.insert(QStringLiteral("RIDIC_DIALOG"), QStringLiteral("1"));
        Program.setProcessEnvironment(Prostredi);
        // What a terminal or a session gives: none of the three ignored or
        // blocked, whatever the test itself inherited.
        Program.setChildProcessModifier([] {
            for (const int Jeden : {SIGTERM, SIGHUP, SIGINT})
                ::signal(Jeden, SIG_DFL);
            sigset_t Zadne;
            sigemptyset(&Zadne);
            ::sigprocmask(SIG_SETMASK, &Zadne, nullptr);
        });
        Program.start(QStringLiteral(RIDIC_CESTA), {});
        QVERIFY(Program.waitForStarted());

        QByteArray Vystup;
        while (!Vystup.contains("PRIPRAVEN\n") && Program.state() == QProcess::Running) {
            if (!Program.waitForReadyRead(120000))
                break;
            Vystup += Program.readAllStandardOutput();
        }
        if (!Vystup.contains("PRIPRAVEN\n")) {
            Program.kill();
            Program.waitForFinished();
            QFAIL(qPrintable(QStringLiteral("the program did not come up:\n")
                             + QString::fromUtf8(Program.readAllStandardError())));
        }
        QCOMPARE(Vystup.contains("DIALOG\n"), Dialog);
        QCOMPARE(::kill(static_cast<pid_t>(Program.processId()), Signal), 0);
        // A hang is the failure looked for; the bound is generous.
        if (!Program.waitForFinished(60000)) {
            Program.kill();
            Program.waitForFinished();
            QFAIL("the program did not end");
        }
        Vystup += Program.readAllStandardOutput();
        const QString Chyby = QString::fromUtf8(Program.readAllStandardError());

        QFile Soubor(Cesta);
        QVERIFY(Soubor.open(QIODevice::ReadOnly));
        QCOMPARE(Soubor.readAll(), Obsah);
        const QDateTime Zmena = QFileInfo(Cesta).lastModified();
        if (Signal == SIGKILL) {
            QCOMPARE(Program.exitStatus(), QProcess::CrashExit);
            QCOMPARE(Zmena, Drive);
            return;
        }
        QVERIFY2(Program.exitStatus() == QProcess::NormalExit, qPrintable(Chyby));
        QVERIFY2(Program.exitCode() == 0, qPrintable(QStringLiteral("exit %1\n%2").arg(Program.exitCode()).arg(Chyby)));
        QVERIFY2(Vystup.contains("ZNICENO\n"), Vystup.constData());
        if (ChranenySoubor) {
            // The load warning, then the exit warning, and nothing else.
            QCOMPARE(Chyby.count(QStringLiteral("OKNO ")), 2);
            QCOMPARE(Chyby.count(QStringLiteral("OKNO Upozornění\n")), 2);
            QCOMPARE(Zmena, Drive);
            return;
        }
        // No question, no warning, no result: no message box at all.
        QVERIFY2(!Chyby.contains(QStringLiteral("OKNO ")), qPrintable(Chyby));
        // Rewritten by the exit hook, not merely left alone.
        QVERIFY2(Zmena > Drive, qPrintable(Zmena.toString(Qt::ISODate)));
    }
};

QTEST_GUILESS_MAIN(TestSignaly)
#include "test_signaly.moc"
