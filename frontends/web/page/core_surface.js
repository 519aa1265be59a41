// SPDX-License-Identifier: MIT
// The module's one surface: a request {kind, ...fields as typed} in, its
// result out, both JSON; and the buffers a file's bytes are copied into
// before the core reads them. The page and the core's worker both use it.
export function createCoreSurface(module, language) {
  const request = module.cwrap('lqas_request', 'string', ['string']);
  const ask = (kind, fields = {}) => JSON.parse(request(JSON.stringify({ kind, language: language(), ...fields })));
  return {
    ask,
    // A file's bytes (a Uint8Array) as "survey", "records", "areas" or
    // "indicators", at most one beyond what the core reads of it: null
    // when read, else why it cannot be ({reason, largerThan}). given
    // false forgets the file.
    readFile(file, bytes, given = true) {
      const at = module.ccall('lqas_file_buffer', 'number', ['string', 'number'], [file, bytes.length]);
      const room = module.ccall('lqas_file_buffer_size', 'number', ['string'], [file]);
      module.HEAPU8.set(bytes.subarray(0, room), at);
      return ask('read', { file, given }).readFailure || null;
    },
    // A copy of the typed array beside the last result, count numbers
    // long: the module's memory may grow and move on its next call.
    planRows: (count) => copied(module, module._lqas_plan_rows(), count),
    ruleCells: (count) => copied(module, module._lqas_rule_cells(), count),
  };
}

function copied(module, pointer, count) {
  const at = pointer >> 2;
  return module.HEAP32.slice(at, at + count);
}
