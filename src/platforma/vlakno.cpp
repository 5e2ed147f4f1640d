// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/vlakno.h"

#include <QCoreApplication>
#include <QEvent>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
// The event crosses threads through Qt's queue, whose locking ThreadSanitizer
// cannot see; these tell it what the queue guarantees.
#define PREDANO(Adresa) __tsan_release(Adresa)
#define PREVZATO(Adresa) __tsan_acquire(Adresa)
#else
#define PREDANO(Adresa) static_cast<void>(Adresa)
#define PREVZATO(Adresa) static_cast<void>(Adresa)
#endif

namespace {

std::atomic<bool> Konci{false};
int Zivych = 0; // GUI thread only

// The worker waits on this, on its own stack, until the GUI thread is done.
// Not Qt::BlockingQueuedConnection: that waits on a QSemaphore inside Qt,
// which ThreadSanitizer cannot see, so what the GUI thread wrote for the
// worker would show up as a race; this mutex and condition variable it sees.
class TCekani final
{
public:
    void Dokonci()
    {
        const std::lock_guard Zamek(FZamek);
        FHotovo = true;
        FPodminka.notify_one(); // under the lock: the waiter may leave at once
    }

    void Cekej()
    {
        std::unique_lock Zamek(FZamek);
        FPodminka.wait(Zamek, [this] { return FHotovo; });
    }

private:
    std::mutex FZamek;
    std::condition_variable FPodminka;
    bool FHotovo = false;
};

const QEvent::Type TypVolani = static_cast<QEvent::Type>(QEvent::registerEventType());

// One synchronised call. However the event ends (run, or dropped unrun
// because its receiver is gone), the worker is released exactly once.
class TVolani final : public QEvent
{
public:
    TVolani(const std::function<void()> &Metoda, TCekani &Cekani)
        : QEvent(TypVolani)
        , FMetoda(Metoda)
        , FCekani(&Cekani)
    {
    }

    ~TVolani() override { Uvolni(); }
    Q_DISABLE_COPY_MOVE(TVolani)

    void Proved()
    {
        // Checked on the GUI thread: the flag may have been set while the
        // call was queued.
        if (!Konci.load())
            FMetoda();
        Uvolni();
    }

private:
    void Uvolni()
    {
        if (FCekani != nullptr) {
            std::exchange(FCekani, nullptr)->Dokonci();
        }
    }

    const std::function<void()> &FMetoda;
    TCekani *FCekani;
};

class TBrana;
std::atomic<TBrana *> Brana{nullptr};

// The one GUI-thread object every synchronised call is posted to. It belongs
// to the application object, which outlives every window; the process never
// destroys the application object while a worker still runs.
class TBrana final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool event(QEvent *Udalost) override
    {
        PREVZATO(&Brana);
        if (Udalost->type() != TypVolani)
            return QObject::event(Udalost);
        static_cast<TVolani *>(Udalost)->Proved();
        return true;
    }
};

void VytvorBranu()
{
    if (Brana.load() == nullptr) {
        auto *Nova = new TBrana(QCoreApplication::instance());
        QObject::connect(Nova, &QObject::destroyed, [] { Brana.store(nullptr); });
        Brana.store(Nova);
    }
}

} // namespace

TVlakno::TVlakno()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    VytvorBranu(); // here, on the GUI thread, before the worker needs it
    ++Zivych;
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

TVlakno::~TVlakno()
{
    --Zivych;
}

int TVlakno::PocetZivych()
{
    return Zivych;
}

void TVlakno::Synchronize(const std::function<void()> &Metoda)
{
    TBrana *Cil = Brana.load();
    if (Konci.load() || Cil == nullptr)
        return;
    TCekani Cekani;
    auto *Volani = new TVolani(Metoda, Cekani);
    PREDANO(&Brana);
    QCoreApplication::postEvent(Cil, Volani);
    Cekani.Cekej();
}

void TVlakno::run()
{
    Execute();
    if (FOnTerminate)
        Synchronize(FOnTerminate);
}

void UkonciSynchronizaci()
{
    Konci.store(true);
}

bool UvolniDokonceneVlakna()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Zivych == 0;
}
