// A localStorage for Node.js, which has none, in memory; while
// globalThis.tilvoraStorageFull is set it refuses every write as a full browser storage does.
globalThis.localStorage = (function () {
  var items = new Map();
  return {
    get length() { return items.size; },
    key: function (i) { return i < items.size ? Array.from(items.keys())[i] : null; },
    getItem: function (key) { return items.has(key) ? items.get(key) : null; },
    setItem: function (key, value) {
      if (globalThis.tilvoraStorageFull) throw new Error('QuotaExceededError: the storage is full');
      items.set(key, String(value));
    },
    removeItem: function (key) { items.delete(key); },
  };
})();
