#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""Serves the web build on this machine only, with the two headers without
which the browser gives the page no SharedArrayBuffer (and so no threads).

    web/server.py [--port PORT] [DIRECTORY]

Port 0 picks a free one. The first line printed is the page's address.
"""
import argparse
import functools
import http.server
import sys


class Obsluha(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.js': 'text/javascript',
        '.svg': 'image/svg+xml',
    }

    def end_headers(self):
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        # Always the build just made, not one the browser kept.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if self.server.hlasit:
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that reloads or leaves drops its downloads midway.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def main():
    volby = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    volby.add_argument('--port', type=int, default=8000)
    volby.add_argument('--tise', action='store_true', help='no line for each request')
    volby.add_argument('adresar', nargs='?', default='build-web')
    argumenty = volby.parse_args()
    obsluha = functools.partial(Obsluha, directory=argumenty.adresar)
    with Server(('127.0.0.1', argumenty.port), obsluha) as server:
        server.hlasit = not argumenty.tise
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
