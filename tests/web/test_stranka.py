#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""The page of the web build in headless chromium, as a user meets it.

    test_stranka.py ADRESAR PRIPAD

ADRESAR is build-web/; PRIPAD one of the cases below. Each starts its own
server and a browser with a new, empty profile (so a first visit). What the
user reads comes from two places: the screen (screenshots, checked pixel by
pixel as the desktop end-to-end tests do) and the page's accessibility
mirror, whose alertdialogs carry the title and text of every message box. On a failure the last
screenshot is kept beside ADRESAR, in testy-web/.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time
import warnings

# Strict, as the shell scripts are: a warning fails the test as an error does.
warnings.simplefilter('error')

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prohlizec import ChybaProhlizece, Prohlizec  # noqa: E402

KOREN = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The page at 1280 × 800: the main window fills it, so its menu, toolbar and
# board lie where they do; the dialog and the picker are placed by Qt alike
# every time (its fonts come with the program).
MENU_ULOHA = (20, 9)
MENU_NASTAVENI = (88, 9)
POLOZKA_UPRAVIT = (110, 29)
POLOZKA_KONEC = (50, 97)
TLACITKO_NOVA = (15, 33)
TLACITKO_DALSI = (41, 33)
TLACITKO_POCET = (66, 33)
DIALOG_STRANA_POCET = (855, 267)
DIALOG_STRANA_BARVY = (914, 267)
DIALOG_SEZNAM = (1015, 345)
DIALOG_SWATCH_DAM = (949, 326)
DIALOG_ZMENIT_DAM = (1113, 328)
DIALOG_OK = (1102, 419)
DIALOG_STORNO = (1192, 419)
DIALOG_TITULEK = (1000, 240)
NEJMENSI_POCET = 4
# The top-left corner of its title bar as titulek_dialogu finds it.
DIALOG_TITULEK_VLEVO, DIALOG_TITULEK_NAHORE, DIALOG_TITULEK_VPRAVO = 828, 232, 1264
AKTIVNI_TITULEK = (48, 140, 198)
NEAKTIVNI_TITULEK = (159, 159, 159)
# A box before the main window lies over the middle of the page's ground.
STRED = (600, 425)
POZADI = (51, 51, 51)
# The title bar's colours by which titulek_dialogu finds it, with tolerances.
BARVY_TITULKU = ((AKTIVNI_TITULEK, 12), (NEAKTIVNI_TITULEK, 4))
# Where the dialog's title says whether it is active, and how
# (dialog_aktivni); Qt 6.8 keeps the bar's colour and fades its text.
TEXT_TITULKU = None


def vzhled_qt_6_8():
    """The windows as Qt 6.5 and later draw them on the page (with qtLoad):
    a light grey frame of 4 pixels whose title bar keeps its colour and
    fades its text when inactive. The dialog lies 4 pixels left of and 31
    above where Qt 6.4 puts its title bar; inside it, all lies as with 6.4."""
    global DIALOG_STRANA_POCET, DIALOG_STRANA_BARVY, DIALOG_SEZNAM, DIALOG_SWATCH_DAM, DIALOG_ZMENIT_DAM
    global DIALOG_OK, DIALOG_STORNO, DIALOG_TITULEK_VLEVO, DIALOG_TITULEK_NAHORE, BARVY_TITULKU, TEXT_TITULKU
    global STRED, POZADI
    posun = lambda misto: (misto[0] - 4, misto[1] - 27)
    DIALOG_STRANA_POCET, DIALOG_STRANA_BARVY, DIALOG_SEZNAM, DIALOG_SWATCH_DAM, DIALOG_ZMENIT_DAM, \
        DIALOG_OK, DIALOG_STORNO = map(posun, (DIALOG_STRANA_POCET, DIALOG_STRANA_BARVY, DIALOG_SEZNAM,
                                                DIALOG_SWATCH_DAM, DIALOG_ZMENIT_DAM, DIALOG_OK, DIALOG_STORNO))
    DIALOG_TITULEK_VLEVO, DIALOG_TITULEK_NAHORE = 820, 201
    BARVY_TITULKU = (((211, 211, 211), 3),)
    # "Nastavení" in the title: dark strokes when active, none at 35 % opacity.
    TEXT_TITULKU = (840, 204, 915, 220)
    # The page's own ground under Qt's screen.
    POZADI = (255, 255, 255)

CERVENA = (255, 0, 0)
MODRA = (0, 0, 255)
CERNA = (0, 0, 0)
BILA = (255, 255, 255)

VAROVANI = 'Upozornění: Nepodařilo se načíst nastavení,\npoužiji výchozí'
VYSLEDEK_6 = 'Celkový počet řešení: Úloha 6 dam má 4 řešení \na bylo třeba 894 pokusů o umístění dámy'
# Several at once, each held at its end until the test lets them all go.
POCTU = 3
# The program's test seam: each count holds its end until this file exists in
# its file system (src/platforma/vlakno.cpp).
PUSTIT = '/tmp/pustit-pocty'

VYSLEDEK_15 = 'Celkový počet řešení: Úloha 15 dam má 2279184 řešení \na bylo třeba 2532748320 pokusů o umístění dámy'
DOTAZ = 'Dotaz: Opravdu chceš skončit?'
# The message boxes as the page gives them to a screen reader: the elements
# of role alertdialog in the accessibility bridge's mirror
# (src/platforma/pristupnost_web.cpp), "title: text" each. BOXY: the text of
# those open now.
BOX_TEXT = ("(E => (E.getAttribute('aria-label') || '') + ': ' + (E.getAttribute('aria-description') || ''))")
BOXY = ("[...document.querySelectorAll('#ravelka-pristupnost [role=\"alertdialog\"]')]"
        ".map(" + BOX_TEXT + ").join('\\n')")
# Every box said, in order, also those shown while others are open: each
# appearance of an alertdialog in the mirror once, as the screen reader is
# told of it, also after a start again in the same page.
SLEDUJ_ZPRAVY = '''window.zpravyTestu = [];
    window.boxyTestu = (Uzly, Udelej) => {
        for (const Uzel of Uzly) {
            if (!(Uzel instanceof Element) || !Uzel.closest('#ravelka-pristupnost'))
                continue;
            const Boxy = [...Uzel.querySelectorAll('[role="alertdialog"]')];
            if (Uzel.getAttribute('role') === 'alertdialog')
                Boxy.unshift(Uzel);
            for (const E of Boxy)
                Udelej(''' + BOX_TEXT + '''(E));
        }
    };
    if (!window.sledujeBoxy) {
        window.sledujeBoxy = true;
        new MutationObserver(Zmeny => {
            for (const Zmena of Zmeny)
                window.boxyTestu(Zmena.addedNodes, Text => window.zpravyTestu.push(Text));
        }).observe(document.documentElement, {childList: true, subtree: true});
    }'''

# The page's web workers, wrapped before its scripts run: the program's
# threads are workers whichever emscripten built it, and its end must
# terminate each of them. ravelkaTestVlakna: how many were made, how many of
# them still live.
SLEDUJ_VLAKNA = '''(() => {
    const Zive = new Set();
    let Vytvoreno = 0;
    window.Worker = class extends window.Worker {
        constructor(...Argumenty) {
            super(...Argumenty);
            ++Vytvoreno;
            Zive.add(this);
        }
        terminate() {
            Zive.delete(this);
            super.terminate();
        }
    };
    window.ravelkaTestVlakna = () => ({ vytvoreno: Vytvoreno, zive: Zive.size });
})();'''

