// SPDX-License-Identifier: MIT
// The page's long calls into the module, by name: the same code answers in
// the core's worker (core_worker.js) and, where the browser gives no
// worker, on the page itself, so that both give the same results.
export function createCoreRequests(module) {
  const call = (name, returns, args) => module.cwrap(name, returns, args);
  const records = {
    buffer: (kind, size) => module._lqas_records_buffer(kind, size),
    read: call('lqas_records_read', 'string', ['number', 'number']),
    columns: call('lqas_records_columns', 'string', []),
    answers: call('lqas_records_answers', 'string', ['string']),
    definitions: call('lqas_indicators_definitions', 'string', []),
    tabulate: call('lqas_tabulate', 'string', [
      'string',
      'string',
      'number',
      'number',
      'number',
      'number',
      'string',
      'string',
      'string',
    ]),
    csv: call('lqas_tabulate_csv', 'string', ['number']),
  };
  const rules = call('lqas_rules', 'string', [...Array(10).fill('string'), 'number']);
  const rulesCsv = call('lqas_rules_csv', 'string', []);
  const kRecords = 0,
    kIndicators = 2;

  // The module reports the share of a long read through onProgress.
  function withProgress(progress, work) {
    module.onProgress = progress;
    try {
      return work();
    } finally {
      module.onProgress = null;
    }
  }

  return {
    // A Survey records file's bytes (an ArrayBuffer, or none to forget the
    // areas file): why it cannot be read ({text, largerThan}, null when
    // read), with the records' header or the indicators' definitions.
    readRecordsFile({ kind, bytes }) {
      const given = bytes ? new Uint8Array(bytes) : new Uint8Array(0);
      const at = records.buffer(kind, given.length);
      module.HEAPU8.set(given.subarray(0, module._lqas_records_buffer_size(kind)), at);
      const read = records.read(kind, bytes ? 1 : 0);
      const failure = read === '' ? null : JSON.parse(read);
      if (failure) return { failure };
      if (kind === kRecords) return { failure, header: JSON.parse(records.columns()) };
      if (kind === kIndicators) return { failure, definitions: JSON.parse(records.definitions()) };
      return { failure };
    },
    answers: ({ column }, progress) => withProgress(progress, () => JSON.parse(records.answers(column))),
    tabulate: ({ indicators, area, upperError, lowerError, convention, rows, marks }, progress) =>
      withProgress(progress, () =>
        JSON.parse(records.tabulate(indicators, area, upperError, lowerError, convention, rows, ...marks)),
      ),
    tabulationCsv: ({ overall }) => records.csv(overall ? 1 : 0),
    // The grid of lqas_rules with a copy of its cells, which go to the page
    // by transfer.
    rules({ args }) {
      const answer = JSON.parse(rules(...args));
      if (answer.error) return { answer };
      const count = (answer.sizes[1] - answer.sizes[0] + 1) * answer.targets.length * 4;
      const at = module._lqas_rule_cells() >> 2;
      return { answer, cells: module.HEAP32.slice(at, at + count) };
    },
    rulesCsv: () => rulesCsv(),
  };
}
