// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"

int32_t PocetDam = VychoziPocetDam;
TBarva BarvaDam = VychoziBarvaDam;
TBarva BarvaCar = VychoziBarvaCar;

void ObnovVychozi()
{
    PocetDam = VychoziPocetDam;
    BarvaDam = VychoziBarvaDam;
    BarvaCar = VychoziBarvaCar;
}

void InicializujNastaveni()
{
    // The settings file is not read yet: every run starts from the defaults.
    ObnovVychozi();
}

void FinalizujNastaveni()
{
}
