// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "dialognastaveniu.h"
#include "nastaveni.h"
#include "okno.h"
#include "platforma/aplikace.h"
#include "platforma/relace.h"
#include "platforma/signaly.h"
#include "platforma/uloziste.h"
#include "platforma/vlakno.h"

#include <memory>

int main(int argc, char *argv[])
{
    // The application object comes first: the settings warning needs it.
    const TAplikace Aplikace(argc, argv);
    // SIGTERM, SIGHUP and SIGINT end the run as a confirmed close does.
    const TUkonceniNaSignal UkonceniNaSignal;
    // So does the end of the session, which also saves the settings at once:
    // the platform may end the process before the entry gets to its end.
    const TKonecRelace KonecRelace([] { UlozNastaveniTise(); });
    QApplication::setApplicationName(QStringLiteral("Ravelka"));
    // The installed desktop entry's name; Wayland finds the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.ravelka.Ravelka"));
    NactiPrekladQt();
    // Before the first window: the settings warning carries it too.
    NastavIkonuProgramu();
    OdpojQSettings();

    // Loaded, and any warning closed, before a window exists.
    PripravUloziste();
    InicializujNastaveni();

    auto Okno = std::make_unique<TOknoProgramu>();
    OknoProgramu = Okno.get();
    // Hidden until "Upravit..."; destroyed before the window it belongs to.
    auto Dialog = std::make_unique<TDialogNastaveni>(Okno.get());
    DialogNastaveni = Dialog.get();
    Okno->show();
    // A signal or the session's end during the load warning ended only that
    // box's loop: then the event loop does not run at all.
    return SpustSmycku(!TUkonceniNaSignal::Pozadovano() && !TKonecRelace::Nastal(), [&](int Vysledek) {
        // Counts still running must not reach the windows any more, nor show
        // their results.
        UkonciSynchronizaci();
        DialogNastaveni = nullptr;
        OknoProgramu = nullptr;
        Dialog.reset();
        Okno.reset();
        // After the session's end they are saved already, and no one may be
        // left to close a warning.
        if (!TKonecRelace::Nastal())
            FinalizujNastaveni();

        if (!UvolniDokonceneVlakna()) {
            // Counts are still running: end without waiting for them. Nothing is
            // left to save, and destroying a running thread would abort.
            UkonciProces(Vysledek);
        }
        return Vysledek;
    });
}
