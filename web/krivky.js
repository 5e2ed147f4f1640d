// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// How a compressed download unpacks, for the page's progress bar (run by
// web/sestav_web.py under node, whose zlib has both decoders):
//
//   node web/krivky.js DILU FILE.gz FILE.br
//
// prints {"gzip": [...], "br": [...]}: for each form, the bytes of the file
// that the first k/DILU of its stream give, for k = 1 to DILU.
'use strict';

const zlib = require('zlib');
const fs = require('fs');

async function krivka(cesta, rozbalovac, splach) {
  const data = fs.readFileSync(cesta);
  const dilu = Number(process.argv[2]);
  let rozbaleno = 0;
  rozbalovac.on('data', (kus) => { rozbaleno += kus.length; });
  const vysledek = [];
  for (let k = 1; k <= dilu; ++k) {
    const kus = data.subarray(Math.floor(data.length * (k - 1) / dilu), Math.floor(data.length * k / dilu));
    // What this part gives is given out before the next part goes in.
    await new Promise((hotovo) => {
      rozbalovac.write(kus);
      rozbalovac.flush(splach, hotovo);
    });
    vysledek.push(rozbaleno);
  }
  // The end of the stream gives the rest.
  await new Promise((hotovo) => {
    rozbalovac.on('end', hotovo);
    rozbalovac.end();
  });
  vysledek[vysledek.length - 1] = rozbaleno;
  return vysledek;
}

(async () => {
  const gzip = await krivka(process.argv[3], zlib.createGunzip(), zlib.constants.Z_SYNC_FLUSH);
  const br = await krivka(process.argv[4], zlib.createBrotliDecompress(), zlib.constants.BROTLI_OPERATION_FLUSH);
  process.stdout.write(JSON.stringify({ gzip, br }) + '\n');
})().catch((chyba) => {
  process.stderr.write(`krivky.js: ${chyba}\n`);
  process.exit(1);
});