# The first two solutions for 6 queens, in the solver's order.
RESENI_6 = [(1, 3, 5, 0, 2, 4), (2, 5, 1, 4, 0, 3)]


class Selhani(AssertionError):
    pass


def blizko(barva, ocekavana, tolerance=48):
    return all(abs(a - b) <= tolerance for a, b in zip(barva, ocekavana))


class Stranka:
    def __init__(self, prohlizec, url, slozka_snimku):
        self.p = prohlizec
        self.url = url
        self.slozka_snimku = slozka_snimku
        self.posledni = None

    def snimek(self):
        self.posledni = self.p.snimek()
        return self.posledni

    def slozka_snimku_vzdy(self):
        """Where the screenshots kept for a look go (beside a failure's)."""
        os.makedirs(self.slozka_snimku, exist_ok=True)
        return self.slozka_snimku

    def selhani(self, text):
        if self.posledni is not None:
            os.makedirs(self.slozka_snimku, exist_ok=True)
            cesta = os.path.join(self.slozka_snimku, 'selhani.png')
            self.posledni.uloz(cesta)
            text += f' (screenshot: {cesta})'
        raise Selhani(text)

    def otevri(self):
        """Opens the page, waits until the program runs; returns the time it
        was opened at."""
        zacatek = time.monotonic()
        self.p.otevri(self.url)
        self.p.cekej(lambda: self.p.js('window.ravelka && window.ravelka.stav') in ('bezi', 'chyba'),
                     cas=90, popis='the program to start')
        if self.p.js('window.ravelka.stav') != 'bezi':
            self.selhani('the page says: ' + self.p.js('document.getElementById("stav").textContent'))
        return zacatek

    def oznameni(self):
        """The boxes open, as the page's mirror has them."""
        return self.p.js(BOXY)

    def cekej_zpravu(self, text, cas=60):
        """Waits for the box; returns when it was said."""
        try:
            self.p.cekej(lambda: self.oznameni() == text, cas=cas, popis=repr(text))
        except ChybaProhlizece:
            self.snimek()
            self.selhani(f'no box {text!r}; the last one said {self.oznameni()!r}')
        kdy = time.monotonic()
        # Said as it is shown; active and drawn once the page rests.
        self.p.klid()
        return kdy

    def odpovez(self, klavesa='Enter'):
        self.p.klavesa(klavesa)
        self.p.klid()

    def klik(self, misto):
        self.p.klik(*misto)
        self.p.klid()

    def menu(self, nabidka, polozka):
        self.klik(nabidka)
        self.klik(polozka)

    def pust_pocty(self):
        """Lets every count held at its end, and every one to come, end."""
        self.p.js(f'window.ravelka.nacteni.module().FS_createDataFile("{os.path.dirname(PUSTIT)}", '
                  f'"{os.path.basename(PUSTIT)}", "", true, true); true')

    def zadrz_pocty(self):
        """Holds the counts to come at their ends again."""
        self.p.js(f'window.ravelka.nacteni.module().FS_unlink("{PUSTIT}"); true')

    def sachovnice(self):
        """The board's geometry on the screen: left, top, cell width and height."""
        obr = self.snimek()
        # The panel spans the window's width; its top line is the first black
        # row below the toolbar, the other lines divide it evenly.
        x = 100
        for y in range(40, 120):
            if blizko(obr.pixel(x, y), CERNA, 40):
                horni = y
                break
        else:
            self.selhani('no top line of the board')
        svisle = [x for x in range(1, obr.sirka - 1) if blizko(obr.pixel(x, horni + 30), CERNA, 40)]
        if not svisle:
            self.selhani('no vertical line of the board')
        delta_x = svisle[0]
        vodorovne = [y for y in range(horni + 1, obr.vyska - 30) if blizko(obr.pixel(delta_x // 2, y), CERNA, 40)]
        if not vodorovne:
            self.selhani('no horizontal line of the board')
        return obr, horni, delta_x, vodorovne[0] - horni, svisle, vodorovne

    def dokud(self, kontrola, *argumenty, cas=60):
        """Repeats the check kontrola (one that fails by selhani) until it
        passes; at the deadline its failure is the test's. For what the page
        is to show: the program may get there through its storage or its
        threads, which the page's rest (klid) does not wait for."""
        konec = time.monotonic() + cas
        while True:
            self.p.klid()
            try:
                return kontrola(*argumenty)
            except Selhani:
                if time.monotonic() > konec:
                    raise

    def over_pixel(self, misto, barva, tolerance, text, je=True):
        """Waits until the pixel at misto is (je) or is not of colour barva."""
        def kontrola():
            if blizko(self.snimek().pixel(*misto), barva, tolerance) != je:
                self.selhani(f'{text} (pixel {misto} is {self.posledni.pixel(*misto)})')
        self.dokud(kontrola)

    def dialog_aktivni(self, obr, titulek=None):
        """Whether the settings dialog is open at its place, or with its title
        bar at titulek (as titulek_dialogu gives it), and active."""
        if TEXT_TITULKU is None:
            misto = DIALOG_TITULEK if titulek is None else (titulek[0] + 100, titulek[1] + 4)
            return blizko(obr.pixel(*misto), AKTIVNI_TITULEK, 12)
        vlevo, nahore, vpravo, dole = TEXT_TITULKU
        if titulek is not None:
            dx, dy = titulek[0] - DIALOG_TITULEK_VLEVO, titulek[1] - DIALOG_TITULEK_NAHORE
            vlevo, nahore, vpravo, dole = vlevo + dx, nahore + dy, vpravo + dx, dole + dy
        if not blizko(obr.pixel(vpravo + 20, nahore), BARVY_TITULKU[0][0], BARVY_TITULKU[0][1]):
            return False
        tmave = sum(1 for y in range(nahore, dole) for x in range(vlevo, vpravo) if max(obr.pixel(x, y)) < 100)
        return tmave >= 20

    def over_dialog(self, text, je=True, titulek=None):
        """Waits until the dialog is (je) or is not open at its place (or with
        its title bar at titulek), active."""
        def kontrola():
            if self.dialog_aktivni(self.snimek(), titulek) != je:
                self.selhani(text)
        self.dokud(kontrola)

    def over_mrizku(self, n, barva=CERNA):
        """Waits for the board of n × n with grid lines of colour barva."""
        return self.dokud(self._mrizka, n, barva)

    def over_damy(self, reseni, barva):
        """Waits for the queens of reseni in colour barva, and none elsewhere."""
        self.dokud(self._damy, reseni, barva)

    def _mrizka(self, n, barva):
        obr, horni, dx, dy, svisle, vodorovne = self.sachovnice()
        if svisle != [dx * i for i in range(1, n)]:
            self.selhani(f'vertical lines at {svisle}, not {n} columns of {dx}')
        if vodorovne != [horni + dy * i for i in range(1, n)]:
            self.selhani(f'horizontal lines at {vodorovne}, not {n} rows of {dy}')
        if not blizko(obr.pixel(dx, horni + dy // 2), barva, 40):
            self.selhani(f'grid line colour {obr.pixel(dx, horni + dy // 2)}, not {barva}')
        return obr, horni, dx, dy

    def _damy(self, reseni, barva):
        n = len(reseni)
        obr, horni, dx, dy = self._mrizka(n, CERNA)
        for k, sloupec in enumerate(reseni):
            for c in range(n):
                x = dx * c + 5
                y = horni + dy * k + dy // 2
                okraj, stred = obr.pixel(x + 1, y), obr.pixel(x + dx // 2 - 5, y)
                if c == sloupec:
                    if not blizko(okraj, barva) or not blizko(stred, BILA, 20):
                        self.selhani(f'row {k}: no queen in column {c} ({okraj}, {stred})')
                elif blizko(stred, BILA, 8):
                    self.selhani(f'row {k}: a queen in column {c}, not {sloupec}')

    def idb_soubor(self):
        """The bytes of damy.conf as IndexedDB keeps them, or None."""
        return self.p.js('''new Promise(Hotovo => {
            const Pozadavek = indexedDB.open('/ravelka');
            Pozadavek.onerror = () => Hotovo(null);
            Pozadavek.onsuccess = () => {
                const Db = Pozadavek.result;
                if (!Db.objectStoreNames.contains('FILE_DATA')) { Hotovo(null); return; }
                const Cteni = Db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/ravelka/damy.conf');
                Cteni.onsuccess = () => Hotovo(Cteni.result && Cteni.result.contents
                    ? Array.from(Cteni.result.contents) : null);
                Cteni.onerror = () => Hotovo(null);
            };
        })''')

    def cekej_idb(self, bajty):
        try:
            self.p.cekej(lambda: self.idb_soubor() == bajty, cas=20, popis='damy.conf in IndexedDB')
        except ChybaProhlizece:
            self.selhani(f'IndexedDB holds {self.idb_soubor()}, not {bajty}')

    def zadny_box(self):
        """No message box is open after the last answer, once the page has
        done all it had to: the answered box leaves the mirror with the
        bridge's next update (a real key may reach Qt after the page rests),
        a box that opened instead stays."""
        self.p.klid()
        try:
            self.p.cekej(lambda: not self.oznameni(), cas=30, popis='no box open')
        except ChybaProhlizece:
            self.snimek()
            self.selhani('unexpected box: ' + self.oznameni())

    def cekej_na_okno(self, n):
        """Waits for the main window's board of n × n after a start, failing
        at once on a message box: one would come before the window."""
        konec = time.monotonic() + 90
        while True:
            if self.oznameni():
                self.snimek()
                self.selhani('unexpected box: ' + self.oznameni())
            try:
                self.p.klid()
                self._mrizka(n, CERNA)
                return
            except Selhani:
                if time.monotonic() > konec:
                    raise

    def otevri_dialog(self):
        """"Nastavení" → "Upravit...", and waits for the dialog, active."""
        self.menu(MENU_NASTAVENI, POLOZKA_UPRAVIT)
        self.over_dialog('the dialog did not open')

    def nastav_pocet(self, n):
        """Through the dialog's list, from 6: n queens, then OK."""
        self.otevri_dialog()
        self.klik(DIALOG_STRANA_POCET)
        self.klik(DIALOG_SEZNAM)
        for _ in range(n - 6):
            self.p.klavesa('Down')
        self.klik(DIALOG_OK)


def pripad_prvni_navsteva(s):
    """The first visit warns before the window; then the empty board, the
    solutions drawn one after another, a count's result."""
    otevreno = s.otevri()
    doba = s.cekej_zpravu(VAROVANI) - otevreno
    # The box drawn in the middle, over the page's dark ground.
    s.over_pixel(STRED, POZADI, 24, 'the warning is not drawn', je=False)
    obr = s.snimek()
    # Nothing but the box yet: no board behind it.
    if blizko(obr.pixel(100, 50), CERNA, 40) or blizko(obr.pixel(213, 300), CERNA, 40):
        s.selhani('the main window is there before the warning has closed')
    print(f'first window {doba:.2f} s after the page was opened')
    s.odpovez()
    s.over_mrizku(6)
    s.klik(TLACITKO_NOVA)
    s.over_mrizku(6)
    s.klik(TLACITKO_DALSI)
    s.over_damy(RESENI_6[0], CERVENA)
    s.klik(TLACITKO_DALSI)
    s.over_damy(RESENI_6[1], CERVENA)
    s.klik(TLACITKO_POCET)
    s.cekej_zpravu(VYSLEDEK_6)
    s.odpovez()
    # The box is gone and the board with it is back, and no box follows.
    s.over_damy(RESENI_6[1], CERVENA)
    s.zadny_box()
    # The defaults taken after the warning are stored at once, and stepping
    # or counting changes nothing.
    s.cekej_idb([6, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0])


def modry_vzorek(s):
    """Waits for the colour picker over the dialog; returns where its basic
    colours hold pure blue."""
    def vzorek():
        obr = s.snimek()
        misto = next(((x, y) for y in range(60, obr.vyska - 40, 2) for x in range(0, obr.sirka, 2)
                      if obr.pixel(x, y) == MODRA), None)
        if misto is None:
            s.selhani('no colour picker with a blue swatch')
        return misto
    return s.dokud(vzorek)


def pripad_barvy(s):
    """The colour picker opened from the dialog; the colour picked draws the
    queens, is stored at once, and is there again after a reload."""
    s.otevri()
    s.cekej_zpravu(VAROVANI)
    s.odpovez()
    # The main window comes once the defaults are stored.
    s.over_mrizku(6)
    s.klik(TLACITKO_NOVA)
    s.klik(TLACITKO_DALSI)
    s.over_damy(RESENI_6[0], CERVENA)
    s.otevri_dialog()
    s.klik(DIALOG_STRANA_BARVY)
    s.over_pixel(DIALOG_SWATCH_DAM, CERVENA, 10, 'the dialog does not show the red queen colour')
    s.klik(DIALOG_ZMENIT_DAM)
    s.klik(modry_vzorek(s))
    s.odpovez()  # Enter: the picker's default button, OK
    s.over_pixel(DIALOG_SWATCH_DAM, MODRA, 10, 'the picked blue is not in the dialog')
    s.klik(DIALOG_OK)
    # OK ends the task: no queens until the next one.
    s.over_mrizku(6)
    s.klik(TLACITKO_NOVA)
    s.klik(TLACITKO_DALSI)
    s.over_damy(RESENI_6[0], MODRA)
    # Stored at the change: 6, blue (0x00FF0000), black.
    s.cekej_idb([6, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0])
    s.p.prikaz('Page.reload', ignoreCache=True)
    s.p.cekej(lambda: s.p.js('window.ravelka && window.ravelka.stav') == 'bezi', cas=90, popis='the reload')
    # The main window, with no warning before it.
    s.cekej_na_okno(6)
    s.zadny_box()
    s.klik(TLACITKO_NOVA)
    s.klik(TLACITKO_DALSI)
    s.over_damy(RESENI_6[0], MODRA)


def pripad_boxy_nad_okny(s):
    """Counts that end while the dialog is open, and while the quit question
    is: each result box is modal over that window, which stays open under it
    and still decides afterwards. Then the page that says the program has
    ended, a start again with the settings kept, and "Ano" while counts run.
    The counts hold their ends until the test lets them go, so they still run
    when a window opens, however fast they are."""
    s.p.prostredi({'RAVELKA_TEST_POCTY_CEKAJI_NA': PUSTIT})
    s.p.prikaz('Page.addScriptToEvaluateOnNewDocument', source=SLEDUJ_VLAKNA)
    # One core: the pool runs the counts one after another.
    s.p.prikaz('Emulation.setHardwareConcurrencyOverride', hardwareConcurrency=1)
    s.otevri()
    s.cekej_zpravu(VAROVANI)
    s.odpovez()
    # The main window comes once the defaults are stored.
    s.over_mrizku(6)
    s.nastav_pocet(15)
    s.over_mrizku(15)
    s.cekej_idb([15, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0])
    s.p.js(SLEDUJ_ZPRAVY)
    vysledku = lambda: s.p.js('window.zpravyTestu.filter(t => t.startsWith("Celkový")).length')

    s.klik(TLACITKO_NOVA)
    for _ in range(POCTU):
        s.klik(TLACITKO_POCET)
    s.otevri_dialog()
    if vysledku() != 0:
        s.selhani('a count held at its end ended: ' + repr(s.p.js('window.zpravyTestu')))
    s.pust_pocty()
    s.p.cekej(lambda: vysledku() == POCTU, cas=240, popis='every result box')
    if s.p.js('window.zpravyTestu.some(t => t !== ' + repr(VYSLEDEK_15) + ')'):
        s.selhani('other boxes: ' + repr(s.p.js('window.zpravyTestu')))
    s.p.klid()
    for _ in range(POCTU):
        s.odpovez()
    # The dialog is still open under them, active again, and Storno closes it.
    s.over_dialog('the dialog is not the active window after the result boxes')
    s.klik(DIALOG_STORNO)
    s.over_dialog('Storno did not close the dialog', je=False)
    s.over_mrizku(15)

    # "Ne" to the question keeps the program.
    s.menu(MENU_ULOHA, POLOZKA_KONEC)
    s.cekej_zpravu(DOTAZ)
    s.p.klavesa('Tab')
    s.odpovez('Enter')
    if s.p.js('window.ravelka.stav') != 'bezi':
        s.selhani('"Ne" ended the program')
    s.over_mrizku(15)

    # The counts started now are held again until they are let go.
    s.zadrz_pocty()
    s.p.js('window.zpravyTestu = []')
    for _ in range(POCTU):
        s.klik(TLACITKO_POCET)
    s.menu(MENU_ULOHA, POLOZKA_KONEC)
    s.cekej_zpravu(DOTAZ)
    if s.p.js('window.zpravyTestu.length') != 1:
        s.selhani('boxes besides the question: ' + repr(s.p.js('window.zpravyTestu')))
    s.pust_pocty()
    s.p.cekej(lambda: vysledku() == POCTU, cas=240, popis='every result box over the question')
    s.p.klid()
    for _ in range(POCTU):
        s.odpovez()
    if s.p.js('window.ravelka.stav') != 'bezi':
        s.selhani('the program ended while result boxes were open')
    # The question is still there and still decides: Escape is no "Ne".
    s.p.klavesa('Escape')
    try:
        s.p.cekej(lambda: s.p.js('window.ravelka.stav') == 'konec', cas=20, popis='the end of the program')
    except ChybaProhlizece:
        s.snimek()
        s.selhani('the program did not end after the question')
    s.snimek()
    text = s.p.js('document.getElementById("konec").textContent')
    if 'Program skončil' not in text or not s.p.js('!document.getElementById("spustit").hidden'
                                                    ' && document.activeElement.id === "spustit"'):
        s.selhani('the end page says ' + repr(text))
    s.p.js('document.getElementById("spustit").click()')
    s.p.cekej(lambda: s.p.js('window.ravelka && window.ravelka.stav') == 'bezi', cas=90, popis='the new start')
    # The main window with the count kept, and no warning before it.
    s.cekej_na_okno(15)
    s.zadny_box()

    # "Ano" while counts still run: the program ends without their results.
    # A new page: its counts are held until it ends.
    s.p.js(SLEDUJ_ZPRAVY)
    s.klik(TLACITKO_NOVA)
    for _ in range(POCTU):
        s.klik(TLACITKO_POCET)
    s.menu(MENU_ULOHA, POLOZKA_KONEC)
    s.cekej_zpravu(DOTAZ)
    if s.p.js('window.zpravyTestu.length') != 1:
        s.selhani('boxes besides the question: ' + repr(s.p.js('window.zpravyTestu')))
    s.odpovez('Enter')
    try:
        s.p.cekej(lambda: s.p.js('window.ravelka.stav') == 'konec', cas=20, popis='the end while counting')
    except ChybaProhlizece:
        s.snimek()
        s.selhani('the program did not end while counts ran')
    # Its threads are gone, and the page has done all it had to: nothing of
    # the program comes after its end.
    try:
        s.p.cekej(lambda: s.p.js('window.ravelkaTestVlakna().zive') == 0, cas=20,
                  popis="the program's threads to end")
    except ChybaProhlizece:
        s.selhani("the program's threads outlived it: " + repr(s.p.js('window.ravelkaTestVlakna()')))
    if s.p.js('window.ravelkaTestVlakna().vytvoreno') == 0:
        s.selhani('the program ran without a thread of its own')
    s.p.klid()
    if s.p.js('window.ravelka.stav') != 'konec' or vysledku() != 0:
        s.selhani('the page left its end: ' + repr(s.p.js('window.zpravyTestu')))


def pripad_pocet_15(s):
    """A count of 15 queens on one thread gives its result box; the page's own
    clock says how long it took from the click."""
    s.p.prikaz('Emulation.setHardwareConcurrencyOverride', hardwareConcurrency=1)
    s.otevri()
    s.cekej_zpravu(VAROVANI)
    s.odpovez()
    s.nastav_pocet(15)
    s.over_mrizku(15)
    s.klik(TLACITKO_NOVA)
    s.p.js('''window.mereniPoctu = {};
        window.addEventListener('pointerup', () => { window.mereniPoctu.klik = performance.now(); },
                                {capture: true, once: true});
        ''' + SLEDUJ_ZPRAVY + '''
        new MutationObserver(Zmeny => {
            for (const Zmena of Zmeny)
                window.boxyTestu(Zmena.addedNodes, Text => {
                    if (Text.startsWith('Celkový') && !window.mereniPoctu.konec)
                        window.mereniPoctu.konec = performance.now();
                });
        }).observe(document.documentElement, {childList: true, subtree: true});''')
    s.klik(TLACITKO_POCET)
    s.cekej_zpravu(VYSLEDEK_15, cas=240)
    doba = s.p.js('window.mereniPoctu.konec - window.mereniPoctu.klik')
    print(f'15 queens on one thread: {doba:.0f} ms from the click to the result box')


def pripad_bez_hlavicek(s):
    """A host that serves plain files, without the isolation headers: the
    service worker supplies them after one reload, and the program starts
    and counts with its threads."""
    s.p.prikaz('Emulation.setHardwareConcurrencyOverride', hardwareConcurrency=4)
    s.p.prikaz('Target.setDiscoverTargets', discover=True)
    s.otevri()
    if not s.p.js('crossOriginIsolated && !!navigator.serviceWorker.controller'):
        s.selhani('the page runs without isolation or without its service worker')
    nacteni = [u for u in s.p.udalosti if u.get('method') == 'Page.frameNavigated'
               and not u['params']['frame'].get('parentId')]
    if len(nacteni) > 2:
        s.selhani(f'the page was loaded {len(nacteni)} times')
    s.cekej_zpravu(VAROVANI)
    s.odpovez()
    s.over_mrizku(6)
    s.klik(TLACITKO_NOVA)
    s.klik(TLACITKO_POCET)
    s.cekej_zpravu(VYSLEDEK_6)
    s.odpovez()
    vlakna = {u['params']['targetInfo']['targetId'] for u in s.p.udalosti
              if u.get('method') == 'Target.targetCreated' and u['params']['targetInfo']['type'] == 'worker'}
    if len(vlakna) < 2:
        s.selhani(f'{len(vlakna)} worker threads')
    print(f'{len(vlakna)} worker threads')


def pripad_bez_sdilene_pameti(s):
    """No headers and no service worker (site data blocked): the page says
    in Czech what it needs, and offers to try again."""
    s.p.otevri(s.url)
    s.p.cekej(lambda: s.p.js('window.ravelka && window.ravelka.stav') == 'chyba', cas=60,
              popis='the message about the headers')
    text = s.p.js('document.getElementById("stav").textContent')
    for potreba in ('SharedArrayBuffer', 'Cross-Origin-Opener-Policy: same-origin',
                    'Cross-Origin-Embedder-Policy: require-corp', 'service worker'):
        if potreba not in text:
            s.selhani('the message does not name ' + potreba + ': ' + text)
    over_zkusit_znovu(s)


def over_zkusit_znovu(s):
    if not s.p.js('!document.getElementById("opakovat").hidden && document.activeElement.id === "zkusit"'
                  ' && document.getElementById("zkusit").textContent === "Zkusit znovu"'):
        s.selhani('no "Zkusit znovu" button with the focus')


def kopie_site(site, cil, bez=()):
    """The site in cil, its files linked; those in bez left out."""
    os.makedirs(cil, exist_ok=True)
    for jmeno in os.listdir(site):
        if jmeno not in bez:
            os.symlink(os.path.abspath(os.path.join(site, jmeno)), os.path.join(cil, jmeno))


V_MEZIPAMETI = '''(async () => {
    if (!navigator.serviceWorker.controller) return 0;
    const Cache = await caches.open('ravelka-' + window.ravelka.verze);
    return (await Cache.keys()).length;
})()'''


def pripad_druha_navsteva(s):
    """A second visit starts from the service worker's cache, with the host
    gone; a new build replaces the old one in the cache."""
    kopie = os.path.join(s.slozka_snimku_vzdy(), 'site')
    shutil.rmtree(kopie, ignore_errors=True)
    kopie_site(s.site, kopie)
    server = Server(kopie)
    s.dalsi_servery = [server]
    s.url = server.url
    with open(os.path.join(s.site, 'sw.js'), encoding='utf-8') as soubor:
        souboru = len(json.loads(re.search(r'const SOUBORY = (\{.*?\});', soubor.read(), re.S).group(1)))
    s.otevri()
    s.cekej_zpravu(VAROVANI)
    s.odpovez()
    s.cekej_idb([6, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0])
    s.p.cekej(lambda: s.p.js(V_MEZIPAMETI) == souboru, cas=60, popis='the site in the cache')
    # With the manifest, its icons and a service worker the page can be installed.
    chyby = s.p.prikaz('Page.getInstallabilityErrors').get('installabilityErrors')
    if chyby:
        s.selhani(f'the page cannot be installed: {chyby}')

    server.zastav()
    s.otevri()
    # The main window, with no warning before it.
    s.cekej_na_okno(6)
    s.klik(TLACITKO_NOVA)
    s.klik(TLACITKO_DALSI)
    s.over_damy(RESENI_6[0], CERVENA)
    s.zadny_box()

    # A new build: another version in the page and the service worker.
    stara = s.p.js('window.ravelka.verze')
    nova = 'a0' + stara[2:] if not stara.startswith('a0') else 'b0' + stara[2:]
    for jmeno in ('sw.js', 'index.html'):
        cesta = os.path.join(kopie, jmeno)
        with open(os.path.join(s.site, jmeno), encoding='utf-8') as soubor:
            text = soubor.read().replace(stara, nova)
        for konec in ('', '.br', '.gz'):
            if os.path.lexists(cesta + konec):
                os.remove(cesta + konec)
        with open(cesta, 'w', encoding='utf-8') as soubor:
            soubor.write(text)
    server = Server(kopie, port=server.port)
    s.dalsi_servery.append(server)
    s.p.otevri(s.url)
    klice = '(async () => JSON.stringify((await caches.keys()).sort()))()'
    s.p.cekej(lambda: s.p.js(klice) == json.dumps(['ravelka-' + nova]), cas=90,
              popis='the new build in place of the old one')
    s.otevri()
    if s.p.js('window.ravelka.verze') != nova:
        s.selhani('the page still runs the old build')


# What the page downloads itself, and the copy a host sends of each form.
STAHUJE = ('ravelka.js', 'ravelka.wasm')
KONCOVKY = {'br': '.br', 'gzip': '.gz', 'identity': ''}


def pripad_prubeh(s):
    """The page shows a progress bar with the bytes so far, counted as they
    cross the network: from a host that sends brotli, one that sends gzip
    and one that sends the files as they are, its total is the size of what
    that host sends, midway it says what the browser has received within 2 %
    of that, and it ends at that total, which is what the browser has
    received."""
    s.p.prikaz('Network.enable')
    for kodovani, rychlost in (('br', 2_000_000), ('gzip', 3_000_000), ('identity', 8_000_000)):
        server = Server(s.site, kodovani=kodovani)
        s.dalsi_servery = [server]
        s.url = server.url
        celkem = sum(os.path.getsize(os.path.join(s.site, j + KONCOVKY[kodovani])) for j in STAHUJE)
        s.p.prikaz('Network.clearBrowserCache')
        s.p.udalosti.clear()
        s.p.prikaz('Network.emulateNetworkConditions', offline=False, latency=20,
                   downloadThroughput=rychlost / 8, uploadThroughput=rychlost / 8)
        s.p.otevri(s.url)
        stav = '''(() => {
            const Pruh = document.getElementById('pruh');
            return Pruh && !document.getElementById('prubeh').hidden && Pruh.value > Pruh.max * 0.3
                && Pruh.value < Pruh.max * 0.6 ? [document.getElementById('bajty').textContent, Pruh.max, Pruh.value]
                : null;
        })()'''
        text, maximum, nacteno = s.p.cekej(lambda: s.p.js(stav), cas=90,
                                           popis=f'the progress bar midway ({kodovani})')
        # What the browser has received of the two by then, as it came.
        pozadavky = {u['params']['requestId'] for u in s.p.udalosti if u.get('method') == 'Network.responseReceived'
                     and u['params']['response']['url'].rsplit('/', 1)[-1] in STAHUJE}
        po_siti = sum(u['params']['encodedDataLength'] for u in s.p.udalosti
                      if u.get('method') == 'Network.dataReceived' and u['params']['requestId'] in pozadavky)
        s.snimek().uloz(os.path.join(s.slozka_snimku_vzdy(), f'prubeh-{kodovani}.png'))
        if abs(nacteno - po_siti) > celkem / 50:
            s.selhani(f'{kodovani}: the bar says {nacteno} bytes where {po_siti} have come')
        if not re.fullmatch(r'\d+,\d MB z \d+,\d MB', text):
            s.selhani(f'{kodovani}: the progress says ' + repr(text))
        ocekavany = f'{celkem / 1e6:.1f}'.replace('.', ',')
        if maximum != celkem or not text.endswith(f' z {ocekavany} MB'):
            s.selhani(f'{kodovani}: the bar counts to {maximum} ({text!r}), not the {celkem} bytes sent')
        s.p.prikaz('Network.emulateNetworkConditions', offline=False, latency=0, downloadThroughput=-1,
                   uploadThroughput=-1)
        s.otevri()
        # The bar ended at its total, which is what came over the network.
        prijato = s.p.js('performance.getEntriesByType("resource").filter(e => ' + json.dumps(list(STAHUJE))
                         + '.includes(e.name.split("/").pop())).reduce((a, e) => a + e.encodedBodySize, 0)')
        konec = s.p.js('[window.ravelka.nacteno, window.ravelka.celkem]')
        if konec != [celkem, celkem] or prijato != celkem:
            s.selhani(f'{kodovani}: the bar ended at {konec}, the browser received {prijato}, the host sent {celkem}')
        print(f'{kodovani}: {celkem} bytes, midway {text}, {nacteno} where {po_siti} had come')
        server.zastav()


# Each message of the service worker about its download, kept over the
# page's reload in its session storage.
ZAZNAM_SW = '''navigator.serviceWorker && navigator.serviceWorker.addEventListener('message', (Udalost) => {
    if (Udalost.data && Udalost.data.ravelka === 'stahovani') {
        const Zaznam = JSON.parse(sessionStorage.getItem('prubehTestu') || '[]');
        Zaznam.push([Udalost.data.nacteno, Udalost.data.celkem]);
        sessionStorage.setItem('prubehTestu', JSON.stringify(Zaznam));
    }
});'''


def pripad_prubeh_bez_hlavicek(s):
    """A host that sends brotli but not the isolation headers: the service
    worker downloads the site, and the bar it drives counts the bytes that
    host sends, to their end."""
    s.p.prikaz('Page.addScriptToEvaluateOnNewDocument', source=ZAZNAM_SW)
    server = Server(s.site, hlavicky=False, kodovani='br')
    s.dalsi_servery = [server]
    s.url = server.url
    s.otevri()
    with open(os.path.join(s.site, 'sw.js'), encoding='utf-8') as soubor:
        soubory = json.loads(re.search(r'const SOUBORY = (\{.*?\});', soubor.read(), re.S).group(1))
    poslano = 0
    for jmeno in soubory:
        cesta = os.path.join(s.site, 'index.html' if jmeno == './' else jmeno)
        poslano += os.path.getsize(cesta + '.br' if os.path.exists(cesta + '.br') else cesta)
    zaznam = json.loads(s.p.js('sessionStorage.getItem("prubehTestu")') or '[]')
    if len(zaznam) < 10:
        s.selhani(f'{len(zaznam)} messages of the download')
    if zaznam[-1] != [poslano, poslano]:
        s.selhani(f'the bar ended at {zaznam[-1]}, the host sent {poslano} bytes')
    if any(b[0] < a[0] or b[0] > b[1] for a, b in zip(zaznam, zaznam[1:])):
        s.selhani('the bytes so far went back or past the total')
    print(f'{len(zaznam)} messages, {poslano} bytes')


def zkrat(zdroj, cil):
    with open(zdroj, 'rb') as soubor:
        data = soubor.read()
    with open(cil, 'wb') as soubor:
        soubor.write(data[:len(data) // 2])


def pripad_chyba_stazeni(s):
    """A site without its .wasm, and one with it cut short: a Czech message
    that says what happened, and "Zkusit znovu", which starts the program
    once the file is back."""
    kopie = os.path.join(s.slozka_snimku_vzdy(), 'site')
    wasm = ('ravelka.wasm', 'ravelka.wasm.br', 'ravelka.wasm.gz')
    for nazev, priprava, ocekavane in (
        ('chybi', lambda: None, ('Program se nepodařilo stáhnout', 'ravelka.wasm', '404')),
        ('neuplny', lambda: zkrat(os.path.join(s.site, 'ravelka.wasm'), os.path.join(kopie, 'ravelka.wasm')),
         ('neúplný',)),
    ):
        shutil.rmtree(kopie, ignore_errors=True)
        kopie_site(s.site, kopie, bez=wasm)
        priprava()
        server = Server(kopie)
        s.dalsi_servery = [server]
        s.url = server.url
        s.p.otevri(s.url)
        s.p.cekej(lambda: s.p.js('window.ravelka && window.ravelka.stav') == 'chyba', cas=60,
                  popis=f'the message about the download ({nazev})')
        text = s.p.js('document.getElementById("stav").textContent')
        for slovo in ocekavane:
            if slovo not in text:
                s.selhani(f'{nazev}: the message does not say {slovo!r}: {text}')
        over_zkusit_znovu(s)
        s.snimek().uloz(os.path.join(s.slozka_snimku_vzdy(), f'chyba-{nazev}.png'))
        # The file back, and another try.
        for jmeno in wasm:
            if os.path.lexists(os.path.join(kopie, jmeno)):
                os.remove(os.path.join(kopie, jmeno))
            os.symlink(os.path.abspath(os.path.join(s.site, jmeno)), os.path.join(kopie, jmeno))
        s.p.js('document.getElementById("zkusit").click()')
        s.otevri()
        server.zastav()


NEULOZENO = 'Upozornění: Nepodařilo se uložit nastavení,\npříště použiji výchozí'
# The settings dialog is 441 × 206 pixels inside its frame.
DIALOG_SIRKA = 441


def titulek_dialogu(obr):
    """The title bar of the dialog, active or not: left, top, right, bottom;
    or None. Its rows are the only ones of that colour across 240 pixels
    but for the status bar's top line."""
    radky = []
    for y in range(0, obr.vyska, 2):
        for barva, tolerance in BARVY_TITULKU:
            xs = [x for x in range(0, obr.sirka, 4) if blizko(obr.pixel(x, y), barva, tolerance)]
            if len(xs) >= 60:
                radky.append((min(xs), y, max(xs)))
                break
    # A bar is rows together; a line of that colour (the status bar's) is one.
    skupiny = []
    for radka in radky:
        if skupiny and radka[1] - skupiny[-1][-1][1] == 2:
            skupiny[-1].append(radka)
        else:
            skupiny.append([radka])
    pruhy = [g for g in skupiny if len(g) >= 3]
    if not pruhy:
        return None
    g = pruhy[0]
    return (min(r[0] for r in g), g[0][1], max(r[2] for r in g), g[-1][1])


def dialog_cely(s, popis, sirka=DIALOG_SIRKA):
    """Waits until the dialog, sirka pixels wide inside its frame, lies wholly
    on the page; returns its title bar."""
    def uvnitr():
        obr = s.snimek()
        titulek = titulek_dialogu(obr)
        if titulek is None:
            return None
        vlevo, nahore, vpravo, dole = titulek
        # The whole width of the dialog is in its title, the rest of it below.
        if vlevo < 0 or nahore < 0 or vpravo - vlevo < sirka - 8 or vpravo >= obr.sirka - 1:
            return None
        if dole + 206 > obr.vyska:
            return None
        return titulek
    try:
        return s.p.cekej(uvnitr, cas=30, popis=popis)
    except ChybaProhlizece:
        s.selhani(f'{popis}: the dialog is not wholly on the page (title {titulek_dialogu(s.posledni)})')


def velikost_stranky(s, sirka, vyska, orientace=None):
    """The page resized as a browser window or a turned phone resizes it."""
    parametry = dict(width=sirka, height=vyska, deviceScaleFactor=1, mobile=False)
    if orientace:
        parametry['screenOrientation'] = {'type': orientace, 'angle': 0 if orientace.startswith('portrait') else 90}
    s.p.prikaz('Emulation.setDeviceMetricsOverride', **parametry)
    s.p.cekej(lambda: s.p.js(f'innerWidth === {sirka} && innerHeight === {vyska}'), cas=10, popis='the new size')


def klik_v_dialogu(s, titulek, misto):
    """A click at a place of the dialog given as at 1280 × 800, wherever the
    dialog is now."""
    s.klik((misto[0] - DIALOG_TITULEK_VLEVO + titulek[0], misto[1] - DIALOG_TITULEK_NAHORE + titulek[1]))


def odpovida(s, titulek, popis, n, ok=None):
    """The dialog at titulek answers the keyboard: n queens chosen in its
    list with Home and Down, then OK (at ok, if it is not where it is
    designed), give an n × n board."""
    klik_v_dialogu(s, titulek, DIALOG_STRANA_POCET)
    klik_v_dialogu(s, titulek, DIALOG_SEZNAM)
    s.p.klavesa('Home')
    for _ in range(n - NEJMENSI_POCET):
        s.p.klavesa('Down')
    if ok:
        s.klik(ok)
    else:
        klik_v_dialogu(s, titulek, DIALOG_OK)
    try:
        s.p.cekej(lambda: titulek_dialogu(s.snimek()) is None, cas=20, popis=f'{popis}: OK')
    except ChybaProhlizece:
        s.selhani(f'{popis}: OK did not close the dialog')
    s.over_mrizku(n)


def pripad_okna_na_strance(s):
    """The settings dialog is wholly on the page when opened after the page
    has shrunk or turned, and is moved back onto it when that happens while
    it is open; it then still answers."""
    s.otevri()
    s.cekej_zpravu(VAROVANI)
    s.odpovez()
    s.over_mrizku(6)
    s.menu(MENU_NASTAVENI, POLOZKA_UPRAVIT)
    titulek = dialog_cely(s, 'the dialog at 1280 × 800')
    odpovida(s, titulek, 'at 1280 × 800', 5)

    velikost_stranky(s, 800, 600)
    s.menu(MENU_NASTAVENI, POLOZKA_UPRAVIT)
    titulek = dialog_cely(s, 'the dialog reopened at 800 × 600')
    s.posledni.uloz(os.path.join(s.slozka_snimku_vzdy(), 'dialog-800x600.png'))
    odpovida(s, titulek, 'reopened at 800 × 600', 7)

    # Turned to portrait while open, then back to landscape.
    s.menu(MENU_NASTAVENI, POLOZKA_UPRAVIT)
    dialog_cely(s, 'the dialog at 800 × 600')
    velikost_stranky(s, 600, 800, 'portraitPrimary')
    titulek = dialog_cely(s, 'the open dialog after a turn to 600 × 800')
    s.posledni.uloz(os.path.join(s.slozka_snimku_vzdy(), 'dialog-na-vysku.png'))
    odpovida(s, titulek, 'turned to 600 × 800', 8)
    s.menu(MENU_NASTAVENI, POLOZKA_UPRAVIT)
    dialog_cely(s, 'the dialog reopened at 600 × 800')
    velikost_stranky(s, 800, 600, 'landscapePrimary')
    titulek = dialog_cely(s, 'the open dialog turned back to 800 × 600')
    odpovida(s, titulek, 'turned back to 800 × 600', 6)

    # A phone narrower than the dialog: the dialog as wide as the page, and
    # wholly on it; OK and Storno moved in from its right edge still answer.
    velikost_stranky(s, 390, 844, 'portraitPrimary')
    s.menu(MENU_NASTAVENI, POLOZKA_UPRAVIT)
    titulek = dialog_cely(s, 'the dialog on a phone', sirka=390 - 8)
    s.posledni.uloz(os.path.join(s.slozka_snimku_vzdy(), 'dialog-390.png'))
    odpovida(s, titulek, 'on a phone', 9, ok=na_uzkem(titulek, DIALOG_OK))
    s.menu(MENU_NASTAVENI, POLOZKA_UPRAVIT)
    titulek = dialog_cely(s, 'the dialog reopened on a phone', sirka=390 - 8)
    s.klik(na_uzkem(titulek, DIALOG_STORNO))
    try:
        s.p.cekej(lambda: titulek_dialogu(s.snimek()) is None, cas=20, popis='Storno on a phone')
    except ChybaProhlizece:
        s.selhani('Storno on a phone did not close the dialog')
    s.over_mrizku(9)


def na_uzkem(titulek, misto):
    """Where OK or Storno (misto, as at 1280 × 800) is in a dialog narrowed to
    the page: moved with its right edge, 8 pixels from it, not 37."""
    return (misto[0] - DIALOG_TITULEK_VPRAVO + titulek[2] + 37 - 8, misto[1] - DIALOG_TITULEK_NAHORE + titulek[1])


def pripad_dialog_klavesy(s):
    """The dialog opened again, after the page has been resized, is the
    active window and takes keys at once, unclicked: Enter presses its
    focused "Změnit", which opens the colour picker."""
    s.otevri()
    s.cekej_zpravu(VAROVANI)
    s.odpovez()
    s.over_mrizku(6)
    s.otevri_dialog()
    s.klik(DIALOG_STORNO)
    s.over_pixel(DIALOG_TITULEK, AKTIVNI_TITULEK, 12, 'Storno did not close the dialog', je=False)
    for sirka, vyska in ((800, 600), (1280, 800)):
        velikost_stranky(s, sirka, vyska)
        s.menu(MENU_NASTAVENI, POLOZKA_UPRAVIT)
        titulek = dialog_cely(s, f'the dialog reopened at {sirka} × {vyska}')
        s.over_dialog(f'the dialog reopened at {sirka} × {vyska} is not active', titulek=titulek)
        s.posledni.uloz(os.path.join(s.slozka_snimku_vzdy(), f'znovu-{sirka}x{vyska}.png'))
        s.odpovez('Enter')
        modry_vzorek(s)
        s.odpovez('Escape')
        s.over_dialog('the dialog is not active again after the picker', titulek=titulek)
        klik_v_dialogu(s, titulek, DIALOG_STORNO)
        s.p.cekej(lambda: titulek_dialogu(s.snimek()) is None, cas=20, popis='Storno')


def pripad_uloziste_odmita(s, predvolby=None):
    """The browser keeps nothing (a quota of 100 bytes): the load warning as
    on a first start, the save warning once when the defaults are refused, no
    further box at a change, and the save warning again at Konec."""
    if predvolby is None:
        s.p.prikaz('Storage.overrideQuotaForOrigin', origin=s.url.rstrip('/'), quotaSize=100)
    s.otevri()
    s.cekej_zpravu(VAROVANI)
    s.odpovez()
    s.cekej_zpravu(NEULOZENO)
    s.odpovez()
    odmitnuto = 'window.ravelka.nacteni.module().ravelkaUloziste.odmitnuto'
    s.p.cekej(lambda: s.p.js(odmitnuto) >= 1, cas=20, popis='the refused write')
    s.nastav_pocet(7)
    s.over_mrizku(7)
    s.p.cekej(lambda: s.p.js(odmitnuto) >= 2, cas=20, popis='the refused write of the change')
    s.p.cekej(lambda: not s.p.js('window.ravelka.nacteni.module().ravelkaUloziste.bezi'), cas=20,
              popis='the end of the write')
    s.zadny_box()
    s.menu(MENU_ULOHA, POLOZKA_KONEC)
    s.cekej_zpravu(DOTAZ)
    s.odpovez('Enter')
    s.cekej_zpravu(NEULOZENO)
    s.odpovez()
    s.p.cekej(lambda: s.p.js('window.ravelka.stav') == 'konec', cas=30, popis='the end of the program')


def pripad_data_zakazana(s):
    """Site data blocked in the browser: the same warnings."""
    pripad_uloziste_odmita(s, predvolby=True)


def vyjimky(p):
    return [u['params']['exceptionDetails'] for u in p.udalosti if u.get('method') == 'Runtime.exceptionThrown']


def pripad_konzole(s):
    """A walk from the start to Konec → Ano: the page's console holds no
    uncaught exception, and the viewport lets a phone user zoom."""
    s.otevri()
    obsah = s.p.js('document.querySelector("meta[name=viewport]").content')
    if 'user-scalable=0' in obsah or 'user-scalable=no' in obsah or 'maximum-scale' in obsah:
        s.selhani('the viewport forbids zooming: ' + obsah)
    s.cekej_zpravu(VAROVANI)
    s.odpovez()
    s.over_mrizku(6)
    s.klik(TLACITKO_NOVA)
    s.klik(TLACITKO_DALSI)
    s.over_damy(RESENI_6[0], CERVENA)
    s.klik(TLACITKO_POCET)
    s.cekej_zpravu(VYSLEDEK_6)
    s.odpovez()
    # The picker, without picking from the screen.
    s.otevri_dialog()
    s.klik(DIALOG_STRANA_BARVY)
    s.klik(DIALOG_ZMENIT_DAM)
    modry_vzorek(s)
    s.posledni.uloz(os.path.join(s.slozka_snimku_vzdy(), 'vyber-barvy.png'))
    # Escape cancels the picker, wherever Qt has placed it over the dialog.
    s.odpovez('Escape')
    s.over_dialog('Escape did not close the picker over the dialog')
    s.klik(DIALOG_STORNO)
    s.over_dialog('Storno did not close the dialog', je=False)
    s.menu(MENU_ULOHA, POLOZKA_KONEC)
    s.cekej_zpravu(DOTAZ)
    s.odpovez('Enter')
    s.p.cekej(lambda: s.p.js('window.ravelka.stav') == 'konec', cas=30, popis='the end of the program')
    # Whatever the end throws comes before the page says it has ended.
    chyby = vyjimky(s.p)
    if chyby:
        s.selhani('uncaught: ' + '; '.join(str(c.get('exception', {}).get('description')
                                               or c.get('exception', {}).get('value') or c.get('text'))[:300]
                                           for c in chyby))
    if any('QImage::pixel' in radek for radek in s.p.konzole):
        s.selhani('the picker read the screen')


PRIPADY = {
    'prvni_navsteva': pripad_prvni_navsteva,
    'barvy': pripad_barvy,
    'boxy_nad_okny': pripad_boxy_nad_okny,
    'bez_hlavicek': pripad_bez_hlavicek,
    'pocet_15': pripad_pocet_15,
    'okna_na_strance': pripad_okna_na_strance,
    'dialog_klavesy': pripad_dialog_klavesy,
    'uloziste_odmita': pripad_uloziste_odmita,
    'data_zakazana': pripad_data_zakazana,
    'konzole': pripad_konzole,
    'bez_sdilene_pameti': pripad_bez_sdilene_pameti,
    'druha_navsteva': pripad_druha_navsteva,
    'prubeh': pripad_prubeh,
    'prubeh_bez_hlavicek': pripad_prubeh_bez_hlavicek,
    'chyba_stazeni': pripad_chyba_stazeni,
}
# A profile whose user blocks the data of every site.
PREDVOLBY = {
    'data_zakazana': {'profile': {'default_content_setting_values': {'cookies': 2}}},
    'bez_sdilene_pameti': {'profile': {'default_content_setting_values': {'cookies': 2}}},
}


def prikaz_serveru(adresar, hlavicky=True, port=0, kodovani=None):
    """web/server.py, as make web-serve runs it (if kodovani is given,
    sending only that form whatever the browser accepts, and without the
    isolation headers unless hlavicky), or a host that serves plain files
    and no headers of its own."""
    if kodovani:
        return [sys.executable, '-c',
                'import sys\n'
                f'sys.path.insert(0, {os.path.join(KOREN, "web")!r})\n'
                'import server\n'
                f'server.prijimane = lambda hlavicka: {{{kodovani!r}}}\n'
                + ('' if hlavicky else 'server.Obsluha.hlavicky_izolace = lambda self: None\n') +
                'sys.argv[1:] = sys.argv[2:]\n'
                'sys.exit(server.main())\n', 'server.py', '--port', str(port), '--tise', adresar]
    if hlavicky:
        return [sys.executable, os.path.join(KOREN, 'web', 'server.py'), '--port', str(port), '--tise', adresar]
    return [sys.executable, '-u', '-c',
            'import functools, http.server, sys\n'
            'h = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])\n'
            'h.log_message = lambda *a: None\n'
            's = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), h)\n'
            'print(f"http://127.0.0.1:{s.server_address[1]}/", flush=True)\n'
            's.serve_forever()\n', adresar, str(port)]


class Server:
    def __init__(self, adresar, hlavicky=True, port=0, kodovani=None):
        self.proces = subprocess.Popen(prikaz_serveru(adresar, hlavicky, port, kodovani), stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
        self.url = self.proces.stdout.readline().strip()
        if not self.url:
            self.zastav()
            raise ChybaProhlizece(f'no server on {adresar}')
        self.port = int(self.url.rstrip('/').rsplit(':', 1)[1])

    def zastav(self):
        if self.proces.poll() is None:
            self.proces.terminate()
        self.proces.wait()
        self.proces.stdout.close()


# Cases on a host without the isolation headers.
BEZ_HLAVICEK = {'bez_hlavicek', 'bez_sdilene_pameti'}


def vzhled_stranky(site):
    """The windows' places and colours as the Qt that built the site draws them."""
    with open(os.path.join(site, 'qtloader.js'), encoding='utf-8') as soubor:
        if 'function qtLoad' in soubor.read():
            vzhled_qt_6_8()


def main():
    adresar, pripad = sys.argv[1], sys.argv[2]
    site = os.path.join(adresar, 'site')
    vzhled_stranky(site)
    server = Server(site, hlavicky=pripad not in BEZ_HLAVICEK)
    try:
        with Prohlizec(predvolby=PREDVOLBY.get(pripad)) as prohlizec:
            stranka = Stranka(prohlizec, server.url, os.path.join(adresar, 'testy-web', pripad))
            stranka.site, stranka.server = site, server
            try:
                PRIPADY[pripad](stranka)
            except (Selhani, ChybaProhlizece) as chyba:
                print('FAIL:', chyba, file=sys.stderr)
                print('console:', *prohlizec.konzole[-20:], sep='\n  ', file=sys.stderr)
                return 1
            finally:
                for dalsi in getattr(stranka, 'dalsi_servery', []):
                    dalsi.zastav()
    finally:
        server.zastav()
    print('OK')
    return 0


if __name__ == '__main__':
    sys.exit(main())
