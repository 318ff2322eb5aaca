// The browser's settings backend over a localStorage kept in memory (fake_local_storage.js),
// run under Node.js: what is written reads back as the same kind, foreign and damaged entries
// stay out, a batch the storage refuses leaves every key as it was, and the store on it keeps
// the short values where a long one does not fit.
#include <emscripten/emscripten.h>

#include <iostream>
#include <sstream>
#include <string>

#include "engine/storage/local_storage/local_storage_settings_backend.h"
#include "engine/storage/settings_store.h"

namespace {

// Counts the failed checks of the whole run; main() turns it into the exit status.
int failures = 0;

// A failed check is recorded and the run goes on, so one run reports every failure it reaches.
void expect(bool ok, const std::string& what) {
  if (ok) return;
  ++failures;
  std::cerr << "FAILED: " << what << "\n";
}

using engine::StoredValue;
using engine::LocalStorageSettingsBackend;

// A failed read and an absent key both give the empty value, so this suits checks on the value
// alone; a test that needs the reported problem calls read() itself.
StoredValue readValue(const LocalStorageSettingsBackend& backend, const std::string& key) {
  std::string reason;
  auto setting = backend.read(key, reason);
  return setting ? setting->value : StoredValue{};
}

// The values are picked to be mistaken for something else: -9000000000 does not fit in 32 bits,
// "i:7 é" begins like a stored integer and holds a non-ASCII letter, and the empty text could pass
// for no value.
void valuesKeepTheirKind() {
  LocalStorageSettingsBackend backend;
  std::string reason;
  expect(backend.write({{"best", int64_t(-9000000000)}, {"name", std::string("i:7 é")},
                        {"empty", std::string()}},
                       reason),
         "a batch is written");
  expect(readValue(backend, "best") == StoredValue{int64_t(-9000000000)}, "an integer reads back");
  expect(readValue(backend, "name") == StoredValue{std::string("i:7 é")}, "text stays text");
  expect(readValue(backend, "empty") == StoredValue{std::string()}, "empty text is text");
  expect(readValue(backend, "missing") == StoredValue{}, "a key never written reads as nothing");
}

void foreignAndDamagedEntriesStayOut() {
  // Entries carry their kind in front, "i:" for integers and "s:" for text. "s:" is a valid empty
  // text, while "i:" lacks its digits, "i:12abc" has a tail and the twenty nines exceed the 64-bit
  // maximum of about 9.2e18.
  struct Case {
    const char* stored;
    bool readable;
  } cases[] = {{"i:12", true}, {"s:", true}, {"i:", false}, {"i:12abc", false},
               {"i:99999999999999999999", false}, {"x:1", false}, {"", false}};
  for (const Case& c : cases) {
    // The entry is written past the backend, under the full key with its prefix; the backend is
    // then asked for plain "probe".
    EM_ASM({ localStorage.setItem('tilvora:probe', UTF8ToString($0)); }, c.stored);
    LocalStorageSettingsBackend backend;
    std::string reason;
    auto setting = backend.read("probe", reason);
    bool readable = setting && !std::holds_alternative<std::monostate>(setting->value);
    expect(readable == c.readable && (readable || !setting->problem.empty()),
           std::string("the stored text \"") + c.stored + "\"");
  }
  EM_ASM({ localStorage.setItem('another-game:best', 'i:1'); });
  LocalStorageSettingsBackend backend;
  std::vector<engine::StoredRow> rows;
  std::string reason;
  expect(backend.readAll(rows, reason), "the listing is read");
  bool foreign = false;
  for (const auto& row : rows) foreign |= row.key.find("another-game") != std::string::npos;
  // The four rows are "best", "name" and "empty", left by valuesKeepTheirKind(), and "probe",
  // which is listed even though its last stored text is damaged.
  expect(!foreign && rows.size() == 4, "only the game's keys are listed, without their prefix");
}

void aRefusedBatchChangesNothing() {
  LocalStorageSettingsBackend backend;
  std::string reason;
  // "sound" gets a value beforehand, so the refused batch has something to overwrite, while
  // "music" is new and must vanish again.
  backend.write({{"sound", int64_t(1)}}, reason);
  // The first key of the batch ("music") is stored before the storage fills up at the second.
  EM_ASM({
    var setItem = localStorage.setItem;
    var writes = 0;
    localStorage.setItem = function (key, value) {
      // The flag goes up before the second write is passed on, so that very write is refused. The
      // wrapper stays in place afterwards, but its count has passed 2, so it does not raise the
      // flag again.
      if (++writes == 2) globalThis.tilvoraStorageFull = true;
      setItem.call(localStorage, key, value);
    };
  });
  expect(!backend.write({{"music", int64_t(1)}, {"sound", int64_t(0)}}, reason),
         "a refused batch answers false");
  expect(reason.find("full") != std::string::npos, "with the browser's reason");
  EM_ASM({ globalThis.tilvoraStorageFull = false; });
  expect(readValue(backend, "sound") == StoredValue{int64_t(1)}, "a refused key keeps its value");
  expect(readValue(backend, "music") == StoredValue{}, "a key stored before the refusal is taken back");
}

// A storage nearly full takes short values only: the terms agreement written after a kept
// game's record that does not fit is kept all the same, and the record is saved when the page
// is hidden once there is room.
void aNearlyFullStorageKeepsTheAgreement() {
  EM_ASM({
    globalThis.roomySetItem = localStorage.setItem;
    localStorage.setItem = function (key, value) {
      if (String(value).length > 40) throw new Error('QuotaExceededError: the storage is full');
      globalThis.roomySetItem.call(localStorage, key, value);
    };
  });
  std::ostringstream warnings;
  auto store = engine::SettingsStore::open("localStorage", warnings);
  const std::string record(200, 'k');
  store->setString("Kept_Block_8_8", record);
  store->setInt("AgreeCount", 1);
  const LocalStorageSettingsBackend backend;
  expect(readValue(backend, "AgreeCount") == StoredValue{int64_t(1)}, "the agreement is kept");
  expect(store->uncommittedCount() == 1, "the record waits");
  expect(store->getString("Kept_Block_8_8") == record, "and reads back meanwhile");
  EM_ASM({ localStorage.setItem = globalThis.roomySetItem; });
  store->saveNow();
  expect(readValue(backend, "Kept_Block_8_8") == StoredValue{record}, "the record is saved once there is room");
  expect(warnings.str().find("cannot save") != std::string::npos, "the refusal was said");
}

void theStoreOpensOnLocalStorageOrElseInMemory() {
  std::ostringstream warnings;
  expect(engine::SettingsStore::open("ignored", warnings)->location() == "localStorage",
         "the store is on localStorage where there is one");
  // The storage object is parked under another name while the store opens, and put back before the
  // checks.
  EM_ASM({ globalThis.savedStorage = localStorage; delete globalThis.localStorage; });
  auto store = engine::SettingsStore::open("settings.db", warnings);
  EM_ASM({ globalThis.localStorage = globalThis.savedStorage; });
  expect(store->location() == ":memory:", "without localStorage the store is in memory");
  // Both opens share the warning stream. The first line break must also be the last character, so
  // this fails too if the earlier open on localStorage printed a line.
  expect(warnings.str().find("settings.db") != std::string::npos &&
             warnings.str().find('\n') == warnings.str().size() - 1,
         "saying so in one line");
}

}  // namespace

int main() {
  valuesKeepTheirKind();
  foreignAndDamagedEntriesStayOut();
  aRefusedBatchChangesNothing();
  aNearlyFullStorageKeepsTheAgreement();
  theStoreOpensOnLocalStorageOrElseInMemory();
  if (failures == 0) std::cout << "local storage settings: all passed\n";
  return failures == 0 ? 0 : 1;
}
