// SPDX-License-Identifier: MIT
// A page's input field: its text, and the message under it (the element
// FIELD-message) saying why the text is refused, the field then marked
// invalid for a screen reader.

export function markField(field, message) {
  const box = document.getElementById(field.id + '-message');
  if (message) field.setAttribute('aria-invalid', 'true');
  else field.removeAttribute('aria-invalid');
  box.textContent = message || '';
}

// The texts of fields ({key: element}), by the same keys.
export const fieldTexts = (fields) =>
  Object.fromEntries(Object.entries(fields).map(([key, field]) => [key, field.value]));
