// SPDX-License-Identifier: MIT
// Writes the page's lqas.js: emscripten's loader with the .wasm inside as
// base64, so that the page also opens from a local folder, where a browser
// fetches no .wasm file. emscripten's own single file hands its loader a
// data: address to fetch, which takes a browser half a second for this
// module; here the page decodes the text itself and starts compiling as
// soon as the script has run, while the rest of the page is still read.
//
// node embed_module.mjs LOADER.js MODULE.wasm OUT.js
import fs from 'node:fs';

const [loaderFile, wasmFile, outFile] = process.argv.slice(2);
const loader = fs.readFileSync(loaderFile, 'utf8');
const base64 = fs.readFileSync(wasmFile).toString('base64');

const wrapper = `
(function () {
  const factory = createLqasModule;
  const base64 = '${base64}';
  function decode() {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  const compiled = Promise.resolve().then(() => WebAssembly.compile(decode()));
  // Each call instantiates the one compiled module afresh.
  createLqasModule = (options) => compiled.then((module) => new Promise((resolve, reject) => {
    factory(Object.assign({}, options, {
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), reject);
        return {};
      },
    })).then(resolve, reject);
  }));
})();
`;
fs.writeFileSync(outFile, loader + wrapper);
