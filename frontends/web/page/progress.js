// SPDX-License-Identifier: MIT
// A long run's progress: a bar with its text (and whatever the box holds
// beside them, a Cancel), shown only once the run has lasted delayMs, so
// that a quick one does not flash it.
export function createProgress({ box, bar, text }, delayMs, percent) {
  let timer = null;

  // share: 0 to 1, or null while unknown.
  function show(label, share) {
    if (share === null) bar.removeAttribute('value');
    else bar.value = share;
    text.textContent = share === null ? label : label + ' ' + percent(Math.floor(share * 100));
  }

  return {
    show,
    // The box after delayMs if wanted() still says so then; nothing when
    // it is shown or on its way already.
    showSoon(label, wanted) {
      if (!box.hidden || timer !== null) return;
      show(label, null);
      timer = setTimeout(() => {
        timer = null;
        if (wanted()) box.hidden = false;
      }, delayMs);
    },
    hide() {
      clearTimeout(timer);
      timer = null;
      box.hidden = true;
    },
  };
}
