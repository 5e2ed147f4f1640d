// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The browser: the working directory is a folder mirrored in IndexedDB.
#include "platforma/uloziste.h"

#include <emscripten.h>

namespace {

// Waits (asyncify: the page goes on meanwhile) until IndexedDB has filled the
// folder. A browser without IndexedDB (private windows of some) leaves it
// empty: the settings then load as on a first start.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-use-trailing-return-type)
EM_ASYNC_JS(void, PripojANactiJs, (), {
    const Slozka = '/ravelka';
    FS.mkdir(Slozka);
    FS.mount(IDBFS, {}, Slozka);
    FS.chdir(Slozka);
    await new Promise(Hotovo => FS.syncfs(true, Chyba => {
        if (Chyba)
            console.warn('ravelka: IndexedDB not read', Chyba);
        Hotovo();
    }));
});

// One write to IndexedDB at a time: a save during one is written after it,
// from the folder as it is then.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-use-trailing-return-type)
EM_JS(void, ZapisJs, (), {
    const Stav = Module.ravelkaZapis || (Module.ravelkaZapis = { bezi: false, znovu: false });
    if (Stav.bezi) {
        Stav.znovu = true;
        return;
    }
    const Zapis = () => {
        Stav.bezi = true;
        Stav.znovu = false;
        FS.syncfs(false, Chyba => {
            if (Chyba)
                console.warn('ravelka: IndexedDB not written', Chyba);
            Stav.bezi = false;
            if (Stav.znovu)
                Zapis();
        });
    };
    Zapis();
});

} // namespace

void PripravUloziste()
{
    PripojANactiJs();
}

void ZachovejUloziste()
{
    ZapisJs();
}

bool UkladatKazdouZmenu()
{
    return true;
}
