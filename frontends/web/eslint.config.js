// SPDX-License-Identifier: MIT
// The page's modules run in browsers; the catalogues are data, and the
// service worker a classic script of its own.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/', 'tests/', 'page/i18n_*.js'] },
  js.configs.recommended,
  {
    files: ['page/**/*.js'],
    languageOptions: {
      ecmaVersion: 2024,
      sourceType: 'module',
      // emscripten's loader, a classic script before the page's own.
      globals: { ...globals.browser, createLqasModule: 'readonly' },
    },
    rules: {
      // A field taken out of an object leaves the rest ({ valid, ...inputs }).
      'no-unused-vars': ['error', { ignoreRestSiblings: true }],
      eqeqeq: 'error',
      'prefer-const': 'error',
      'no-var': 'error',
    },
  },
  {
    files: ['page/core_worker.js'],
    languageOptions: { globals: { ...globals.worker, createLqasModule: 'readonly' } },
  },
  {
    files: ['page/sw.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    files: ['*.js', '*.mjs'],
    languageOptions: { globals: globals.node },
  },
];
