// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

// An orderly end when the session or the terminal asks for it: SIGTERM (logout,
// kill), SIGHUP (the terminal closed) and SIGINT (Ctrl+C) end every running
// event loop, modal ones included, with code 0, as a confirmed close does. No
// question is asked; the entry then destroys the windows and saves the
// settings as after any close.
//
// The handler only writes a byte into a pipe; the rest runs in the event loop
// that reads it. A signal that was ignored when the program started (nohup)
// stays ignored. One object at a time, created after the application object;
// its destructor puts the previous handlers back.
class TUkonceniNaSignal final : public QObject
{
    Q_OBJECT

public:
    explicit TUkonceniNaSignal(QObject *Rodic = nullptr);
    ~TUkonceniNaSignal() override;
    Q_DISABLE_COPY_MOVE(TUkonceniNaSignal)

    // True once such a signal has ended the event loops: an event loop started
    // later (the main one, when the signal came during the load warning) must
    // not run at all.
    [[nodiscard]] static bool Pozadovano();

private:
    void Precti();

    QSocketNotifier *FOznamovatel = nullptr;
};
