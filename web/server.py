#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""Serves the site folder of the web build on this machine only, as a good
static host would: with the two headers without which the browser gives the
page no SharedArrayBuffer (and so no threads), the compressed copy of a file
that the browser accepts, and validators, so that a revisit costs a 304.

    web/server.py [--port PORT] [--tise] [DIRECTORY]

DIRECTORY is build-web/site; port 0 picks a free one. The first line printed
is the page's address. Only files in DIRECTORY are served, no listings.
"""
import argparse
import email.utils
import hashlib
import http.server
import os
import posixpath
import sys
import urllib.parse

TYPY = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
}
# Content-Encoding of each compressed copy, in the order preferred.
KODOVANI = (('br', '.br'), ('gzip', '.gz'))


def prijimane(hlavicka):
    """The codings an Accept-Encoding header accepts (q > 0)."""
    vysledek = set()
    for cast in (hlavicka or '').split(','):
        nazev, _, parametry = cast.strip().partition(';')
        q = 1.0
        for parametr in parametry.split(';'):
            klic, _, hodnota = parametr.strip().partition('=')
            if klic == 'q':
                try:
                    q = float(hodnota)
                except ValueError:
                    q = 0.0
        if nazev and q > 0:
            vysledek.add(nazev.strip().lower())
    return vysledek


class Obsluha(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    server_version = 'Ravelka'
    sys_version = ''

    def do_GET(self):
        self.odpovez(telo=True)

    def do_HEAD(self):
        self.odpovez(telo=False)

    def soubor(self):
        """The path in the folder that the request names, or None."""
        cesta = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if cesta.endswith('/'):
            cesta += 'index.html'
        cesta = posixpath.normpath(cesta)
        casti = [c for c in cesta.split('/') if c]
        if any(c in ('.', '..') or c.startswith('.') for c in casti):
            return None
        plna = os.path.join(self.server.adresar, *casti)
        return plna if os.path.isfile(plna) else None

    def chyba(self, kod, telo):
        data = (telo + '\n').encode()
        self.send_response(kod)
        self.send_header('Content-Type', 'text/plain; charset=utf-8')
        self.send_header('Content-Length', str(len(data)))
        self.hlavicky_izolace()
        self.end_headers()
        if self.command != 'HEAD':
            self.wfile.write(data)

    def hlavicky_izolace(self):
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        self.send_header('Cross-Origin-Resource-Policy', 'same-origin')

    def odpovez(self, telo):
        cesta = self.soubor()
        if cesta is None:
            self.chyba(404, 'Not found')
            return
        # A copy that is compressed already is never sent for itself.
        pripona = os.path.splitext(cesta)[1]
        if pripona in ('.br', '.gz'):
            self.chyba(404, 'Not found')
            return
        prijima = prijimane(self.headers.get('Accept-Encoding'))
        kodovani, odesilana = None, cesta
        for nazev, konec in KODOVANI:
            if nazev in prijima and os.path.isfile(cesta + konec):
                kodovani, odesilana = nazev, cesta + konec
                break
        stav = os.stat(odesilana)
        # One tag per copy sent: a cache that keeps both must tell them apart.
        znacka = '"%s"' % hashlib.sha1(f'{odesilana}:{stav.st_size}:{stav.st_mtime_ns}'.encode()).hexdigest()[:20]
        zmeneno = email.utils.formatdate(int(stav.st_mtime), usegmt=True)
        nezmeneno = False
        if 'If-None-Match' in self.headers:
            nezmeneno = znacka in [z.strip() for z in self.headers['If-None-Match'].split(',')] \
                or self.headers['If-None-Match'].strip() == '*'
        elif 'If-Modified-Since' in self.headers:
            try:
                od = email.utils.parsedate_to_datetime(self.headers['If-Modified-Since']).timestamp()
                nezmeneno = int(stav.st_mtime) <= od
            except (TypeError, ValueError):
                pass

        self.send_response(304 if nezmeneno else 200)
        self.send_header('ETag', znacka)
        self.send_header('Last-Modified', zmeneno)
        # Kept, but asked about each time: a new build is seen at once.
        self.send_header('Cache-Control', 'no-cache')
        if any(os.path.isfile(cesta + konec) for _, konec in KODOVANI):
            self.send_header('Vary', 'Accept-Encoding')
        self.hlavicky_izolace()
        if nezmeneno:
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        self.send_header('Content-Type', TYPY.get(pripona, 'application/octet-stream'))
        if kodovani:
            self.send_header('Content-Encoding', kodovani)
        self.send_header('Content-Length', str(stav.st_size))
        self.end_headers()
        if telo:
            with open(odesilana, 'rb') as soubor:
                while kus := soubor.read(1 << 16):
                    self.wfile.write(kus)

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if self.server.hlasit:
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that reloads or leaves drops its downloads midway.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def main():
    volby = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    volby.add_argument('--port', type=int, default=8000)
    volby.add_argument('--tise', action='store_true', help='no line for each request')
    volby.add_argument('adresar', nargs='?', default='build-web/site')
    argumenty = volby.parse_args()
    if not os.path.isfile(os.path.join(argumenty.adresar, 'index.html')):
        print(f'server.py: no index.html in {argumenty.adresar}', file=sys.stderr)
        return 1
    with Server(('127.0.0.1', argumenty.port), Obsluha) as server:
        server.adresar = os.path.abspath(argumenty.adresar)
        server.hlasit = not argumenty.tise
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
