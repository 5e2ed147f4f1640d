// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "okno.h"
#include "platforma/zprava.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The application object comes first: the settings warning needs it.
    QApplication Aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ravelka"));
    // The installed desktop entry's name; Wayland finds the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.ravelka.Ravelka"));
    NactiPrekladQt();

    // Loaded, and any warning closed, before a window exists.
    InicializujNastaveni();

    int Vysledek = 0;
    {
        TOknoProgramu Okno;
        OknoProgramu = &Okno;
        Okno.show();
        Vysledek = QApplication::exec();
        OknoProgramu = nullptr;
    }
    FinalizujNastaveni();
    return Vysledek;
}
