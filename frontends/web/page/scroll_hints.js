// SPDX-License-Identifier: MIT
// A table wider than its box says so: each scrolling box is marked with
// the sides it has more on (data-more="start end"), which style.css shows
// as a shadow beside the pinned labels and a fade at the far edge, so that
// a table cut at the box's border does not look complete.
export function watchScrollHints(ids) {
  function mark(box) {
    const hidden = box.scrollWidth - box.clientWidth;
    const sides = [];
    if (box.scrollLeft > 1) sides.push('start');
    if (box.scrollLeft < hidden - 1) sides.push('end');
    const more = sides.join(' ');
    if (more === '') box.removeAttribute('data-more');
    else if (box.dataset.more !== more) box.dataset.more = more;
  }
  // The box's own size and its table's: a table drawn anew changes the latter.
  const observer =
    'ResizeObserver' in window
      ? new ResizeObserver((entries) => {
          for (const entry of entries) mark(entry.target.closest('[data-scroll-hints]'));
        })
      : null;
  for (const id of ids) {
    const box = document.getElementById(id);
    box.dataset.scrollHints = '';
    box.addEventListener('scroll', () => mark(box), { passive: true });
    if (observer) {
      observer.observe(box);
      for (const table of box.querySelectorAll('table')) observer.observe(table);
    }
    mark(box);
  }
}
