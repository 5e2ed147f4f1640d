#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""The page in a chromium with a window, for a shell script to drive: its own
server on the site folder, a new, empty profile (so a first visit), and one
command a line on standard input, each answered by one line on standard
output, "ok" with a value, or "chyba" with what went wrong.

    ridic.py SITE

A command's words are separated by tabs; "\\n" in a word is a newline.
    otevri                the page, until the program runs
    spusteni              waits until the program of a page opened otherwise runs
    oznameni TEXT         waits until the open boxes are TEXT (title: text)
    klid                  waits until the page has nothing due
    klik X Y              clicks the page at (X, Y), then klid
    klavesa NAME          a key (Enter, Escape, Tab, Down, Up, Home), then klid
    js EXPRESSION         the expression's value, as JSON
    strom                 the page's accessibility tree, a node a line
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prohlizec import ChybaProhlizece, Prohlizec  # noqa: E402
from test_stranka import BOXY, Server  # noqa: E402


def oznameni(prohlizec):
    return prohlizec.js(BOXY)


def strom(prohlizec):
    """The page's accessibility tree as the browser gives it to a screen
    reader, a node a line, indented by depth: role, name, description, and
    what is focused, live or disabled."""
    prohlizec.prikaz('Accessibility.enable')
    uzly = prohlizec.prikaz('Accessibility.getFullAXTree')['nodes']
    podle_id = {u['nodeId']: u for u in uzly}
    radky = []

    def hodnota(u, klic):
        return (u.get(klic) or {}).get('value', '')

    def vypis(u, hloubka):
        if not u.get('ignored'):
            vlastnosti = {v['name']: v['value'].get('value') for v in u.get('properties', [])}
            znaky = [k for k in ('focused', 'disabled') if vlastnosti.get(k)]
            if vlastnosti.get('live') not in (None, 'off'):
                znaky.append('live=' + str(vlastnosti['live']))
            popis = hodnota(u, 'description')
            radky.append('  ' * hloubka + ' '.join(filter(None, [
                str(hodnota(u, 'role')), repr(hodnota(u, 'name')) if hodnota(u, 'name') else '',
                f'({popis})' if popis else '', '[' + ','.join(znaky) + ']' if znaky else ''])))
            hloubka += 1
        for dite in u.get('childIds', []):
            if dite in podle_id:
                vypis(podle_id[dite], hloubka)

    koren = next(u for u in uzly if not u.get('parentId'))
    vypis(koren, 0)
    return '\n'.join(radky)


def proved(prohlizec, server, prikaz, argumenty):
    if prikaz in ('otevri', 'spusteni'):
        if prikaz == 'otevri':
            prohlizec.otevri(server.url)
        prohlizec.cekej(lambda: prohlizec.js('window.ravelka && window.ravelka.stav') in ('bezi', 'chyba'),
                        cas=90, popis='the program to start')
        stav = prohlizec.js('window.ravelka.stav')
        if stav != 'bezi':
            raise ChybaProhlizece('the page says: ' + prohlizec.js('document.getElementById("stav").textContent'))
        return stav
    if prikaz == 'oznameni':
        text = argumenty[0]
        try:
            prohlizec.cekej(lambda: oznameni(prohlizec) == text, cas=60, popis=repr(text))
        except ChybaProhlizece:
            raise ChybaProhlizece(f'no box {text!r}; the boxes open are {oznameni(prohlizec)!r}') from None
        prohlizec.klid()
        return text
    if prikaz == 'klid':
        prohlizec.klid()
        return True
    if prikaz == 'klik':
        prohlizec.klik(int(argumenty[0]), int(argumenty[1]))
        prohlizec.klid()
        return True
    if prikaz == 'klavesa':
        prohlizec.klavesa(argumenty[0])
        prohlizec.klid()
        return True
    if prikaz == 'js':
        return prohlizec.js(argumenty[0])
    if prikaz == 'strom':
        return strom(prohlizec)
    raise ChybaProhlizece(f'no command {prikaz!r}')


def main():
    server = Server(sys.argv[1])
    # No offer to translate the Czech page, which a screen reader would read
    # out in the middle of the program's own texts.
    try:
        with Prohlizec(s_oknem=True, predvolby={'translate': {'enabled': False}}) as prohlizec:
            print('ok', json.dumps(server.url), flush=True)
            for radek in sys.stdin:
                slova = [s.replace('\\n', '\n') for s in radek.rstrip('\n').split('\t')]
                try:
                    hodnota = proved(prohlizec, server, slova[0], slova[1:])
                    print('ok', json.dumps(hodnota, ensure_ascii=False), flush=True)
                except ChybaProhlizece as chyba:
                    print('chyba', str(chyba).replace('\n', '\\n'), flush=True)
    finally:
        server.zastav()


if __name__ == '__main__':
    main()
