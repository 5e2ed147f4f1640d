#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# A real AT-SPI client, as a screen reader sees the program: the board, the
# two task commands, the About box, the settings dialog and the exit question.
# Commands that open a modal window are pressed by a child process of this
# script, since the press returns only when the window has closed.
#
#   pristupnost_atspi.py            the whole check
#   pristupnost_atspi.py --strom    print the accessible tree of the program
#   pristupnost_atspi.py --stiskni ROLE NAME   press one control (role as a
#                                              number) and return
import os
import subprocess
import sys
import time
import warnings

import pyatspi
from gi.repository import Atspi, GLib

# Strict, as the shell scripts are: a warning fails the test as an error does.
# Set after the imports, which gi's own importer warns of.
warnings.simplefilter("error")

PRVNI_RESENI = ("Řešení: v 1. řadě dáma ve 2. sloupci, ve 2. řadě dáma ve 4. sloupci, "
                "ve 3. řadě dáma v 6. sloupci, ve 4. řadě dáma v 1. sloupci, "
                "v 5. řadě dáma ve 3. sloupci, v 6. řadě dáma v 5. sloupci")


# Children still pressing a control, ended by their PIDs when this one fails.
STISKY = []


def selhani(zprava):
    print("FAIL: " + zprava, file=sys.stderr)
    for proces in STISKY:
        if proces.poll() is None:
            proces.kill()
            proces.wait()
    sys.exit(1)


def obslouzit(sekund):
    """Handles the events that arrive for up to sekund seconds; the pause
    between two looks of a wait."""
    kontext = GLib.MainContext.default()
    konec = time.monotonic() + sekund
    while time.monotonic() < konec:
        if not kontext.iteration(False):
            time.sleep(0.01)


def spi(pid):
    """Whether every thread of process pid sleeps (or the process is gone)."""
    try:
        vlakna = os.listdir("/proc/%d/task" % pid)
    except OSError:
        return True
    for vlakno in vlakna:
        try:
            with open("/proc/%d/task/%s/stat" % (pid, vlakno)) as soubor:
                stav = soubor.read().rsplit(")", 1)[1].split()[0]
        except (OSError, IndexError):
            continue
        if stav not in "SZI":
            return False
    return True


def klid(limit=15.0):
    """Waits until the program, the accessibility bus and the registry (the
    PIDs in RAVELKA_KLID_PIDS) sleep at three looks in a row, then handles
    every event that has come: all they were to send on what was done before
    has been sent and heard. One look reads the threads one after another and
    may miss a wake-up passed between two of them; three in a row do not."""
    pids = [int(p) for p in os.environ["RAVELKA_KLID_PIDS"].split()]
    kontext = GLib.MainContext.default()
    konec = time.monotonic() + limit
    v_rade = 0
    while v_rade < 3:
        if time.monotonic() > konec:
            selhani("the program and the accessibility bus did not come to rest")
        while kontext.iteration(False):
            pass
        v_rade = v_rade + 1 if all(spi(p) for p in pids) else 0
        obslouzit(0.02)
    while kontext.iteration(False):
        pass


def cekej(podminka, popis, limit=15.0):
    konec = time.monotonic() + limit
    while time.monotonic() < konec:
        try:
            vysledek = podminka()
        except Exception:  # an object that went away while it was read
            vysledek = None
        if vysledek:
            return vysledek
        obslouzit(0.05)
    selhani("timed out waiting for " + popis)


def potomci(objekt):
    for i in range(objekt.childCount):
        dite = objekt.getChildAtIndex(i)
        if dite is not None:
            yield dite


def najdi_vse(koren, role, jmeno=None):
    nalezene = []
    zasobnik = [koren]
    while zasobnik:
        objekt = zasobnik.pop()
        if objekt.getRole() == role and (jmeno is None or objekt.name == jmeno):
            nalezene.append(objekt)
        zasobnik.extend(reversed(list(potomci(objekt))))
    return nalezene


def najdi(koren, role, jmeno):
    nalezene = najdi_vse(koren, role, jmeno)
    return nalezene[0] if nalezene else None


def aplikace():
    plocha = pyatspi.Registry.getDesktop(0)
    for app in potomci(plocha):
        if app.name == "Ravelka":
            return app
    return None


def okno_programu():
    app = aplikace()
    return najdi(app, pyatspi.ROLE_FRAME, "Ravelka") if app is not None else None


def ma_stav(objekt, stav):
    return objekt.getState().contains(stav)


def stiskni(objekt):
    akce = objekt.queryAction()
    jmena = [akce.getName(i) for i in range(akce.nActions)]
    if not jmena:
        selhani("%r offers no action" % objekt.name)
    akce.doAction(jmena.index("Press") if "Press" in jmena else 0)


