// SPDX-License-Identifier: MIT
// A page's long calls into the core, made in a worker of its own
// (core_worker.js) so that the page answers meanwhile. Requests are
// numbered and sent one at a time; each gives back a promise of its
// result. Where the browser gives no worker (Chromium refuses one to a
// page opened from a file), the same calls run on the page's own module.
import { createCoreRequests } from './core_requests.js';

// language: the page's, as each request is made, for the core's words.
export function createCoreClient(pageModule, language) {
  let worker = null;
  let where = 'none'; // then 'starting', 'worker' or 'page'
  let onPage = null; // the requests on the page's module, once needed
  let nextId = 1;
  let current = null; // sent, not yet answered
  const waiting = [];

  // A dropped request (superseded, or cancelled with its worker) resolves
  // to undefined: its caller has a newer one coming or nothing to show.
  const drop = (request) => request.resolve(undefined);

  function start() {
    where = 'starting';
    try {
      worker = new Worker('core_worker.js');
    } catch {
      runOnPage();
      return;
    }
    worker.onmessage = (event) => {
      const message = event.data;
      if (message.ready) {
        where = 'worker';
        pump();
      } else if (message.failed) {
        runOnPage();
      } else if (current && message.id === current.id) {
        if ('progress' in message) {
          if (current.onProgress) current.onProgress(message.progress);
          return;
        }
        const done = current;
        current = null;
        if ('error' in message) done.reject(new Error(message.error));
        else done.resolve(message.result);
        pump();
      }
    };
    // A worker that cannot start (no script, a refused origin) leaves the
    // calls to the page; nothing was sent to it yet.
    worker.onerror = (event) => {
      event.preventDefault();
      if (where === 'starting') {
        runOnPage();
      } else if (current) {
        const failed = current;
        current = null;
        failed.reject(new Error(event.message));
        pump();
      }
    };
  }

  function runOnPage() {
    if (worker) worker.terminate();
    worker = null;
    where = 'page';
    onPage = onPage || createCoreRequests(pageModule);
    pump();
  }

  function pump() {
    if (current || waiting.length === 0 || (where !== 'worker' && where !== 'page')) return;
    current = waiting.shift();
    const request = current;
    if (where === 'worker') {
      worker.postMessage({ id: request.id, name: request.name, payload: request.payload }, request.transfer);
      return;
    }
    // A task of its own, as a worker's answer would come, so that the page
    // draws what it marked before the call holds it.
    setTimeout(() => {
      current = null;
      try {
        request.resolve(onPage[request.name](request.payload, request.onProgress || (() => undefined)));
      } catch (error) {
        request.reject(error);
      }
      pump();
    }, 0);
  }

  return {
    // 'worker' or 'page' once started, for the tests.
    get where() {
      return where;
    },
    // Whether a running call can be stopped: only a worker can be, and one
    // is started for the first request unless the page runs them.
    get cancellable() {
      return where !== 'page';
    },

    // latest: a key; a request of that key still waiting is dropped for
    // this one, so that a burst of keys makes one call of what they left.
    request(name, payload, { transfer = [], onProgress = null, latest = null } = {}) {
      if (where === 'none') start();
      return new Promise((resolve, reject) => {
        if (latest !== null) {
          const before = waiting.findIndex((request) => request.latest === latest);
          if (before >= 0) drop(waiting.splice(before, 1)[0]);
        }
        const asked = { ...payload, language: language() };
        waiting.push({ id: nextId++, name, payload: asked, transfer, onProgress, latest, resolve, reject });
        pump();
      });
    },

    // Stops the worker and every call sent or waiting; the next request
    // starts a fresh worker, which holds nothing of the old one.
    restart() {
      if (where === 'page' || where === 'none') return;
      worker.terminate();
      worker = null;
      where = 'none';
      if (current) drop(current);
      current = null;
      waiting.splice(0).forEach(drop);
    },
  };
}
