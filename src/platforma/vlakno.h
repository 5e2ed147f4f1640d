// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QThread>

#include <functional>

// A worker thread with the two services the program's workers rely on:
// Synchronize runs a function on the GUI thread and blocks the worker until it
// has run, and the termination handler runs on the GUI thread after Execute
// has returned, the worker waiting for it. Both are served by every event
// loop of the GUI thread, modal ones included.
//
// The calls do not go to any widget: they go to one long-lived object on the
// GUI thread, which drops them once the program has started to close. So a
// worker never touches a window that is being destroyed.
//
// A finished worker deletes itself once its termination handler has run.
class TVlakno : public QThread
{
public:
    ~TVlakno() override;
    Q_DISABLE_COPY_MOVE(TVlakno)

    // How many workers exist (GUI thread only).
    [[nodiscard]] static int PocetZivych();

protected:
    // Must be constructed on the GUI thread; the derived class starts it
    // (start()) as the last step of its own constructor.
    TVlakno();

    virtual void Execute() = 0;

    // Runs Metoda on the GUI thread and waits for it; does nothing once the
    // program is closing.
    void Synchronize(const std::function<void()> &Metoda);
    void NastavOnTerminate(std::function<void()> Metoda) { FOnTerminate = std::move(Metoda); }

private:
    void run() final;

    std::function<void()> FOnTerminate;
};

// Called on the GUI thread before any window is destroyed: from now on no
// synchronised call and no termination handler runs any more.
void UkonciSynchronizaci();

// At exit: deletes the workers that have finished. True when none is left;
// false when some still run, which must then be left to the end of the process.
[[nodiscard]] bool UvolniDokonceneVlakna();
