// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The site's service worker. It keeps the site's files of this build in a
// cache of their own, so a second visit starts without a download and works
// offline, and a new build (a new sw.js, whose VERZE differs) replaces the
// old cache. It serves every file of the site with the two isolation
// headers, which give the page SharedArrayBuffer and so threads also from a
// host that cannot send them.
//
// The build fills in VERZE and SOUBORY (web/sestav_web.py).
'use strict';

const VERZE = '@RAVELKA_VERZE@';
// The site's files, as the page names them, with their sizes.
const SOUBORY = @RAVELKA_SOUBORY@;
// The sizes of the compressed forms a host may send of the large ones
// instead, and how each unpacks (krivky, as in the page).
const KOMPRIMOVANE = @RAVELKA_KOMPRIMOVANE@;
const CACHE = 'ravelka-' + VERZE;

// Every page that is open, controlled yet or not, hears how the download goes.
async function oznam(zprava) {
  for (const klient of await self.clients.matchAll({ includeUncontrolled: true, type: 'window' }))
    klient.postMessage(zprava);
}

// The bytes a file takes on the network in the form (Content-Encoding) given.
function naSiti(jmeno, kodovani) {
  return (KOMPRIMOVANE[jmeno] && KOMPRIMOVANE[jmeno][kodovani]) || SOUBORY[jmeno];
}

// The share of a file's form that has come, from the unpacked bytes given
// so far: the page's own reckoning (index.html).
function podil(jmeno, kodovani, bajtu) {
  const krivka = KOMPRIMOVANE[jmeno] && KOMPRIMOVANE[jmeno].krivky[kodovani];
  if (!krivka)
    return bajtu / SOUBORY[jmeno];
  let k = 0;
  while (k < krivka.length && krivka[k] <= bajtu)
    ++k;
  if (k === krivka.length)
    return 1;
  const od = k === 0 ? 0 : krivka[k - 1];
  return (k + (bajtu - od) / Math.max(1, krivka[k] - od)) / krivka.length;
}

// Downloads the files one after another, telling the pages the bytes so
// far, as they cross the network: the browser hands over a compressed body
// decompressed, so its bytes count in the compressed form's share.
async function stahni() {
  const cache = await caches.open(CACHE);
  // The files still to come, in the form the first one came in.
  let kodovani = 'identity';
  const celkem = (hotovo) => Object.keys(SOUBORY).slice(hotovo.length)
    .reduce((a, jmeno) => a + naSiti(jmeno, kodovani), hotovo.reduce((a, b) => a + b, 0));
  const hotove = [];
  for (const jmeno of Object.keys(SOUBORY)) {
    const adresa = new URL(jmeno, self.registration.scope).href;
    // The host's own cache may answer with a 304: what the page has just
    // downloaded is not downloaded again.
    const odpoved = await fetch(adresa, { cache: 'no-cache' });
    if (!odpoved.ok)
      throw new Error(`${jmeno}: ${odpoved.status}`);
    const tohotoKodovani = (odpoved.headers.get('Content-Encoding') || 'identity').trim().toLowerCase();
    if (hotove.length === 0)
      kodovani = tohotoKodovani;
    const cely = Number(odpoved.headers.get('Content-Length')) || naSiti(jmeno, tohotoKodovani);
    const kusy = [];
    const cteni = odpoved.body.getReader();
    let tohoto = 0;
    const pred = hotove.reduce((a, b) => a + b, 0);
    for (;;) {
      const { done, value } = await cteni.read();
      if (done)
        break;
      kusy.push(value);
      tohoto += value.byteLength;
      oznam({ ravelka: 'stahovani', nacteno: pred + Math.min(cely, Math.floor(podil(jmeno, tohotoKodovani, tohoto) * cely)),
              celkem: celkem([...hotove, cely]) });
    }
    hotove.push(cely);
    // Kept as the page reads it: decoded, whatever the host compressed.
    const hlavicky = new Headers(odpoved.headers);
    hlavicky.delete('Content-Encoding');
    hlavicky.delete('Content-Length');
    await cache.put(adresa, new Response(new Blob(kusy), { headers: hlavicky }));
  }
  oznam({ ravelka: 'stazeno', verze: VERZE });
}

self.addEventListener('install', (udalost) => {
  udalost.waitUntil(stahni().then(() => self.skipWaiting()));
});

// The old build's cache goes; the pages open now are served by this build.
self.addEventListener('activate', (udalost) => {
  udalost.waitUntil((async () => {
    for (const jmeno of await caches.keys())
      if (jmeno.startsWith('ravelka-') && jmeno !== CACHE)
        await caches.delete(jmeno);
    await self.clients.claim();
  })());
});

function izolovana(odpoved) {
  // An opaque or a redirected answer cannot be rebuilt; the site has none.
  if (odpoved.status === 0 || odpoved.type === 'opaqueredirect')
    return odpoved;
  const hlavicky = new Headers(odpoved.headers);
  hlavicky.set('Cross-Origin-Opener-Policy', 'same-origin');
  hlavicky.set('Cross-Origin-Embedder-Policy', 'require-corp');
  hlavicky.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(odpoved.body, { status: odpoved.status, statusText: odpoved.statusText, headers: hlavicky });
}

self.addEventListener('fetch', (udalost) => {
  const pozadavek = udalost.request;
  if (pozadavek.method !== 'GET' || new URL(pozadavek.url).origin !== self.location.origin)
    return;
  udalost.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page itself under any of its addresses: the folder, index.html,
    // with a query.
    const kopie = pozadavek.mode === 'navigate'
      ? await cache.match(new URL('./', self.registration.scope).href)
      : await cache.match(pozadavek, { ignoreSearch: true });
    return izolovana(kopie || await fetch(pozadavek));
  })());
});
