// SPDX-License-Identifier: MIT
// A page's design choices: a simple random sample or clusters with their
// options, the risk rule, curtailment, two or three classes. Every choice
// starts where the page gives its own results; only a choice away from
// that sends the page to the designs' requests, whose checks and words
// are the core's.

// The fields a fault of the core may name, by its names, with the field
// each is typed in: the three parameters share one.
const kFaultFields = {
  clusters: 'clusters',
  'per-cluster': 'per-cluster',
  'max-clusters': 'max-clusters',
  'lot-clusters': 'lot-clusters',
  icc: 'cluster-value',
  'cluster-sd': 'cluster-value',
  'design-effect': 'cluster-value',
  'd-low': 'd-low',
  'd-high': 'd-high',
  'max-per-cluster': 'max-clusters',
};

export function createDesignPanel(app, id) {
  const root = document.getElementById(id);
  // Each control by its key: "design", "cluster-model", "d-low", ….
  const controls = {};
  for (const control of root.querySelectorAll('input, select')) controls[control.id.slice(id.length + 1)] = control;
  const value = (key) => (controls[key] ? controls[key].value : '');

  const clusters = () => value('design') === 'clusters';
  const threeClasses = () => value('classes') === '3';

  const active = () => clusters() || value('risk') === 'exact' || value('curtail') !== '' || threeClasses();

  // A print names the options shown, and none while the page gives its
  // own results.
  const showPart = (part, shown) => {
    part.hidden = !shown;
    part.toggleAttribute('data-print-skip', !shown);
  };
  function showOptions() {
    for (const part of root.querySelectorAll('[data-design="cluster"]')) showPart(part, clusters());
    for (const part of root.querySelectorAll('[data-design="three"]')) showPart(part, threeClasses());
    root.toggleAttribute('data-print-skip', !active());
  }

  // The fields of a request for the choices made, beside the page's own.
  function request() {
    const asked = { design: value('design'), risk: value('risk'), curtail: value('curtail') };
    if (controls.classes) {
      asked.classes = threeClasses() ? 3 : 2;
      asked['d-low'] = value('d-low');
      asked['d-high'] = value('d-high');
      asked.summary = value('summary') === 'summary';
    }
    if (clusters()) {
      for (const key of [
        'clusters',
        'per-cluster',
        'max-clusters',
        'lot-clusters',
        'cluster-model',
        'cluster-parameter',
      ])
        asked[key] = value(key);
      asked['cluster-value'] = app.coreNumber(value('cluster-value'));
      asked.first = value('first') === 'first';
    }
    return asked;
  }

  // Marks the design's fields at fault; the faults it has no field for
  // are said under the panel unless the page marks them (pageFields).
  function mark(faults, pageFields = []) {
    const own = new Map();
    const rest = [];
    for (const fault of faults) {
      const key = kFaultFields[fault.field];
      if (key && controls[key] && !own.has(key)) own.set(key, fault.message);
      else if (!pageFields.includes(fault.field)) rest.push(fault.message);
    }
    for (const [key, control] of Object.entries(controls))
      if (control.tagName === 'INPUT') app.mark(control, own.get(key) || '');
    app.showAlert(document.getElementById(id + '-message'), rest.join(' '));
  }

  showOptions();
  return {
    // Whether the page's results are the designs' rather than its own.
    active,
    clusters,
    threeClasses,
    request,
    mark,
    // Shows the options of the choices made; a change of input calls it.
    refresh: showOptions,
    // The address and the stored inputs, by the key each has there.
    fields: Object.fromEntries(Object.entries(controls).map(([key, control]) => ['design-' + key, control])),
  };
}
