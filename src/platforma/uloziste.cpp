// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The desktop: files are where the program was started.
#include "platforma/uloziste.h"

void PripravUloziste() {}

void ZachovejUloziste() {}

bool DokonciUloziste()
{
    return true;
}

void PriOdmitnutiUloziste(const std::function<void()> & /*PriOdmitnuti*/) {}

bool UkladatKazdouZmenu()
{
    return false;
}
