// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The browser: the working directory is a folder mirrored in IndexedDB.
#include "platforma/uloziste.h"

#include <emscripten.h>

namespace {

std::function<void()> PriOdmitnuti; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Waits (asyncify: the page goes on meanwhile) until IndexedDB has filled the
// folder. A browser without IndexedDB, or one that refuses it to this site,
// leaves it empty: the settings then load as on a first start.
//
// The folder is IDBFS without its syncfs, which emscripten's fsync() would
// run: with asyncify each fsync() would wait for a whole write to IndexedDB,
// and one refused for the quota (its transaction aborted) would never end.
// The writes are ZapisJs's alone.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-use-trailing-return-type)
EM_ASYNC_JS(void, PripojANactiJs, (), {
    const Slozka = '/ravelka';
    const Typ = Object.assign({}, IDBFS);
    delete Typ.syncfs;
    FS.mkdir(Slozka);
    const Stav = Module.ravelkaUloziste = {
        mount: FS.mount(Typ, {}, Slozka).mount,
        bezi: false, znovu: false, ulozeno: true, odmitnuto: 0, cekajici: [], preruseni: null,
    };
    FS.chdir(Slozka);
    await new Promise(Hotovo => IDBFS.syncfs(Stav.mount, true, Chyba => {
        if (Chyba)
            console.warn('ravelka: IndexedDB not read', Chyba);
        Hotovo();
    }));
    // An aborted transaction reaches IDBFS's callbacks not at all, but its
    // database hears of it, the event bubbling up.
    const Db = IDBFS.dbs[Slozka];
    if (Db)
        Db.addEventListener('abort', Udalost => {
            if (Stav.preruseni)
                Stav.preruseni(Udalost.target.error || new Error('IndexedDB transaction aborted'));
        });
});

// One write to IndexedDB at a time: a save during one is written after it,
// from the folder as it is then. A refused one is counted and told.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-use-trailing-return-type)
EM_JS(void, ZapisJs, (), {
    const Stav = Module.ravelkaUloziste;
    if (Stav.bezi) {
        Stav.znovu = true;
        return;
    }
    const Zapis = () => {
        Stav.bezi = true;
        Stav.znovu = false;
        let Skoncil = false;
        const Konec = Chyba => {
            if (Skoncil)
                return;
            Skoncil = true;
            Stav.preruseni = null;
            Stav.bezi = false;
            Stav.ulozeno = !Chyba;
            if (Chyba) {
                console.warn('ravelka: IndexedDB not written', Chyba);
                ++Stav.odmitnuto;
                _ravelka_uloziste_odmitlo();
            }
            if (Stav.znovu)
                Zapis();
            else
                Stav.cekajici.splice(0).forEach(Dal => Dal(Stav.ulozeno));
        };
        Stav.preruseni = Konec;
        try {
            IDBFS.syncfs(Stav.mount, false, Konec);
        } catch (Vyjimka) {
            Konec(Vyjimka);
        }
    };
    Zapis();
});

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-use-trailing-return-type)
EM_ASYNC_JS(int, DokonciJs, (), {
    const Stav = Module.ravelkaUloziste;
    if (!Stav.bezi)
        return Stav.ulozeno ? 1 : 0;
    return await new Promise(Hotovo => Stav.cekajici.push(Ulozeno => Hotovo(Ulozeno ? 1 : 0)));
});

} // namespace

// Called by ZapisJs.
extern "C" EMSCRIPTEN_KEEPALIVE void ravelka_uloziste_odmitlo()
{
    if (PriOdmitnuti)
        PriOdmitnuti();
}

void PripravUloziste()
{
    PripojANactiJs();
}

void ZachovejUloziste()
{
    ZapisJs();
}

bool DokonciUloziste()
{
    return DokonciJs() != 0;
}

void PriOdmitnutiUloziste(const std::function<void()> &NovePriOdmitnuti)
{
    PriOdmitnuti = NovePriOdmitnuti;
}

bool UkladatKazdouZmenu()
{
    return true;
}
