// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// Linked with the program's own main.cpp into bench_start_sonda: the program's
// start-up unchanged, plus a probe that writes one byte to stdout once the
// board has been painted for the first time and ends the process at once
// (nothing is saved, no window is closed).
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdlib>
#include <unistd.h>

namespace {

class TSonda final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override
    {
        if (!Nahlaseno && Udalost->type() == QEvent::Paint && Objekt->objectName() == QLatin1String("kresliciPanel")) {
            Nahlaseno = true;
            // A zero timer fires once this paint has been drawn and flushed.
            startTimer(0);
        }
        return false;
    }

    void timerEvent(QTimerEvent * /*Udalost*/) override
    {
        const char Bajt = 'p';
        std::_Exit(write(STDOUT_FILENO, &Bajt, 1) == 1 ? 0 : 2);
    }

private:
    bool Nahlaseno = false;
};

// Runs inside the QApplication constructor, before main() goes on.
void ZapniSondu()
{
    QCoreApplication::instance()->installEventFilter(new TSonda(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ZapniSondu)
