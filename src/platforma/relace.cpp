// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/relace.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

#include <cstdio>

#ifdef _WIN32
#include "platforma/win32.h"
#endif

namespace {

bool KonecNastal = false;

} // namespace

// Windows ends the process once every top-level window has returned from a
// WM_ENDSESSION that says the session ends. Qt's own answer to it calls
// QGuiApplication::quit(), which closes the windows and so asks the close
// question from inside that message while the session waits. The message is
// taken here, before Qt sees it. One that says the end was cancelled goes on
// to Qt, which resets its session manager.
class TKonecRelace::TFiltrZprav final : public QAbstractNativeEventFilter
{
public:
    explicit TFiltrZprav(TKonecRelace &Relace)
        : FRelace(Relace)
    {
    }

    bool nativeEventFilter(const QByteArray &Typ, void *Zprava, qintptr *Vysledek) override
    {
#ifdef _WIN32
        const auto *Msg = static_cast<const MSG *>(Zprava);
        if (Typ != "windows_generic_MSG" || Msg->message != WM_ENDSESSION || Msg->wParam == FALSE)
            return false;
        // Each top-level window gets one; Ukonci acts on the first.
        FRelace.Ukonci();
        *Vysledek = 0;
        return true;
#else
        Q_UNUSED(Typ)
        Q_UNUSED(Zprava)
        Q_UNUSED(Vysledek)
        Q_UNUSED(FRelace)
        return false;
#endif
    }

private:
    TKonecRelace &FRelace;
};

TKonecRelace::TKonecRelace(TUlozeni Ulozeni, QObject *Rodic)
    : QObject(Rodic)
    , FUlozeni(Ulozeni)
    , FFiltr(std::make_unique<TFiltrZprav>(*this))
{
    // Emitted from inside the platform's message (WM_QUERYENDSESSION, XSMP's
    // SaveYourself), which has to be answered at once.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TKonecRelace::Uloz, Qt::DirectConnection);
    QCoreApplication::instance()->installNativeEventFilter(FFiltr.get());
    QCoreApplication::instance()->installEventFilter(this);
}

TKonecRelace::~TKonecRelace()
{
    if (QCoreApplication *Aplikace = QCoreApplication::instance()) {
        Aplikace->removeEventFilter(this);
        Aplikace->removeNativeEventFilter(FFiltr.get());
    }
}

bool TKonecRelace::Nastal()
{
    return KonecNastal;
}

bool TKonecRelace::eventFilter(QObject *Objekt, QEvent *Udalost)
{
    // The platform's request to terminate (an X11 session manager's Die, and
    // whatever else a platform plugin turns into one) is a spontaneous Quit;
    // the one Qt posts when the last window has closed is not, and neither is
    // QCoreApplication::exit. QApplication would answer it by closing every
    // window, the close question included.
    if (Objekt == QCoreApplication::instance() && Udalost->type() == QEvent::Quit && Udalost->spontaneous()) {
        Ukonci();
        Udalost->accept();
        return true;
    }
    return QObject::eventFilter(Objekt, Udalost);
}

void TKonecRelace::Uloz(QSessionManager &Relace)
{
    // Neither asks for the user nor cancels the end: a program that is asked
    // to commit its data has nothing to ask about.
    Q_UNUSED(Relace)
    FUlozeni();
}

void TKonecRelace::Ukonci()
{
    if (KonecNastal)
        return;
    KonecNastal = true;
    // Saved again: the values in force now, in case anything changed since
    // the session asked for its data.
    FUlozeni();
    std::fflush(nullptr);
    QCoreApplication::exit(0);
}
