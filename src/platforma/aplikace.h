// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler does not
// end the program: it is reported in an error box, where the user chooses to
// go on or to end the program (the event loop then ends with exit code 1, so
// the settings are still saved).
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
