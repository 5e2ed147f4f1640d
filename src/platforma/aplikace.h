// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <functional>

// The application object. An exception that escapes an event handler does not
// end the program: it is reported in an error box, where the user chooses to
// go on or to end the program (the event loop then ends with exit code 1, so
// the settings are still saved). Its windows are held on screen whenever
// they are shown and when the screen changes (TOknaNaObrazovce).
class TAplikace final : public QApplication
{
    Q_OBJECT

public:
    TAplikace(int &argc, char **argv);

    bool notify(QObject *Prijemce, QEvent *Udalost) override;
};

// Process-wide set-up, once the application object exists and before any
// window does.

// Loads Qt's own translation of the standard button captions for the
// user's locale, so that Yes and No read "Ano" and "Ne" under a Czech one.
void NactiPrekladQt();

// The queen, in 16, 32 and 48 pixels, from the program's resources (:/ikony),
// as the icon of the application and so of every window that sets none of
// its own: the main window, the message boxes (the start-up warning
// included), the settings dialog, the colour picker.
void NastavIkonuProgramu();

// Points every QSettings path at a place where no file can exist, so that
// nothing is read from or written to disk through QSettings.
void OdpojQSettings();

// Runs the event loop (when Spustit) until the program is to end, then
// Potom with the loop's exit code, and returns what Potom returns. On the
// desktop that is QApplication::exec() followed by Potom. In the browser the
// page owns the loop and exec() never returns: Potom runs from the loop once
// the last window has closed or the error box has ended the program, and the
// page then ends the program with its result instead of returning.
int SpustSmycku(bool Spustit, const std::function<int(int Vysledek)> &Potom);

// Ends the process at once with Kod: no destructor runs and no thread is
// waited for. In the browser it does not return either: the end itself
// follows at the browser's next turn, and the page then says that the
// program has ended.
[[noreturn]] void UkonciProces(int Kod);
