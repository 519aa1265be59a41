// SPDX-License-Identifier: MIT
// The files cannot be in the address: their names are, with the area
// column and the indicators while their file is short enough for a
// link, so that a link opened without the files says which to open.
const kLinkedIndicatorsBytes = 2000;

// state: the Survey records page's (the files open, the records'
// columns); areaColumn: its select; indicators: text() of the indicators
// file the page would write, read(text) of one a link gives. linked: the
// names and the column a link or the last visit gave, '' for none.
export function createLinkedFields(state, areaColumn, indicators) {
  const linked = { records: '', areas: '', indicators: '', area: '' };
  const nameField = (key, open) => ({
    get value() {
      return open() ? open().name : linked[key];
    },
    set value(text) {
      linked[key] = text;
    },
  });
  const fields = {
    'records-file': nameField('records', () => state.records),
    'areas-file': nameField('areas', () => state.areas),
    'indicators-file': nameField('indicators', () => state.indicatorsFile),
    'area-column': {
      get value() {
        return state.records ? areaColumn.value : linked.area;
      },
      set value(text) {
        linked.area = text;
        if (state.columns.includes(text)) areaColumn.value = text;
      },
    },
    indicators: {
      get value() {
        const text = indicators.text();
        return text.length <= kLinkedIndicatorsBytes ? text : '';
      },
      set value(text) {
        if (text !== '' && text !== indicators.text()) indicators.read(text);
      },
    },
  };
  return { linked, fields };
}
