// SPDX-License-Identifier: MIT
// The page's long calls into the module, by name: the same code answers in
// the core's worker (core_worker.js) and, where the browser gives no
// worker, on the page itself, so that both give the same results. Each
// payload names the page's language, in which the core words its faults.
import { createCoreSurface } from './core_surface.js';

export function createCoreRequests(module) {
  let language = 'en';
  const core = createCoreSurface(module, () => language);
  const kFiles = ['records', 'areas', 'indicators'];

  // The payload's language for the request, and the module's share of a
  // long read to onProgress meanwhile.
  function asked(payload, progress, work) {
    language = payload.language || 'en';
    module.onProgress = progress;
    try {
      return work();
    } finally {
      module.onProgress = null;
    }
  }

  return {
    // A Survey records file's bytes (an ArrayBuffer, or none to forget the
    // areas file) by kind (0 records, 1 areas, 2 indicators): why it
    // cannot be read ({reason, largerThan}, null when read), with the
    // records' header or the indicators' definitions.
    readRecordsFile: (payload) =>
      asked(payload, null, () => {
        const file = kFiles[payload.kind];
        const given = payload.bytes ? new Uint8Array(payload.bytes) : new Uint8Array(0);
        const failure = core.readFile(file, given, Boolean(payload.bytes));
        if (failure) return { failure };
        if (file === 'records') return { failure, header: core.ask('records-columns') };
        if (file === 'indicators') return { failure, definitions: core.ask('indicators-definitions') };
        return { failure };
      }),
    answers: (payload, progress) =>
      asked(payload, progress, () => core.ask('records-answers', { column: payload.column })),
    tabulate: (payload, progress) => asked(payload, progress, () => core.ask('tabulate', payload.fields)),
    tabulationCsv: (payload) => asked(payload, null, () => core.ask('tabulation-csv', payload).csv),
    // The grid with a copy of its cells, which go to the page by transfer.
    rules: (payload) =>
      asked(payload, null, () => {
        const answer = core.ask('rules', payload.fields);
        if (answer.faults) return { answer };
        const count = (answer.sizes[1] - answer.sizes[0] + 1) * answer.targets.length * 4;
        return { answer, cells: core.ruleCells(count) };
      }),
    rulesCsv: (payload) => asked(payload, null, () => core.ask('rules-csv', payload.fields).csv),
  };
}
