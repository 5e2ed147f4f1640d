#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""The page as a screen reader finds it: the browser's accessibility tree,
read through the DevTools protocol (Accessibility.getFullAXTree), at each
step of a walk.

    test_pristupnost.py ADRESAR PRIPAD

ADRESAR is build-web/; PRIPAD one of the cases below. The walk goes as
test_stranka.py's do, with the mouse on the canvas, and a few buttons are
activated through the page's own elements instead, as a screen reader's
default action does: that must press the program's button.
"""
import os
import sys
import warnings

warnings.simplefilter('error')

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prohlizec import ChybaProhlizece, Prohlizec  # noqa: E402
import test_stranka as S  # noqa: E402

VAROVANI_TEXT = 'Nepodařilo se načíst nastavení,\npoužiji výchozí'
VYSLEDEK_6_TEXT = 'Úloha 6 dam má 4 řešení \na bylo třeba 894 pokusů o umístění dámy'
DOTAZ_TEXT = 'Opravdu chceš skončit?'


def predlozka_v(poradi):
    """ "v" or "ve" before an ordinal as Czech says it."""
    return 've' if poradi in (2, 3, 4, 12, 13, 14) or 20 <= poradi <= 49 else 'v'


def popis_reseni(reseni):
    return 'Řešení: ' + ', '.join(f'{predlozka_v(k + 1)} {k + 1}. řadě dáma {predlozka_v(s + 1)} {s + 1}. sloupci'
                                  for k, s in enumerate(reseni))


def bez_mezer(text):
    """A text as the browser gives a name or description: white space
    collapsed."""
    return ' '.join(text.split())


class Uzel:
    """One node of the browser's accessibility tree that is not ignored."""

    def __init__(self, data, rodic):
        self.data, self.rodic, self.deti = data, rodic, []
        self.role = data.get('role', {}).get('value')
        self.jmeno = data.get('name', {}).get('value', '')
        self.popis = data.get('description', {}).get('value', '')
        self.vlastnosti = {v['name']: v['value'].get('value') for v in data.get('properties', [])}

    def __repr__(self):
        return f'{self.role} {self.jmeno!r}' + (f' ({self.popis!r})' if self.popis else '')

    def vse(self):
        yield self
        for dite in self.deti:
            yield from dite.vse()

    def najdi(self, role, jmeno=None):
        return [u for u in self.vse() if u.role == role and (jmeno is None or u.jmeno == jmeno)]

    def jeden(self, role, jmeno=None):
        nalezene = self.najdi(role, jmeno)
        if len(nalezene) != 1:
            raise S.Selhani(f'{len(nalezene)} nodes {role} {jmeno!r} under {self!r}')
        return nalezene[0]

    def text(self):
        return ' '.join(u.jmeno for u in self.vse() if u.role == 'StaticText')

    def vypis(self, hloubka=0):
        radky = ['  ' * hloubka + repr(self) + ''.join(
            f' {k}' for k in ('focused', 'disabled', 'selected') if self.vlastnosti.get(k))]
        for dite in self.deti:
            radky += dite.vypis(hloubka + 1)
        return radky


class Strom:
    """The page's accessibility tree, as getFullAXTree gives it, the ignored
    nodes left out and their children given to the nearest one kept."""

    def __init__(self, p):
        uzly = p.prikaz('Accessibility.getFullAXTree')['nodes']
        podle_id = {u['nodeId']: u for u in uzly}

        def sestav(data, rodic):
            uzel = rodic
            if not data.get('ignored'):
                uzel = Uzel(data, rodic)
                if rodic is not None:
                    rodic.deti.append(uzel)
            for dite in data.get('childIds', []):
                if dite in podle_id:
                    kus = sestav(podle_id[dite], uzel)
                    uzel = uzel or kus
            return uzel

        self.koren = sestav(uzly[0], None)

    def __str__(self):
        return '\n'.join(self.koren.vypis())

    def aplikace(self):
        return self.koren.jeden('application')

    def zamereny(self):
        return [u for u in self.koren.vse() if u.vlastnosti.get('focused') and u.role != 'RootWebArea']


