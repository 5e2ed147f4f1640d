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
