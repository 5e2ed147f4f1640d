// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QThread>

#include <atomic>
#include <functional>

class QThreadPool;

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
    // Releases the worker waiting in a synchronised call; the first call does,
    // and dropping every copy uncalled does too.
    using THotovo = std::function<void()>;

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
    // The same for a method that finishes later: the worker waits until the
    // method calls the THotovo it is given (after a modal window it showed
    // has closed, say) or drops it.
    void SynchronizeAzDo(const std::function<void(THotovo Hotovo)> &Metoda);
    // The termination handler, run so after Execute has returned.
    void NastavOnTerminate(std::function<void(THotovo Hotovo)> Metoda) { FOnTerminate = std::move(Metoda); }

private:
    void run() final;

    std::function<void(THotovo Hotovo)> FOnTerminate;
};

// The pool of threads the workers share for the pieces of their work; as many
// threads as the process may use cores. Created on the GUI thread (by the
// first worker, or by this call) and owned by the application object.
[[nodiscard]] QThreadPool &FondUloh();

// Runs Uloha(0), Uloha(1), ..., Uloha(Pocet - 1) on the shared pool, started
// in that order, and calls Hotova(I) on the calling thread as each one ends,
// in the order they end; a Hotova may itself make synchronised calls. Returns
// true once all have ended. Once the program starts closing, the tasks not yet
// started are dropped, the running ones are expected to stop at their next look
// at PriznakKonce(), and the call returns false as soon as they have.
// A test seam holds the end of every call while a test wants counts running:
// see RAVELKA_TEST_POCTY_CEKAJI_NA in vlakno.cpp.
bool ProvedUlohy(int Pocet, const std::function<void(int)> &Uloha, const std::function<void(int)> &Hotova);

// Set when the program starts closing; running tasks look at it to stop early.
[[nodiscard]] const std::atomic<bool> &PriznakKonce();

// Called on the GUI thread before any window is destroyed: from now on no
// synchronised call and no termination handler runs any more, and no task of
// the shared pool starts.
void UkonciSynchronizaci();

// At exit: deletes the workers that have finished. True when none is left;
// false when some still run, which must then be left to the end of the process.
[[nodiscard]] bool UvolniDokonceneVlakna();
