#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""The page from the keyboard only, as a user without a mouse meets it.

    test_klavesnice.py ADRESAR

A chromium window with its own toolbar on an X server of the test's own
(Xvfb), the keys pressed through XTEST (xdotool), so that they come as a real
keyboard's do: through the browser's window, which takes for itself what the
page leaves it. The page is opened by typing its address, then the menu, a new
task, the next solution, the dialog with a changed count and the quit
question answered "Ne" are all reached by keys; Tab never leaves the page,
F6, Shift+F6 and Ctrl+L still move between it and the browser's toolbar.
Every key is waited for until
its release has reached the page's canvas: a key the browser took for its
toolbar never gets there.
"""
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

warnings.simplefilter('error')

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prohlizec import ChybaProhlizece, Prohlizec  # noqa: E402
from test_stranka import (CERVENA, DOTAZ, RESENI_6, VAROVANI,  # noqa: E402
                          Selhani, Server, Stranka, blizko, vzhled_stranky)

# Where the first title of the menu bar ("Úloha") lies, and the style's highlight.
TITUL_ULOHA = range(0, 45), range(2, 17)
ZVYRAZNENI = (48, 140, 198)

# What the page's canvas has been given of the keys, from the first listener
# of all: each key's release, and where the browser's focus was.
SLEDUJ_KLAVESY = '''(() => {
    window.klavesyTestu = [];
    for (const Typ of ['keydown', 'keyup'])
        window.addEventListener(Typ, U => window.klavesyTestu.push(
            [U.type, U.key, document.getElementById('plocha').contains(U.target)]), true);
    return true;
})()'''


class Displej:
    """Xvfb on a free display, which it picks itself."""

    def __init__(self):
        # A server that ends before it takes a client (a display number
        # another server of the machine holds in a way its lock files do not
        # show) is started again: it picks the number anew.
        for pokus in range(3):
            with tempfile.TemporaryFile() as vystup:
                try:
                    self._spust(vystup)
                    return
                except ChybaProhlizece as chyba:
                    if pokus == 2:
                        vystup.seek(0)
                        raise ChybaProhlizece(f'{chyba}: {vystup.read()[-2000:].decode(errors="replace")}') from chyba

    def _spust(self, vystup):
        cteni, zapis = os.pipe()
        self.proces = subprocess.Popen(
            ['Xvfb', '-displayfd', str(zapis), '-screen', '0', '1280x1100x24', '-nolisten', 'tcp', '-noreset'],
            pass_fds=[zapis], stdout=subprocess.DEVNULL, stderr=vystup)
        os.close(zapis)
        try:
            pripraveno, _, _ = select.select([cteni], [], [], 30)
            cislo = os.read(cteni, 64).decode().strip() if pripraveno else ''
        finally:
            os.close(cteni)
        if not cislo:
            self.zastav()
            raise ChybaProhlizece('Xvfb did not start')
        self.jmeno = ':' + cislo
        self.prostredi = dict(os.environ, DISPLAY=self.jmeno)
        # The number comes before the server takes clients.
        konec = time.monotonic() + 30
        while subprocess.run(['xdotool', 'getdisplaygeometry'], env=self.prostredi, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, timeout=30, check=False).returncode != 0:
            if time.monotonic() > konec or self.proces.poll() is not None:
                self.zastav()
                raise ChybaProhlizece(f'Xvfb on {self.jmeno} takes no clients')
            time.sleep(0.05)

    def xdotool(self, *argumenty):
        return subprocess.run(['xdotool', *argumenty], env=self.prostredi, capture_output=True, text=True,
                              timeout=60, check=False).stdout

    def snimek(self, cesta):
        subprocess.run(['import', '-window', 'root', cesta], env=self.prostredi, timeout=60, check=False)

    def zastav(self):
        if self.proces.poll() is None:
            self.proces.terminate()
        self.proces.wait()


class Klavesnice:
    """Keys into the browser's window, each waited for in the page."""

    def __init__(self, stranka, displej):
        self.s, self.p, self.d = stranka, stranka.p, displej
        okna = self.p.cekej(lambda: self.d.xdotool('search', '--onlyvisible', '--class', 'chromium').split(),
                            popis="the browser's window")
        self.okno = okna[-1]
        self.d.xdotool('windowfocus', '--sync', self.okno)

    def napis(self, text):
        """Typed into what has the focus in the browser (not the page)."""
        self.d.xdotool('type', '--delay', '20', text)

    def mimo_stranku(self, klavesa):
        self.d.xdotool('key', klavesa)

    def __call__(self, *klavesy):
        """Each key pressed and released, then waited for until its release has
        reached the canvas and the page has come to rest."""
        for klavesa in klavesy:
            self.p.js('window.klavesyTestu.length = 0')
            self.d.xdotool('key', klavesa)
            hlavni = klavesa.split('+')[-1]
            jmeno = {'Return': 'Enter', 'Down': 'ArrowDown', 'Up': 'ArrowUp', 'Right': 'ArrowRight',
                     'Left': 'ArrowLeft', 'space': ' ', 'alt': 'Alt', 'Alt_L': 'Alt'}.get(hlavni, hlavni)
            try:
                self.p.cekej(lambda: self.p.js(f'window.klavesyTestu.some(K => K[0] === "keyup" && '
                                               f'K[1].toLowerCase() === {jmeno.lower()!r} && K[2])'),
                             cas=30, popis=f'{klavesa} at the canvas')
            except ChybaProhlizece:
                self.s.snimek()
                self.s.selhani(f'{klavesa} did not reach the page: {self.p.js("window.klavesyTestu")}, '
                               f'focus in the page: {self.p.js("document.hasFocus()")}')
            self.p.klid()

    def ma_fokus(self):
        return self.p.js('document.hasFocus() && document.getElementById("plocha").contains(document.activeElement)')


