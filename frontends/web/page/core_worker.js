// SPDX-License-Identifier: MIT
// A worker with a module of its own, so that a page's long calls (a
// large records file, the largest rule grid) leave the page free to
// answer. Requests come one at a time, {id, name, payload}; the answer is
// {id, result} or {id, error}, and a long read posts {id, progress} as it
// goes.
import { createCoreRequests } from './core_requests.js';

importScripts('lqas.js');

// Typed arrays in a result go by transfer: a grid's cells are not copied.
const transfers = (result) =>
  result && typeof result === 'object'
    ? Object.values(result)
        .filter(ArrayBuffer.isView)
        .map((v) => v.buffer)
    : [];

const requests = createLqasModule().then((module) => createCoreRequests(module));
requests.then(
  () => self.postMessage({ ready: true }),
  (error) => self.postMessage({ failed: String((error && error.message) || error) }),
);

self.onmessage = async (event) => {
  const { id, name, payload } = event.data;
  const answer = await requests;
  try {
    const result = answer[name](payload, (share) => self.postMessage({ id, progress: share }));
    self.postMessage({ id, result }, transfers(result));
  } catch (error) {
    self.postMessage({ id, error: String((error && error.message) || error) });
  }
};