class Pristupnost:
    def __init__(self, s):
        self.s, self.p = s, s.p
        self.p.prikaz('DOM.enable')
        self.p.prikaz('Accessibility.enable')
        self.posledni = None

    def cekej(self, popis, kontrola, cas=30):
        """Waits until kontrola(tree) passes (it fails by Selhani); returns
        what it returns. At the deadline the failure names the tree."""
        chyba = [None]

        def zkus():
            self.posledni = Strom(self.p)
            try:
                return kontrola(self.posledni) or True
            except S.Selhani as vyjimka:
                chyba[0] = vyjimka
                return None
        try:
            return self.p.cekej(zkus, cas=cas, popis=popis)
        except ChybaProhlizece:
            self.s.snimek()
            self.s.selhani(f'{popis}: {chyba[0]}\n{self.posledni}')

    def aktivuj(self, uzel):
        """What a screen reader's default action does: a click on the
        node's element."""
        objekt = self.p.prikaz('DOM.resolveNode', backendNodeId=uzel.data['backendDOMNodeId'])['object']
        self.p.prikaz('Runtime.callFunctionOn', objectId=objekt['objectId'],
                      functionDeclaration='function () { this.click(); }')


def over(podminka, text):
    if not podminka:
        raise S.Selhani(text)


def zamereny(strom, role, jmeno):
    """The one node with the browser's focus is role jmeno."""
    fokus = strom.zamereny()
    over(len(fokus) == 1 and fokus[0].role == role and fokus[0].jmeno == jmeno,
         f'the focus is on {fokus}, not {role} {jmeno!r}')


def box(strom, titulek, text, tlacitka):
    """The alert dialog titulek says text and holds exactly the buttons
    tlacitka."""
    okno = strom.aplikace().jeden('alertdialog', titulek)
    over(okno.popis == bez_mezer(text), f'{okno!r} describes itself as {okno.popis!r}')
    over(bez_mezer(okno.text()) == bez_mezer(text), f'{okno!r} holds the text {okno.text()!r}')
    jmena = [u.jmeno for u in okno.najdi('button')]
    over(jmena == tlacitka, f'{okno!r} has the buttons {jmena}')
    return okno


def bez_boxu(strom):
    okna = strom.aplikace().najdi('alertdialog')
    over(not okna, f'boxes still there: {okna}')


