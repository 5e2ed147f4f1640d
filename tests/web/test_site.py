#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""The site that make web leaves to publish, and the server of make
web-serve, without a browser.

    test_site.py ADRESAR PRIPAD

ADRESAR is build-web/; PRIPAD one of the cases below.
"""
import gzip
import http.client
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

KOREN = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Exactly what is published: the page, its style, the program and Qt's
# loader, the icons, the manifest and the service worker; and the threads'
# script where the program's script starts its threads from one (emscripten
# before 3.1.58).
SOUBORY = {
    'index.html', 'ravelka.css', 'ravelka.js', 'ravelka.wasm', 'qtloader.js',
    'ravelka.svg', 'ravelka32.png', 'ravelka128.png', 'ravelka256.png', 'ravelka.webmanifest', 'sw.js',
}
# Those that come compressed too: every text file from 1 KiB and the program.
KOMPRIMOVANE = {'index.html', 'ravelka.js', 'ravelka.wasm', 'qtloader.js', 'ravelka.svg', 'sw.js'}
VLAKNA = 'ravelka.worker.js'
NEJVIC_PAMETI = 256 * 1024 * 1024
STRANKA_WASM = 65536


class Selhani(AssertionError):
    pass


def over(podminka, text):
    if not podminka:
        raise Selhani(text)


def leb128(data, pozice):
    """An unsigned LEB128 number at pozice; returns it and the next position."""
    hodnota, posun = 0, 0
    while True:
        bajt = data[pozice]
        pozice += 1
        hodnota |= (bajt & 0x7F) << posun
        posun += 7
        if not bajt & 0x80:
            return hodnota, pozice


def pamet_wasm(data):
    """(initial, maximum, shared) pages of the memory the module imports or defines."""
    over(data[:4] == b'\0asm', 'ravelka.wasm is no WebAssembly module')
    pozice = 8
    while pozice < len(data):
        druh = data[pozice]
        delka, pozice = leb128(data, pozice + 1)
        konec = pozice + delka
        if druh == 2:  # imports
            pocet, p = leb128(data, pozice)
            for _ in range(pocet):
                for _ in range(2):  # module and field names
                    n, p = leb128(data, p)
                    p += n
                typ = data[p]
                p += 1
                if typ == 0:  # function: a type index
                    _, p = leb128(data, p)
                elif typ == 1:  # table: element type and limits
                    p += 1
                    priznaky = data[p]
                    _, p = leb128(data, p + 1)
                    if priznaky & 1:
                        _, p = leb128(data, p)
                elif typ == 2:  # memory
                    return limity(data, p)
                elif typ == 3:  # global: value type and mutability
                    p += 2
        elif druh == 5:  # memories of its own
            _, p = leb128(data, pozice)
            return limity(data, p)
        pozice = konec
    raise Selhani('ravelka.wasm has no memory')


def limity(data, p):
    priznaky = data[p]
    pocatecni, p = leb128(data, p + 1)
    nejvic = None
    if priznaky & 1:
        nejvic, p = leb128(data, p)
    return pocatecni, nejvic, bool(priznaky & 2)


def pripad_pamet(site):
    """The page asks for 256 MB or less, fixed: the module's memory and the
    size the script creates it with."""
    with open(os.path.join(site, 'ravelka.wasm'), 'rb') as soubor:
        pocatecni, nejvic, sdilena = pamet_wasm(soubor.read())
    print(f'memory: {pocatecni} pages initial, {nejvic} maximum, shared {sdilena}')
    over(pocatecni * STRANKA_WASM <= NEJVIC_PAMETI,
         f'initial memory {pocatecni * STRANKA_WASM} bytes, more than {NEJVIC_PAMETI}')
    over(nejvic is not None and nejvic * STRANKA_WASM <= NEJVIC_PAMETI,
         f'maximum memory {nejvic} pages, more than {NEJVIC_PAMETI} bytes')
    with open(os.path.join(site, 'ravelka.js'), encoding='utf-8') as soubor:
        skript = soubor.read()
    nalez = re.search(r'INITIAL_MEMORY=Module\["INITIAL_MEMORY"\]\|\|(\d+)', skript)
    over(nalez, 'ravelka.js names no INITIAL_MEMORY')
    over(int(nalez.group(1)) == pocatecni * STRANKA_WASM,
         f'ravelka.js creates {nalez.group(1)} bytes, the module asks for {pocatecni * STRANKA_WASM}')


def pripad_slozka(site):
    """The folder holds the site's files and their compressed copies only;
    each copy decompresses to its file; the page and the service worker
    name the same build."""
    obsah = set(os.listdir(site))
    with open(os.path.join(site, 'ravelka.js'), encoding='utf-8') as soubor:
        vlakna = {VLAKNA} if VLAKNA in soubor.read() else set()
    soubory_site = SOUBORY | vlakna
    komprimovane = KOMPRIMOVANE | vlakna
    ocekavane = soubory_site | {j + k for j in komprimovane for k in ('.br', '.gz')}
    over(obsah == ocekavane, f'more: {sorted(obsah - ocekavane)}, missing: {sorted(ocekavane - obsah)}')
    for jmeno in sorted(komprimovane):
        with open(os.path.join(site, jmeno), 'rb') as soubor:
            puvodni = soubor.read()
        with gzip.open(os.path.join(site, jmeno + '.gz')) as soubor:
            over(soubor.read() == puvodni, f'{jmeno}.gz is not {jmeno}')
        rozbaleno = subprocess.run(['brotli', '--decompress', '--stdout', os.path.join(site, jmeno + '.br')],
                                   check=True, capture_output=True).stdout
        over(rozbaleno == puvodni, f'{jmeno}.br is not {jmeno}')
        over(os.path.getsize(os.path.join(site, jmeno + '.br')) < len(puvodni), f'{jmeno}.br is no smaller')
    with open(os.path.join(site, 'sw.js'), encoding='utf-8') as soubor:
        sw = soubor.read()
    with open(os.path.join(site, 'index.html'), encoding='utf-8') as soubor:
        stranka = soubor.read()
    over('@RAVELKA_' not in sw + stranka, 'a placeholder is left in the page or the service worker')
    verze = re.search(r"const VERZE = '([0-9a-f]+)'", sw).group(1)
    over(f"const VERZE = '{verze}'" in stranka, 'the page and the service worker name other builds')
    soubory = json.loads(re.search(r'const SOUBORY = (\{.*?\});', sw, re.S).group(1))
    over(set(soubory) == (soubory_site - {'index.html', 'sw.js'}) | {'./'},
         f'the service worker keeps {sorted(soubory)}')
    for jmeno, velikost in soubory.items():
        cesta = os.path.join(site, 'index.html' if jmeno == './' else jmeno)
        over(os.path.getsize(cesta) == velikost, f'{jmeno}: {velikost} in the service worker, not its size')
    with open(os.path.join(site, 'ravelka.webmanifest'), encoding='utf-8') as soubor:
        manifest = json.load(soubor)
    for ikona in manifest['icons']:
        over(ikona['src'] in obsah, f'the manifest names {ikona["src"]}, which is not there')
    over(any(i['sizes'] in ('any', '256x256') for i in manifest['icons']), 'no icon large enough to install')


class Spojeni:
    def __init__(self, port):
        self.spojeni = http.client.HTTPConnection('127.0.0.1', port, timeout=30)

    def ziskej(self, cesta, **hlavicky):
        self.spojeni.request('GET', cesta, headers=hlavicky)
        odpoved = self.spojeni.getresponse()
        return odpoved, odpoved.read()


def spust_server(site):
    server = subprocess.Popen([sys.executable, os.path.join(KOREN, 'web', 'server.py'), '--port', '0', '--tise', site],
                              stdout=subprocess.PIPE, text=True)
    return server, int(server.stdout.readline().strip().rsplit(':', 1)[1].rstrip('/'))


def pripad_server(site):
    """web/server.py: the copy the browser accepts with its Content-Encoding,
    Vary and validators; a revisit gets a 304; one HTTP/1.1 connection
    serves them all; nothing outside the site and no listings."""
    server, port = spust_server(site)
    try:
        s = Spojeni(port)
        with open(os.path.join(site, 'ravelka.wasm'), 'rb') as soubor:
            wasm = soubor.read()
        for prijima, kodovani, telo in (
            ('br, gzip', 'br', os.path.join(site, 'ravelka.wasm.br')),
            ('gzip, deflate, br;q=0', 'gzip', os.path.join(site, 'ravelka.wasm.gz')),
            ('identity', None, os.path.join(site, 'ravelka.wasm')),
        ):
            odpoved, data = s.ziskej('/ravelka.wasm', **{'Accept-Encoding': prijima})
            over(odpoved.status == 200, f'{prijima}: {odpoved.status}')
            over(odpoved.version == 11, 'not HTTP/1.1')
            over(odpoved.getheader('Content-Encoding') == kodovani,
                 f'{prijima}: Content-Encoding {odpoved.getheader("Content-Encoding")}, not {kodovani}')
            with open(telo, 'rb') as soubor:
                over(data == soubor.read(), f'{prijima}: not the bytes of {os.path.basename(telo)}')
            over(odpoved.getheader('Content-Type') == 'application/wasm', 'wasm not as application/wasm')
            over(odpoved.getheader('Vary') == 'Accept-Encoding', 'no Vary: Accept-Encoding')
            for hlavicka, hodnota in (('Cross-Origin-Opener-Policy', 'same-origin'),
                                      ('Cross-Origin-Embedder-Policy', 'require-corp')):
                over(odpoved.getheader(hlavicka) == hodnota, f'no {hlavicka}: {hodnota}')
            znacka, zmeneno = odpoved.getheader('ETag'), odpoved.getheader('Last-Modified')
            over(znacka and zmeneno, 'no ETag or Last-Modified')
            znovu, data = s.ziskej('/ravelka.wasm', **{'Accept-Encoding': prijima, 'If-None-Match': znacka})
            over(znovu.status == 304 and data == b'', f'{prijima}: a revisit with its ETag got {znovu.status}')
            znovu, data = s.ziskej('/ravelka.wasm', **{'Accept-Encoding': prijima, 'If-Modified-Since': zmeneno})
            over(znovu.status == 304, f'{prijima}: a revisit with its date got {znovu.status}')
        odpoved, data = s.ziskej('/ravelka.wasm', **{'Accept-Encoding': 'br', 'If-None-Match': '"jina"'})
        over(odpoved.status == 200 and len(data) < len(wasm), 'another ETag did not get the file')
        odpoved, data = s.ziskej('/', **{'Accept-Encoding': 'gzip'})
        over(odpoved.status == 200 and gzip.decompress(data).startswith(b'<!doctype html>'), 'no page at /')
        for cesta in ('/ravelka.wasm.br', '/../CMakeCache.txt', '/%2e%2e/CMakeCache.txt', '/nic', '/site/'):
            odpoved, data = s.ziskej(cesta)
            over(odpoved.status == 404, f'{cesta}: {odpoved.status}, not 404')
    finally:
        server.terminate()
        server.wait()
    # A folder inside the site is no page and is not listed.
    with tempfile.TemporaryDirectory() as jinde:
        shutil.copyfile(os.path.join(site, 'index.html'), os.path.join(jinde, 'index.html'))
        os.makedirs(os.path.join(jinde, 'slozka'))
        with open(os.path.join(jinde, 'slozka', 'soubor.js'), 'w') as soubor:
            soubor.write('//\n')
        server, port = spust_server(jinde)
        try:
            s = Spojeni(port)
            for cesta in ('/slozka/', '/slozka'):
                odpoved, data = s.ziskej(cesta)
                over(odpoved.status == 404 and b'soubor.js' not in data, f'{cesta}: a folder is listed')
            odpoved, _ = s.ziskej('/slozka/soubor.js')
            over(odpoved.status == 200, 'a file in a folder is not served')
        finally:
            server.terminate()
            server.wait()


PRIPADY = {
    'pamet': pripad_pamet,
    'slozka': pripad_slozka,
    'server': pripad_server,
}


def main():
    adresar, pripad = sys.argv[1], sys.argv[2]
    try:
        PRIPADY[pripad](os.path.join(adresar, 'site'))
    except Selhani as chyba:
        print('FAIL:', chyba, file=sys.stderr)
        return 1
    print('OK')
    return 0


if __name__ == '__main__':
    sys.exit(main())