def zvyraznenych(s):
    """How many pixels of the first menu title are of the highlight."""
    obr = s.snimek()
    return sum(blizko(obr.pixel(x, y), ZVYRAZNENI, 24) for x in TITUL_ULOHA[0] for y in TITUL_ULOHA[1])


def titul_zvyraznen(s):
    # The most of the title's box but its letters.
    if zvyraznenych(s) < 250:
        s.selhani('the first menu title is not highlighted')


def titul_nezvyraznen(s):
    if zvyraznenych(s):
        s.selhani('the first menu title is still highlighted')


def prochazka(s, k, displej, slozka):
    # The address typed into the browser's own address bar.
    k.mimo_stranku('ctrl+l')
    k.napis(s.url)
    k.mimo_stranku('Return')
    s.p.cekej(lambda: s.p.js('window.ravelka && window.ravelka.stav') in ('bezi', 'chyba'), cas=90,
              popis='the program to start')
    if s.p.js('window.ravelka.stav') != 'bezi':
        s.selhani('the page says: ' + s.p.js('document.getElementById("stav").textContent'))
    s.p.js(SLEDUJ_KLAVESY)
    s.cekej_zpravu(VAROVANI)
    k('Return')
    s.over_mrizku(6)

    # Alt: the menu bar has the keyboard, its first title is highlighted;
    # Escape gives it back.
    k('alt')
    s.dokud(titul_zvyraznen, s)
    s.posledni.uloz(os.path.join(slozka, 'po-alt.png'))
    displej.snimek(os.path.join(slozka, 'po-alt-obrazovka.png'))
    k('Escape')
    s.dokud(titul_nezvyraznen, s)

    # "Úloha" → "Nová úloha", then "Najdi další řešení" (the second item,
    # enabled by the new task): the first solution is drawn.
    k('F10')
    s.dokud(titul_zvyraznen, s)
    k('Down', 'Return')
    k('alt', 'Down', 'Down', 'Return')
    s.over_damy(RESENI_6[0], CERVENA)

    # "Nastavení" → "Upravit...": the dialog, its list one down (7), OK.
    k('alt', 'Right', 'Down', 'Return')
    s.over_dialog('the dialog did not open')
    s.snimek().uloz(os.path.join(slozka, 'dialog.png'))
    # It opens on "Barvy" with the focus on the tabs: to "Počet", on to its
    # list, one down, on to OK, pressed.
    k('Left')
    s.snimek().uloz(os.path.join(slozka, 'dialog-zalozky.png'))
    k('Tab', 'Down')
    s.snimek().uloz(os.path.join(slozka, 'dialog-seznam.png'))
    k('Tab')
    s.snimek().uloz(os.path.join(slozka, 'dialog-ok.png'))
    k('space')
    s.over_dialog('OK did not close the dialog', je=False)
    # OK ends the task: the new board, 7 × 7, empty.
    s.over_mrizku(7)

    # "Úloha" → "Konec" (the last item, Up from the first), and the question.
    k('alt', 'Down', 'Up', 'Return')
    s.cekej_zpravu(DOTAZ)
    # Tab and Shift+Tab move between its buttons and stay in the program.
    k('Tab', 'shift+Tab', 'Tab')
    if not k.ma_fokus():
        s.selhani('Tab in the question left the page')
    s.snimek().uloz(os.path.join(slozka, 'dotaz-tab.png'))
    k('alt+n')
    s.zadny_box()
    if s.p.js('window.ravelka.stav') != 'bezi':
        s.selhani('"Ne" ended the program')
    s.over_mrizku(7)
    # The program still answers: its menu bar takes Alt again.
    k('alt')
    s.dokud(titul_zvyraznen, s)
    k('Escape')

    # The browser's own keys for leaving the page stay the browser's: F6 to
    # its toolbar and Shift+F6 back, where the program has the keyboard
    # again, and Ctrl+L to the address bar.
    k.mimo_stranku('F6')
    s.p.cekej(lambda: not s.p.js('document.hasFocus()'), cas=30, popis='F6 to leave the page')
    k.mimo_stranku('shift+F6')
    s.p.cekej(k.ma_fokus, cas=30, popis='Shift+F6 back to the page')
    k('alt')
    s.dokud(titul_zvyraznen, s)
    k('Escape')
    k.mimo_stranku('ctrl+l')
    s.p.cekej(lambda: not s.p.js('document.hasFocus()'), cas=30, popis='Ctrl+L to leave the page')


def main():
    adresar = sys.argv[1]
    slozka = os.path.join(adresar, 'testy-web', 'klavesnice')
    shutil.rmtree(slozka, ignore_errors=True)
    os.makedirs(slozka)
    vzhled_stranky(os.path.join(adresar, 'site'))
    server = Server(os.path.join(adresar, 'site'))
    displej = Displej()
    try:
        with Prohlizec(displej=displej.jmeno) as prohlizec:
            stranka = Stranka(prohlizec, server.url, slozka)
            try:
                prochazka(stranka, Klavesnice(stranka, displej), displej, slozka)
            except (Selhani, ChybaProhlizece) as chyba:
                displej.snimek(os.path.join(slozka, 'selhani-obrazovka.png'))
                print('FAIL:', chyba, file=sys.stderr)
                print('console:', *prohlizec.konzole[-20:], sep='\n  ', file=sys.stderr)
                return 1
    finally:
        displej.zastav()
        server.zastav()
    print('OK')
    return 0


if __name__ == '__main__':
    sys.exit(main())
