// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/vlakno.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
// Events and pool tasks cross threads through Qt's queues, whose locking
// ThreadSanitizer cannot see; these tell it what the queues guarantee.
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

// The release of one waiting worker, shared by every copy of its THotovo: the
// first call releases it, and so does the end of the last copy.
class TUvolneni final
{
public:
    explicit TUvolneni(TCekani &Cekani)
        : FCekani(&Cekani)
    {
    }

    ~TUvolneni() { Uvolni(); }
    Q_DISABLE_COPY_MOVE(TUvolneni)

    void Uvolni()
    {
        if (FCekani != nullptr)
            std::exchange(FCekani, nullptr)->Dokonci();
    }

private:
    TCekani *FCekani;
};

// One synchronised call. However the event ends (run, or dropped unrun
// because its receiver is gone), the worker is released exactly once: when
// the method says it is done, or when the last hold on the release goes.
class TVolani final : public QEvent
{
public:
    TVolani(const std::function<void(TVlakno::THotovo)> &Metoda, TCekani &Cekani)
        : QEvent(TypVolani)
        , FMetoda(Metoda)
        , FUvolneni(std::make_shared<TUvolneni>(Cekani))
    {
    }

    ~TVolani() override = default;
    Q_DISABLE_COPY_MOVE(TVolani)

    void Proved()
    {
        std::shared_ptr<TUvolneni> Uvolneni = std::exchange(FUvolneni, nullptr);
        // Checked on the GUI thread: the flag may have been set while the
        // call was queued.
        if (!Konci.load() && Uvolneni)
            FMetoda([Uvolneni] { Uvolneni->Uvolni(); });
    }

private:
    const std::function<void(TVlakno::THotovo)> &FMetoda;
    std::shared_ptr<TUvolneni> FUvolneni;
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

std::atomic<QThreadPool *> Fond{nullptr};

void VytvorFond()
{
    if (Fond.load() == nullptr) {
        auto *Novy = new QThreadPool(QCoreApplication::instance());
        // Honours the affinity the process was started with (taskset).
        Novy->setMaxThreadCount(QThread::idealThreadCount());
        QObject::connect(Novy, &QObject::destroyed, [] { Fond.store(nullptr); });
        Fond.store(Novy);
    }
}

// The tasks of one ProvedUlohy call report here as they end; it lives as long
// as the last of them or the caller.
class TDavka final
{
public:
    explicit TDavka(int Pocet)
        : FZbyva(Pocet)
    {
    }

    void Skoncila(int Index)
    {
        const std::lock_guard Zamek(FZamek);
        FSkoncene.push_back(Index);
        --FZbyva;
        FPodminka.notify_one();
    }

    // Waits for tasks that have ended since the last call; empty once all have.
    std::vector<int> Cekej()
    {
        std::unique_lock Zamek(FZamek);
        FPodminka.wait(Zamek, [this] { return !FSkoncene.empty() || FZbyva == 0; });
        return std::exchange(FSkoncene, {});
    }

private:
    std::mutex FZamek;
    std::condition_variable FPodminka;
    std::vector<int> FSkoncene;
    int FZbyva;
};

// One task. However it ends, run or dropped unrun from the queue (the pool
// deletes it either way), its batch hears of it exactly once.
class TUloha final : public QRunnable
{
public:
    TUloha(std::shared_ptr<TDavka> Davka, int Index, const std::function<void(int)> &Uloha)
        : FDavka(std::move(Davka))
        , FIndex(Index)
        , FUloha(Uloha)
    {
        setAutoDelete(true);
    }

    ~TUloha() override
    {
        PREVZATO(this); // on the pool's thread, or on the GUI thread when dropped
        FDavka->Skoncila(FIndex);
    }
    Q_DISABLE_COPY_MOVE(TUloha)

    void run() override
    {
        PREVZATO(this);
        if (!Konci.load())
            FUloha(FIndex);
    }

private:
    std::shared_ptr<TDavka> FDavka;
    int FIndex;
    // Lives in the caller, which waits until every task has ended.
    const std::function<void(int)> &FUloha;
};

// Test seam, off unless the environment variable names a file: every
// ProvedUlohy call then holds its end, its tasks all done and reported, until
// that file exists or the program starts closing. So an end-to-end test can act
// while counts still run, however fast they are, and let them end when it
// wants. The only variable the program reads itself; read once, at the first
// count.
void PockejNaPusteniTestem()
{
    static const QString Soubor = qEnvironmentVariable("RAVELKA_TEST_POCTY_CEKAJI_NA");
    if (Soubor.isEmpty())
        return;
    while (!Konci.load() && !QFileInfo::exists(Soubor))
        QThread::msleep(10);
}

} // namespace

QThreadPool &FondUloh()
{
    VytvorFond();
    return *Fond.load();
}

const std::atomic<bool> &PriznakKonce()
{
    return Konci;
}

bool ProvedUlohy(int Pocet, const std::function<void(int)> &Uloha, const std::function<void(int)> &Hotova)
{
    QThreadPool *Cil = Fond.load();
    if (Konci.load() || Cil == nullptr)
        return false;
    const auto Davka = std::make_shared<TDavka>(Pocet);
    int Spusteno = 0;
    for (; Spusteno < Pocet && !Konci.load(); ++Spusteno) {
        auto *Nova = new TUloha(Davka, Spusteno, Uloha);
        PREDANO(Nova);
        Cil->start(Nova);
    }
    // Those never handed to the pool end here.
    for (int Index = Spusteno; Index < Pocet; ++Index)
        Davka->Skoncila(Index);
    for (;;) {
        const std::vector<int> Skoncene = Davka->Cekej();
        if (Skoncene.empty())
            break;
        if (Konci.load())
            continue; // only waiting for the running ones to stop
        for (const int Index : Skoncene)
            Hotova(Index);
    }
    PockejNaPusteniTestem();
    return !Konci.load();
}

TVlakno::TVlakno()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    VytvorBranu(); // here, on the GUI thread, before the worker needs it
    VytvorFond();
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
    SynchronizeAzDo([&Metoda](const THotovo &Hotovo) {
        Metoda();
        Hotovo();
    });
}

void TVlakno::SynchronizeAzDo(const std::function<void(THotovo Hotovo)> &Metoda)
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
        SynchronizeAzDo(FOnTerminate);
}

void UkonciSynchronizaci()
{
    Konci.store(true);
    // Queued tasks of every worker are dropped; the running ones see the flag.
    if (QThreadPool *Cil = Fond.load())
        Cil->clear();
}

bool UvolniDokonceneVlakna()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Zivych == 0;
}