def pripad_strom(s):
    """First visit, board, a solution, the menus, the dialog with its list
    and both colour buttons, a count's result and the quit question, each
    as the tree holds it."""
    a = Pristupnost(s)
    s.otevri()
    s.p.js(S.SLEDUJ_ZPRAVY)

    # The warning before the window: the canvas is the application, no text
    # field, and holds the box with its text and its button, which has the
    # focus. The alertdialog is what says it: no live region repeats it.
    s.cekej_zpravu(S.VAROVANI)

    def varovani(strom):
        aplikace = strom.aplikace()
        over(aplikace.jmeno == 'Ravelka', f'the application is named {aplikace.jmeno!r}')
        over(not aplikace.vlastnosti.get('editable'), 'the canvas is editable')
        box(strom, 'Upozornění', VAROVANI_TEXT, ['OK'])
        zamereny(strom, 'button', 'OK')
        oblasti = [u for u in strom.koren.vse() if u.vlastnosti.get('live') not in (None, 'off')]
        over(not oblasti, f'live regions beside the box: {oblasti}')
    a.cekej('the first visit', varovani)
    # Its OK pressed through the page's element closes the box.
    a.aktivuj(a.posledni.aplikace().jeden('alertdialog').jeden('button', 'OK'))
    a.cekej('the warning closed by its OK', bez_boxu)
    s.over_mrizku(6)
    if s.oznameni():
        s.selhani('a box is still open: ' + repr(s.oznameni()))

    # The board: the main window with its menu bar, toolbar, status bar and
    # the empty board, which has the focus.
    def deska(popis, povoleno):
        def kontrola(strom):
            bez_boxu(strom)
            okno = strom.aplikace().jeden('group', 'Ravelka')
            sachovnice = okno.jeden('image', 'Šachovnice')
            over(sachovnice.popis == popis, f'the board is described as {sachovnice.popis!r}')
            zamereny(strom, 'image', 'Šachovnice')
            nabidka = okno.jeden('menubar', 'Nabídka')
            polozky = [u.jmeno for u in nabidka.najdi('menuitem')]
            over(polozky == ['Úloha', 'Nastavení', 'Nápověda'], f'the menu bar holds {polozky}')
            over(all(u.vlastnosti.get('hasPopup') == 'menu' for u in nabidka.najdi('menuitem')),
                 'a menu title does not say it opens a menu')
            panel = okno.jeden('toolbar', 'Panel nástrojů')
            for jmeno in ('Najdi další řešení', 'Celkový počet řešení'):
                tlacitko = panel.jeden('button', jmeno)
                over(bool(tlacitko.vlastnosti.get('disabled')) != povoleno,
                     f'{tlacitko!r} is {"disabled" if tlacitko.vlastnosti.get("disabled") else "enabled"}')
            okno.jeden('status', 'Stavový řádek')
        return kontrola
    a.cekej('the board', deska('Prázdná šachovnice 6 × 6', False))

    # The menu "Úloha" open: its items, the two task commands disabled.
    s.klik(S.MENU_ULOHA)

    def menu(strom):
        nabidka = strom.aplikace().jeden('menubar', 'Nabídka')
        polozky = nabidka.jeden('menu').najdi('menuitem')
        jmena = [(u.jmeno, bool(u.vlastnosti.get('disabled'))) for u in polozky]
        over(jmena == [('Nová úloha', False), ('Najdi další řešení', True), ('Celkový počet řešení', True),
                       ('Konec', False)], f'the menu holds {jmena}')
    a.cekej('the menu Úloha', menu)
    s.p.klavesa('Escape')
    s.p.klavesa('Escape')
    s.p.klid()

    # A solution: the new description, and the task commands enabled.
    s.klik(S.TLACITKO_NOVA)
    s.klik(S.TLACITKO_DALSI)
    s.over_damy(S.RESENI_6[0], S.CERVENA)
    a.cekej('the first solution', deska(popis_reseni(S.RESENI_6[0]), True))
    s.klik(S.TLACITKO_DALSI)
    a.cekej('the second solution', deska(popis_reseni(S.RESENI_6[1]), True))

    # The dialog: its tabs, the list with the chosen count, which has the
    # focus once clicked, then the colour buttons with their colours in
    # words, OK and Storno.
    s.otevri_dialog()
    s.klik(S.DIALOG_STRANA_POCET)
    s.klik(S.DIALOG_SEZNAM)

    def dialog(strom, strana):
        okno = strom.aplikace().jeden('dialog', 'Nastavení')
        zalozky = okno.jeden('tablist')
        jmena = [(u.jmeno, bool(u.vlastnosti.get('selected'))) for u in zalozky.najdi('tab')]
        over(jmena == [('Počet', strana == 'Počet'), ('Barvy', strana == 'Barvy')], f'the tabs are {jmena}')
        over([u.jmeno for u in okno.deti if u.role == 'button'] == ['OK', 'Storno'],
             f'the dialog\'s buttons are {okno.najdi("button")}')
        return okno

    def pocet(strom):
        seznam = dialog(strom, 'Počet').jeden('listbox', 'Určete počet dam:')
        vybrane = [u.jmeno for u in seznam.najdi('option') if u.vlastnosti.get('selected')]
        over(vybrane == ['6'], f'the list has {vybrane} chosen')
        zamereny(strom, 'option', '6')
    a.cekej('the dialog\'s list', pocet)
    s.klik(S.DIALOG_STRANA_BARVY)

    def barvy(strom):
        okno = dialog(strom, 'Barvy')
        popisy = [u.popis for u in okno.najdi('button', 'Změnit')]
        over(popisy == ['Změnit barvu dam, nyní červená', 'Změnit barvu čar, nyní černá'],
             f'the colour buttons say {popisy}')
        over(not okno.najdi('listbox'), 'the list of the hidden tab is there')
    a.cekej('the dialog\'s colours', barvy)
    # Storno pressed through its element closes the dialog.
    a.aktivuj(a.posledni.aplikace().jeden('dialog', 'Nastavení').jeden('button', 'Storno'))
    a.cekej('the dialog closed by its Storno',
            lambda strom: over(not strom.aplikace().najdi('dialog'), 'the dialog is still there'))

    # A count's result: the box with its text and OK, the status bar at its
    # end; both gone with the box.
    s.klik(S.TLACITKO_POCET)
    s.cekej_zpravu(S.VYSLEDEK_6)

    def vysledek(strom):
        box(strom, 'Celkový počet řešení', VYSLEDEK_6_TEXT, ['OK'])
        zamereny(strom, 'button', 'OK')
        stav = strom.aplikace().jeden('status', 'Stavový řádek')
        over(stav.text() == '100 %', f'the status bar says {stav.text()!r}')
    a.cekej('the count\'s result', vysledek)
    s.odpovez()

    def po_vysledku(strom):
        bez_boxu(strom)
        stav = strom.aplikace().jeden('status', 'Stavový řádek')
        over(stav.text() == '', f'the status bar still says {stav.text()!r}')
        zamereny(strom, 'image', 'Šachovnice')
    a.cekej('the result box closed', po_vysledku)

    # The quit question with Ano and Ne; Ne pressed through its element
    # keeps the program, and the question asked again is said again.
    s.menu(S.MENU_ULOHA, S.POLOZKA_KONEC)
    s.cekej_zpravu(S.DOTAZ)

    def dotaz(strom):
        box(strom, 'Dotaz', DOTAZ_TEXT, ['Ano', 'Ne'])
        zamereny(strom, 'button', 'Ano')
    a.cekej('the quit question', dotaz)
    a.aktivuj(a.posledni.aplikace().jeden('alertdialog', 'Dotaz').jeden('button', 'Ne'))
    a.cekej('the question answered Ne', lambda strom: (bez_boxu(strom), zamereny(strom, 'image', 'Šachovnice')))
    if s.oznameni() or s.p.js('window.ravelka.stav') != 'bezi':
        s.selhani(f'after Ne the page is {s.p.js("window.ravelka.stav")!r}, a box is still open: {s.oznameni()!r}')
    s.menu(S.MENU_ULOHA, S.POLOZKA_KONEC)
    s.cekej_zpravu(S.DOTAZ)
    a.cekej('the quit question again', dotaz)
    rekla = s.p.js('window.zpravyTestu')
    if rekla != [S.VAROVANI, S.VYSLEDEK_6, S.DOTAZ, S.DOTAZ]:
        s.selhani(f'the boxes shown: {rekla}')
    s.odpovez('Enter')
    s.p.cekej(lambda: s.p.js('window.ravelka.stav') == 'konec', cas=30, popis='the end of the program')


PRIPADY = {
    'strom': pripad_strom,
}


def main():
    adresar, pripad = sys.argv[1], sys.argv[2]
    S.vzhled_stranky(os.path.join(adresar, 'site'))
    server = S.Server(os.path.join(adresar, 'site'))
    try:
        with Prohlizec() as prohlizec:
            stranka = S.Stranka(prohlizec, server.url, os.path.join(adresar, 'testy-web', 'pristupnost_' + pripad))
            try:
                PRIPADY[pripad](stranka)
            except (S.Selhani, ChybaProhlizece) as chyba:
                print('FAIL:', chyba, file=sys.stderr)
                print('console:', *prohlizec.konzole[-20:], sep='\n  ', file=sys.stderr)
                return 1
    finally:
        server.zastav()
    print('OK')
    return 0


if __name__ == '__main__':
    sys.exit(main())