def vypis(objekt, hloubka=0):
    try:
        stavy = [pyatspi.stateToString(s) for s in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED,
                                                     pyatspi.STATE_ENABLED, pyatspi.STATE_SHOWING)
                 if ma_stav(objekt, s)]
        vztahy = []
        for vztah in objekt.getRelationSet():
            cile = [vztah.getTarget(i) for i in range(vztah.getNTargets())]
            vztahy.append("%s %s" % (pyatspi.relationToString(vztah.getRelationType()),
                                     ",".join(repr(c.name) for c in cile)))
        radek = "%s[%s] %r" % ("  " * hloubka, objekt.getRoleName(), objekt.name)
        if objekt.description:
            radek += " popis=%r" % objekt.description
        if stavy:
            radek += " {%s}" % ",".join(stavy)
        if vztahy:
            radek += " (%s)" % "; ".join(vztahy)
        print(radek)
        for dite in potomci(objekt):
            vypis(dite, hloubka + 1)
    except Exception as chyba:
        print("%s<%s>" % ("  " * hloubka, chyba))


class TStisk:
    """A press of a control that opens a modal window, done by a child."""

    def __init__(self, role, jmeno):
        self.popis = jmeno
        self.proces = subprocess.Popen([sys.executable, __file__, "--stiskni",
                                        str(int(role)), jmeno])
        STISKY.append(self.proces)

    def skonci(self):
        """Waits for the press to return, which it does once the window closed."""
        konec = time.monotonic() + 15
        while self.proces.poll() is None and time.monotonic() < konec:
            obslouzit(0.05)
        if self.proces.poll() is None:
            self.proces.kill()
            self.proces.wait()
            selhani("pressing %r did not return after its window closed" % self.popis)
        if self.proces.returncode != 0:
            selhani("pressing %r failed (%d)" % (self.popis, self.proces.returncode))


def stiskni_v_potomkovi(role, jmeno):
    # The press returns when the window it opens has closed: far later than
    # libatspi waits for a reply by default (0.8 s).
    Atspi.set_timeout(120000, 120000)
    okno = cekej(okno_programu, "the frame Ravelka")
    objekt = najdi(okno, pyatspi.Role(int(role)), jmeno)
    if objekt is None:
        selhani("no %s %r" % (pyatspi.Role(int(role)), jmeno))
    stiskni(objekt)


def modalni_okno(role, nazev):
    return cekej(lambda: najdi(aplikace(), role, nazev), "the window %r" % nazev)


def over_fokus(sachovnice, kdy):
    cekej(lambda: ma_stav(sachovnice, pyatspi.STATE_FOCUSED), "the board focused " + kdy)
    print("ok: the board is focused " + kdy)


