#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""Puts together the site to publish: exactly its files in one folder, each
large one also compressed beside it (.br, .gz), for a host to send.

    web/sestav_web.py PROGRAM WEB RES SITE

PROGRAM is the folder with the linked program (ravelka.js, ravelka.wasm,
ravelka.worker.js where emscripten writes one, Qt's qtloader.js), WEB and RES the source folders web/
and res/, SITE the folder made anew. The build's version, a digest of every
file, goes into the service worker and the page, so a new build replaces
the old in the browsers' caches.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys

PROGRAM = ['ravelka.js', 'ravelka.wasm', 'qtloader.js']
# The threads' own script, of emscripten before 3.1.58; later ones start the
# threads from ravelka.js.
PROGRAM_VLAKNA = 'ravelka.worker.js'
WEB = ['index.html', 'ravelka.css', 'ravelka.webmanifest', 'sw.js']
RES = ['ravelka.svg', 'ravelka32.png', 'ravelka128.png', 'ravelka256.png']
# Text and the program compress well; the pictures are compressed already.
KOMPRIMOVAT = ('.html', '.js', '.css', '.wasm', '.svg', '.webmanifest', '.json')
# Smaller files fit a packet or two as they are.
NEJMENSI_KOMPRIMOVANY = 1024
# The parts of a compressed download of which the page's progress bar knows
# how much each unpacks to (web/krivky.js): parts of a file compress unlike
# others, and the page is handed only the unpacked bytes.
DILU = 64


def main():
    program, web, res, site = sys.argv[1:5]
    zdroje = {j: os.path.join(program, j) for j in PROGRAM}
    if os.path.exists(os.path.join(program, PROGRAM_VLAKNA)):
        zdroje[PROGRAM_VLAKNA] = os.path.join(program, PROGRAM_VLAKNA)
    zdroje.update({j: os.path.join(web, j) for j in WEB})
    zdroje.update({j: os.path.join(res, j) for j in RES})

    otisk = hashlib.sha256()
    for jmeno in sorted(zdroje):
        otisk.update(jmeno.encode() + b'\0')
        with open(zdroje[jmeno], 'rb') as soubor:
            otisk.update(soubor.read())
    verze = otisk.hexdigest()[:16]

    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)
    for jmeno, zdroj in zdroje.items():
        shutil.copyfile(zdroj, os.path.join(site, jmeno))

    # The files the page downloads itself go compressed first: its progress
    # bar counts the bytes that cross the network, of whichever form the
    # host sends (Content-Encoding), so the page names the size of each.
    stahuje = ('ravelka.js', 'ravelka.wasm')
    for jmeno in stahuje:
        komprimuj(os.path.join(site, jmeno))
    velikosti = {j: {kodovani: os.path.getsize(os.path.join(site, j) + konec)
                     for kodovani, konec in (('identity', ''), ('br', '.br'), ('gzip', '.gz'))
                     if os.path.exists(os.path.join(site, j) + konec)}
                 for j in stahuje}
    for jmeno in stahuje:
        cesta = os.path.join(site, jmeno)
        if os.path.exists(cesta + '.gz'):
            velikosti[jmeno]['krivky'] = json.loads(subprocess.run(
                ['node', os.path.join(web, 'krivky.js'), str(DILU), cesta + '.gz', cesta + '.br'],
                check=True, capture_output=True, text=True).stdout)
    # What the service worker keeps: every file but itself, the page as the folder.
    nahrad(os.path.join(site, 'index.html'), {
        '@RAVELKA_VERZE@': verze,
        '@RAVELKA_VELIKOSTI@': json.dumps(velikosti),
    })
    soubory = {('./' if j == 'index.html' else j): os.path.getsize(os.path.join(site, j))
               for j in sorted(zdroje) if j != 'sw.js'}
    nahrad(os.path.join(site, 'sw.js'), {
        '@RAVELKA_VERZE@': verze,
        '@RAVELKA_SOUBORY@': json.dumps(soubory, indent=2),
        '@RAVELKA_KOMPRIMOVANE@': json.dumps({j: {k: v for k, v in velikosti[j].items() if k != 'identity'}
                                               for j in stahuje}, indent=2),
    })

    for jmeno in sorted(os.listdir(site)):
        if jmeno not in stahuje and not jmeno.endswith(('.br', '.gz')):
            komprimuj(os.path.join(site, jmeno))
    print(f'site {site}: version {verze}')
    return 0


def komprimuj(cesta):
    """The .br and .gz beside a file that is worth compressing."""
    if not cesta.endswith(KOMPRIMOVAT) or os.path.getsize(cesta) < NEJMENSI_KOMPRIMOVANY:
        return
    subprocess.run(['brotli', '--force', '--best', '--output=' + cesta + '.br', cesta], check=True)
    with open(cesta + '.gz', 'wb') as vystup:
        subprocess.run(['gzip', '--best', '--no-name', '--stdout', cesta], stdout=vystup, check=True)
    # The copies are as new as the file they hold.
    cas = os.stat(cesta)
    for konec in ('.br', '.gz'):
        os.utime(cesta + konec, ns=(cas.st_atime_ns, cas.st_mtime_ns))


def nahrad(cesta, nahrady):
    with open(cesta, encoding='utf-8') as soubor:
        text = soubor.read()
    for co, cim in nahrady.items():
        if co not in text:
            raise SystemExit(f'{cesta}: no {co}')
        text = text.replace(co, cim)
    with open(cesta, 'w', encoding='utf-8') as soubor:
        soubor.write(text)


if __name__ == '__main__':
    sys.exit(main())
