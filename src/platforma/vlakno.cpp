// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/vlakno.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<bool> Konci{false};
int Zivych = 0; // GUI thread only

// The one GUI-thread object every synchronised call is queued to. It belongs
// to the application object, which outlives every window; the process never
// destroys the application object while a worker still runs.
std::atomic<QObject *> Objekt{nullptr};

QObject *Brana()
{
    return Objekt.load();
}

void VytvorBranu()
{
    if (Objekt.load() == nullptr) {
        auto *Nova = new QObject(QCoreApplication::instance());
        QObject::connect(Nova, &QObject::destroyed, [] { Objekt.store(nullptr); });
        Objekt.store(Nova);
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
    if (Konci.load())
        return;
    QMetaObject::invokeMethod(
        Brana(),
        [&Metoda] {
            // Checked again on the GUI thread: the flag may have been set
            // while the call was queued.
            if (!Konci.load())
                Metoda();
        },
        Qt::BlockingQueuedConnection);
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

bool SynchronizaceUkoncena()
{
    return Konci.load();
}

bool UvolniDokonceneVlakna()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Zivych == 0;
}