def hlavni():
    zmeny = []

    def pri_zmene(udalost):
        # Qt 6.4 sends the object as the event's value, not the new text,
        # so the text is read from the object.
        if udalost.source.name == "Šachovnice":
            zmeny.append(udalost.source.description)

    pyatspi.Registry.registerEventListener(pri_zmene, "object:property-change:accessible-description")
    # The program learns of a new listener through the registry, and until
    # then sends no such events: the registry tells it at once, and it asks.
    klid()

    okno = cekej(okno_programu, "the frame Ravelka")
    print("ok: frame 'Ravelka' found")

    for role, nazev in ((pyatspi.ROLE_TOOL_BAR, "Panel nástrojů"), (pyatspi.ROLE_MENU_BAR, "Nabídka"),
                        (pyatspi.ROLE_STATUS_BAR, "Stavový řádek")):
        if najdi(okno, role, nazev) is None:
            selhani("no %s named %r" % (role, nazev))
    print("ok: tool bar, menu bar and status bar named")

    sachovnice = najdi(okno, pyatspi.ROLE_IMAGE, "Šachovnice")
    if sachovnice is None:
        vypis(okno)
        selhani("no image named 'Šachovnice'")
    if not ma_stav(sachovnice, pyatspi.STATE_FOCUSABLE):
        selhani("the board cannot take the focus")
    if sachovnice.description != "Prázdná šachovnice 6 × 6":
        selhani("board description at start: %r" % sachovnice.description)
    over_fokus(sachovnice, "when the window first shows")

    nastroje = najdi(okno, pyatspi.ROLE_TOOL_BAR, "Panel nástrojů")
    nova = najdi(nastroje, pyatspi.ROLE_PUSH_BUTTON, "Nová úloha")
    dalsi = najdi(nastroje, pyatspi.ROLE_PUSH_BUTTON, "Najdi další řešení")
    if nova is None or dalsi is None:
        selhani("the tool buttons are not found by name")
    if ma_stav(dalsi, pyatspi.STATE_ENABLED):
        selhani("'Najdi další řešení' is enabled before a task")
    stiskni(nova)
    cekej(lambda: ma_stav(dalsi, pyatspi.STATE_ENABLED), "'Najdi další řešení' enabled")
    # Whatever the new task and the repaint after it send has come by now.
    klid()
    if zmeny:
        selhani("a new task changed the description of the empty board: %r" % zmeny)
    stiskni(dalsi)
    cekej(lambda: PRVNI_RESENI in zmeny, "the description-change event with the first solution")
    if sachovnice.description != PRVNI_RESENI:
        selhani("board description after the first solution: %r" % sachovnice.description)
    print("ok: description-change event and description: " + PRVNI_RESENI)
    over_fokus(sachovnice, "after the two tool buttons")

    # The About box: an alert with one button; afterwards the board again.
    stisk = TStisk(pyatspi.ROLE_MENU_ITEM, "O programu...")
    box = modalni_okno(pyatspi.ROLE_ALERT, "O programu")
    tlacitka = najdi_vse(box, pyatspi.ROLE_PUSH_BUTTON)
    if len(tlacitka) != 1:
        selhani("the About box has %d buttons" % len(tlacitka))
    stiskni(tlacitka[0])
    stisk.skonci()
    over_fokus(sachovnice, "after the About box closed")

    # The settings dialog.
    stisk = TStisk(pyatspi.ROLE_MENU_ITEM, "Upravit...")
    dialog = modalni_okno(pyatspi.ROLE_DIALOG, "Nastavení")
    popisy = sorted(t.description for t in najdi_vse(dialog, pyatspi.ROLE_PUSH_BUTTON, "Změnit"))
    if popisy != ["Změnit barvu dam, nyní červená", "Změnit barvu čar, nyní #123456"]:
        vypis(dialog)
        selhani("the two 'Změnit' buttons say %r" % popisy)
    print("ok: 'Změnit' buttons: %s" % ", ".join(popisy))
    for nazev, barva in (("Barva dam", "červená"), ("Barva čar", "#123456")):
        vzorek = najdi(dialog, pyatspi.ROLE_IMAGE, nazev)
        if vzorek is None:
            vypis(dialog)
            selhani("no swatch named %r" % nazev)
        if vzorek.description != barva:
            selhani("swatch %r says %r, not %r" % (nazev, vzorek.description, barva))
        print("ok: swatch %r: %s" % (nazev, barva))
    seznamy = najdi_vse(dialog, pyatspi.ROLE_LIST)
    popisek = najdi(dialog, pyatspi.ROLE_LABEL, "Určete počet dam:")
    if len(seznamy) != 1 or popisek is None:
        vypis(dialog)
        selhani("%d lists and %d labels 'Určete počet dam:' in the dialog"
                % (len(seznamy), popisek is not None))
    seznam = seznamy[0]
    # The label names the list, and says it labels it.
    cile = [vztah.getTarget(i) for vztah in popisek.getRelationSet()
            if vztah.getRelationType() == pyatspi.RELATION_LABEL_FOR
            for i in range(vztah.getNTargets())]
    if seznam.name != popisek.name or len(cile) != 1 or cile[0].getRole() != pyatspi.ROLE_LIST \
            or cile[0].name != popisek.name:
        vypis(dialog)
        selhani("the list %r is not labelled by 'Určete počet dam:'" % seznam.name)
    print("ok: the list is named and labelled by 'Určete počet dam:'")
    # Given the focus, the list tells of its chosen item after itself.
    fokusy = []

    def pri_fokusu(udalost):
        if udalost.detail1:
            fokusy.append((udalost.source.getRole(), udalost.source.name))

    pyatspi.Registry.registerEventListener(pri_fokusu, "object:state-changed:focused")
    klid()
    stiskni(najdi(dialog, pyatspi.ROLE_PAGE_TAB, "Počet"))
    cekej(lambda: ma_stav(seznam, pyatspi.STATE_SHOWING), "the page Počet shown")
    cekej(lambda: fokusy and fokusy[-1] == (pyatspi.ROLE_PAGE_TAB, "Počet"), "the focus on the tab Počet")
    # Qt's list offers no action that takes the focus: Tab, as a user.
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    cekej(lambda: fokusy and fokusy[-1] == (pyatspi.ROLE_LIST_ITEM, "6"), "the focus on the list item 6")
    if (pyatspi.ROLE_LIST, popisek.name) not in fokusy:
        selhani("the list itself never had the focus: %r" % fokusy)
    print("ok: the focused list tells of its chosen item, 6")
    pyatspi.Registry.deregisterEventListener(pri_fokusu, "object:state-changed:focused")
    stiskni(najdi(dialog, pyatspi.ROLE_PUSH_BUTTON, "Storno"))
    stisk.skonci()
    over_fokus(sachovnice, "after the settings dialog closed")

    # Konec, answered Yes: the program ends (its exit code is the caller's).
    stisk = TStisk(pyatspi.ROLE_MENU_ITEM, "Konec")
    dotaz = modalni_okno(pyatspi.ROLE_ALERT, "Dotaz")
    ano = najdi(dotaz, pyatspi.ROLE_PUSH_BUTTON, "Yes")
    if ano is None:
        vypis(dotaz)
        selhani("no button Yes in the exit question")
    stiskni(ano)
    stisk.skonci()
    print("ok: Konec answered Yes")


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--strom":
        app = cekej(aplikace, "the application Ravelka")
        vypis(app)
    elif len(sys.argv) == 4 and sys.argv[1] == "--stiskni":
        stiskni_v_potomkovi(sys.argv[2], sys.argv[3])
    else:
        hlavni()
