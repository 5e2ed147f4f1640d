# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""Debian's chromium, headless, driven through its DevTools protocol, with
the standard library only: a minimal WebSocket client (RFC 6455, text frames)
and a PNG reader for the screenshots."""
import base64
import json
import os
import select
import shutil
import socket
import struct
import subprocess
import tempfile
import time
import urllib.request
import zlib


class ChybaProhlizece(RuntimeError):
    pass


# Before any script of each page: keeps count of what the page has due, the
# timeouts of up to a frame and the animation frames it requests, as Qt's
# event loop and its drawing do. Longer timeouts (a blinking cursor, a
# tooltip) are something else to come, not work in hand.
SLEDUJ_CEKAJICI = '''(() => {
    const Ceka = new Set();
    const Okno = window;
    const [Casovac, ZrusCasovac, Snimek, ZrusSnimek] = [Okno.setTimeout, Okno.clearTimeout,
        Okno.requestAnimationFrame, Okno.cancelAnimationFrame];
    Okno.setTimeout = function (Funkce, Ms, ...Dalsi) {
        if (typeof Funkce !== 'function' || Ms > 16)
            return Casovac.call(Okno, Funkce, Ms, ...Dalsi);
        const Id = Casovac.call(Okno, (...A) => { Ceka.delete('c' + Id); Funkce(...A); }, Ms, ...Dalsi);
        Ceka.add('c' + Id);
        return Id;
    };
    Okno.clearTimeout = Id => { Ceka.delete('c' + Id); ZrusCasovac.call(Okno, Id); };
    Okno.requestAnimationFrame = Funkce => {
        const Id = Snimek.call(Okno, Cas => { Ceka.delete('s' + Id); Funkce(Cas); });
        Ceka.add('s' + Id);
        return Id;
    };
    Okno.cancelAnimationFrame = Id => { Ceka.delete('s' + Id); ZrusSnimek.call(Okno, Id); };
    Okno.ravelkaTestNicNeceka = () => Ceka.size === 0;
    Okno.ravelkaTestDalsiSnimek = () => new Promise(Hotovo => Snimek.call(Okno, () => Hotovo(true)));
})();'''


class WebSocket:
    """Client side of one WebSocket connection: sends masked text frames,
    reads text frames (fragments joined), answers pings."""

    def __init__(self, url):
        assert url.startswith('ws://')
        hostitel, _, cesta = url[5:].partition('/')
        adresa, _, port = hostitel.partition(':')
        self.spojeni = socket.create_connection((adresa, int(port)), timeout=60)
        klic = base64.b64encode(os.urandom(16)).decode()
        self.spojeni.sendall((f'GET /{cesta} HTTP/1.1\r\nHost: {hostitel}\r\nUpgrade: websocket\r\n'
                              f'Connection: Upgrade\r\nSec-WebSocket-Key: {klic}\r\n'
                              'Sec-WebSocket-Version: 13\r\n\r\n').encode())
        hlavicka = b''
        while b'\r\n\r\n' not in hlavicka:
            kus = self.spojeni.recv(4096)
            if not kus:
                raise ChybaProhlizece('WebSocket handshake: connection closed')
            hlavicka += kus
        hlavicka, _, self.zbytek = hlavicka.partition(b'\r\n\r\n')
        if b' 101 ' not in hlavicka.split(b'\r\n', 1)[0]:
            raise ChybaProhlizece('WebSocket handshake refused: ' + hlavicka.decode(errors='replace'))

    def _cti(self, pocet):
        while len(self.zbytek) < pocet:
            kus = self.spojeni.recv(1 << 20)
            if not kus:
                raise ChybaProhlizece('WebSocket closed by the browser')
            self.zbytek += kus
        data, self.zbytek = self.zbytek[:pocet], self.zbytek[pocet:]
        return data

    def _posli_ramec(self, kod, data):
        maska = os.urandom(4)
        delka = len(data)
        if delka < 126:
            hlavicka = struct.pack('!BB', 0x80 | kod, 0x80 | delka)
        elif delka < 1 << 16:
            hlavicka = struct.pack('!BBH', 0x80 | kod, 0x80 | 126, delka)
        else:
            hlavicka = struct.pack('!BBQ', 0x80 | kod, 0x80 | 127, delka)
        maskovana = bytes(b ^ maska[i % 4] for i, b in enumerate(data))
        self.spojeni.sendall(hlavicka + maska + maskovana)

    def posli(self, text):
        self._posli_ramec(0x1, text.encode())

    def prijmi(self, cas=None):
        """The next text message; None when nothing began to come within cas
        seconds. A message once begun is read whole."""
        if cas is not None and not self.zbytek:
            pripravene, _, _ = select.select([self.spojeni], [], [], cas)
            if not pripravene:
                return None
        zprava = b''
        while True:
            prvni, druhy = self._cti(2)
            kod, delka = prvni & 0x0F, druhy & 0x7F
            if delka == 126:
                delka = struct.unpack('!H', self._cti(2))[0]
            elif delka == 127:
                delka = struct.unpack('!Q', self._cti(8))[0]
            maska = self._cti(4) if druhy & 0x80 else None
            data = self._cti(delka)
            if maska:
                data = bytes(b ^ maska[i % 4] for i, b in enumerate(data))
            if kod == 0x9:
                self._posli_ramec(0xA, data)
                continue
            if kod == 0x8:
                raise ChybaProhlizece('WebSocket closed by the browser')
            if kod in (0x0, 0x1, 0x2):
                zprava += data
                if prvni & 0x80:
                    return zprava.decode()

    def zavri(self):
        try:
            self._posli_ramec(0x8, b'')
        except OSError:
            pass
        self.spojeni.close()


class Obrazek:
    """An 8-bit RGB or RGBA PNG, as Page.captureScreenshot gives it."""

    def __init__(self, png):
        if png[:8] != b'\x89PNG\r\n\x1a\n':
            raise ValueError('not a PNG')
        self.png = png
        pozice, idat = 8, b''
        while pozice < len(png):
            delka, typ = struct.unpack('!I4s', png[pozice:pozice + 8])
            data = png[pozice + 8:pozice + 8 + delka]
            if typ == b'IHDR':
                self.sirka, self.vyska, hloubka, barvy, _, _, prokladani = struct.unpack('!IIBBBBB', data)
                if hloubka != 8 or barvy not in (2, 6) or prokladani:
                    raise ValueError('unsupported PNG layout')
                self.bajtu = 3 if barvy == 2 else 4
            elif typ == b'IDAT':
                idat += data
            pozice += 12 + delka
        surova = zlib.decompress(idat)
        radka = self.sirka * self.bajtu
        self.data = bytearray(radka * self.vyska)
        predchozi = bytearray(radka)
        b = self.bajtu
        for y in range(self.vyska):
            filtr = surova[y * (radka + 1)]
            r = bytearray(surova[y * (radka + 1) + 1:(y + 1) * (radka + 1)])
            if filtr == 1:
                for i in range(b, radka):
                    r[i] = (r[i] + r[i - b]) & 0xFF
            elif filtr == 2:
                for i in range(radka):
                    r[i] = (r[i] + predchozi[i]) & 0xFF
            elif filtr == 3:
                for i in range(radka):
                    vlevo = r[i - b] if i >= b else 0
                    r[i] = (r[i] + ((vlevo + predchozi[i]) >> 1)) & 0xFF
            elif filtr == 4:
                for i in range(radka):
                    a = r[i - b] if i >= b else 0
                    c = predchozi[i - b] if i >= b else 0
                    p = a + predchozi[i] - c
                    pa, pb, pc = abs(p - a), abs(p - predchozi[i]), abs(p - c)
                    r[i] = (r[i] + (a if pa <= pb and pa <= pc else predchozi[i] if pb <= pc else c)) & 0xFF
            self.data[y * radka:(y + 1) * radka] = r
            predchozi = r

    def pixel(self, x, y):
        """(r, g, b) of the pixel (x, y)."""
        i = (y * self.sirka + x) * self.bajtu
        return tuple(self.data[i:i + 3])

    def uloz(self, cesta):
        with open(cesta, 'wb') as soubor:
            soubor.write(self.png)


class Prohlizec:
    """One chromium with a new, empty profile, and one page in it: headless,
    or with a window of its own on an X display."""

    def __init__(self, sirka=1280, vyska=800, jazyk='cs-CZ', predvolby=None, displej=None, s_oknem=False):
        """predvolby: the profile's preferences, as chromium keeps them in
        Default/Preferences, for a user who has changed them. displej: the X
        display of a window with the browser's own toolbar, which takes real
        key events; the window is larger than the page by the toolbar.
        s_oknem: a window on the X display of DISPLAY, with its accessibility
        on for a screen reader on the session's AT-SPI bus."""
        self.sirka, self.vyska = sirka, vyska
        self.displej = displej
        self.slozka = tempfile.mkdtemp(prefix='ravelka-chromium.')
        if predvolby:
            os.makedirs(os.path.join(self.slozka, 'Default'))
            with open(os.path.join(self.slozka, 'Default', 'Preferences'), 'w') as soubor:
                json.dump(predvolby, soubor)
        volby = [
            'chromium', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            f'--user-data-dir={self.slozka}', '--remote-debugging-port=0',
            # WebGL, which Qt draws through, in software.
            '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
            f'--window-size={sirka},{vyska if displej is None else vyska + 200}',
            f'--lang={jazyk}', f'--accept-lang={jazyk}', 'about:blank',
        ]
        prostredi = dict(os.environ)
        if displej is not None:
            prostredi['DISPLAY'] = displej
            # No keyring, no default-browser question, and no bar over the
            # page about the flags of a test.
            volby[1:1] = ['--test-type', '--password-store=basic', '--no-default-browser-check', '--window-position=0,0']
        elif s_oknem:
            # No keyring to ask for, no bar above the page; the page's
            # accessibility tree from the start, not once a reader asks.
            volby[1:1] = ['--password-store=basic', '--window-position=0,0', '--no-default-browser-check',
                          '--force-renderer-accessibility', '--disable-features=Translate,MediaRouter']
        else:
            volby.insert(1, '--headless')
        # The sandbox needs user namespaces, which root is denied them in.
        if os.geteuid() == 0:
            volby.insert(1, '--no-sandbox')
        self.vystup = open(os.path.join(self.slozka, 'chromium.log'), 'wb')
        self.proces = subprocess.Popen(volby, stdout=self.vystup, stderr=subprocess.STDOUT, env=prostredi)
        self.udalosti = []
        self.dalsi_id = 0
        self.konzole = []
        try:
            self._pripoj()
        except BaseException:
            self.zavri()
            raise

    def _pripoj(self):
        soubor = os.path.join(self.slozka, 'DevToolsActivePort')
        konec = time.monotonic() + 60
        # Two lines, the port and the page's path, the second written last.
        while len(self._radky(soubor)) < 2:
            if self.proces.poll() is not None or time.monotonic() > konec:
                raise ChybaProhlizece('chromium did not start: ' + self.log())
            time.sleep(0.05)
        port = self._radky(soubor)[0]
        with urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list', timeout=30) as odpoved:
            cile = json.load(odpoved)
        stranka = next(c for c in cile if c['type'] == 'page')
        self.ws = WebSocket(stranka['webSocketDebuggerUrl'])
        self.prikaz('Page.enable')
        self.prikaz('Runtime.enable')
        self.prikaz('Emulation.setDeviceMetricsOverride', width=self.sirka, height=self.vyska, deviceScaleFactor=1, mobile=False)
        self.prikaz('Page.addScriptToEvaluateOnNewDocument', source=SLEDUJ_CEKAJICI)

    @staticmethod
    def _radky(soubor):
        try:
            with open(soubor) as obsah:
                return [r for r in obsah.read().split('\n') if r]
        except OSError:
            return []

    def prostredi(self, promenne):
        """The program's environment variables in every page opened from now
        on, the page's loader passing them on (web/index.html)."""
        self.prikaz('Page.addScriptToEvaluateOnNewDocument',
                    source='window.ravelkaProstredi = ' + json.dumps(promenne) + ';')

    def log(self):
        self.vystup.flush()
        try:
            with open(os.path.join(self.slozka, 'chromium.log'), errors='replace') as soubor:
                return soubor.read()[-3000:]
        except OSError:
            return ''

    def _zpracuj(self, zprava):
        if zprava.get('method') == 'Runtime.consoleAPICalled':
            self.konzole.append(' '.join(str(a.get('value', a.get('description', '')))
                                         for a in zprava['params'].get('args', [])))
        elif zprava.get('method') == 'Runtime.exceptionThrown':
            self.konzole.append('exception: ' + json.dumps(zprava['params'].get('exceptionDetails', {}))[:500])
        self.udalosti.append(zprava)

    def prikaz(self, metoda, **parametry):
        self.dalsi_id += 1
        cislo = self.dalsi_id
        self.ws.posli(json.dumps({'id': cislo, 'method': metoda, 'params': parametry}))
        while True:
            text = self.ws.prijmi(120)
            if text is None:
                raise ChybaProhlizece(f'{metoda}: no answer')
            zprava = json.loads(text)
            if zprava.get('id') == cislo:
                if 'error' in zprava:
                    raise ChybaProhlizece(f'{metoda}: {zprava["error"]}')
                return zprava.get('result', {})
            self._zpracuj(zprava)

    def js(self, vyraz):
        """The value of a JavaScript expression in the page (promises awaited)."""
        vysledek = self.prikaz('Runtime.evaluate', expression=vyraz, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in vysledek:
            raise ChybaProhlizece(f'{vyraz}: {vysledek["exceptionDetails"]}')
        return vysledek['result'].get('value')

    def otevri(self, url):
        self.prikaz('Page.navigate', url=url)

    def cekej(self, podminka, cas=60, popis='condition'):
        """Waits until podminka() gives a true value; returns it."""
        konec = time.monotonic() + cas
        while True:
            hodnota = podminka()
            if hodnota:
                return hodnota
            if time.monotonic() > konec:
                raise ChybaProhlizece(f'timed out waiting for {popis}')
            # Events that arrived meanwhile are kept.
            text = self.ws.prijmi(0.05)
            while text is not None:
                self._zpracuj(json.loads(text))
                text = self.ws.prijmi(0)

    def klid(self, cas=60):
        """Waits until the page has nothing due, at two looks with a frame
        drawn between them: all that the input before led to has been done,
        and the screen shows it."""
        self.cekej(lambda: self.js('window.ravelkaTestNicNeceka()') and self.js('window.ravelkaTestDalsiSnimek()')
                   and self.js('window.ravelkaTestNicNeceka()'), cas=cas, popis='the page to come to rest')

    def snimek(self):
        data = self.prikaz('Page.captureScreenshot', format='png')['data']
        return Obrazek(base64.b64decode(data))

    def klik(self, x, y, tlacitko='left'):
        # Each returns once the page has handled the event, and Qt takes a
        # mouse event at once: no wait between them.
        for typ in ('mouseMoved', 'mousePressed', 'mouseReleased'):
            self.prikaz('Input.dispatchMouseEvent', type=typ, x=x, y=y, button=tlacitko,
                        buttons=0 if typ == 'mouseMoved' else 1, clickCount=1)

    KLAVESY = {
        'Enter': ('Enter', 'Enter', 13, '\r'),
        'Escape': ('Escape', 'Escape', 27, ''),
        'Tab': ('Tab', 'Tab', 9, ''),
        'Down': ('ArrowDown', 'ArrowDown', 40, ''),
        'Up': ('ArrowUp', 'ArrowUp', 38, ''),
        'Home': ('Home', 'Home', 36, ''),
    }

    def klavesa(self, jmeno):
        key, code, vk, text = self.KLAVESY[jmeno]
        self.prikaz('Input.dispatchKeyEvent', type='keyDown' if text else 'rawKeyDown', key=key, code=code,
                    windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk, text=text)
        self.prikaz('Input.dispatchKeyEvent', type='keyUp', key=key, code=code,
                    windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk)

    def zavri(self):
        try:
            if getattr(self, 'ws', None):
                self.ws.zavri()
        finally:
            if self.proces.poll() is None:
                self.proces.terminate()
                try:
                    self.proces.wait(10)
                except subprocess.TimeoutExpired:
                    self.proces.kill()
                    self.proces.wait()
            self.vystup.close()
            shutil.rmtree(self.slozka, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.zavri()
