// The settings in localStorage, and SettingsStore::open for the web build: the browser's game
// keeps its settings there; the headless game under Node.js has no localStorage and keeps them
// in memory for the run.
#include "engine/storage/local_storage/local_storage_settings_backend.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/storage/settings_store.h"
#include "engine/storage/settings_warning.h"

namespace {

// The browser's side. Texts come back as C strings the caller frees: a first character of 'v'
// (a value follows), 'e' (the browser's reason follows); no string at all for a missing key.
EM_JS(int, tilvora_storage_available, (), {
  try {
    return typeof localStorage !== 'undefined' && localStorage !== null ? 1 : 0;
  } catch (e) {
    return 0;  // a page whose storage is switched off throws on the very access
  }
});

EM_JS(char*, tilvora_storage_get, (const char* key), {
  var text;
  try {
    var value = localStorage.getItem(UTF8ToString(key));
    if (value === null) return 0;
    text = 'v' + value;
  } catch (e) {
    text = 'e' + e;
  }
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// Every key under the prefix, each followed by a NUL, then a final NUL; or 'e' and the reason.
EM_JS(char*, tilvora_storage_keys, (const char* prefix), {
  var text = "";
  var end = String.fromCharCode(0);
  try {
    var start = UTF8ToString(prefix);
    for (var i = 0; i < localStorage.length; ++i) {
      var key = localStorage.key(i);
      if (key !== null && key.startsWith(start)) text += 'v' + key + end;
    }
  } catch (e) {
    text = 'e' + e + end;
  }
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// Sets (or, with no value, removes) one key; answers a C string with the reason when the
// browser refuses, else none.
EM_JS(char*, tilvora_storage_set, (const char* key, const char* value), {
  try {
    if (value) localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    else localStorage.removeItem(UTF8ToString(key));
    return 0;
  } catch (e) {
    var text = String(e);
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  }
});

// The page's notice of a storage problem (the page shows the first it hears of, once, beside
// the line on the console): "full", "refused" or "unreadable". Node.js has no page and hears
// nothing.
EM_JS(void, tilvora_storage_trouble, (const char* kind), {
  if (typeof Module !== 'undefined' && Module.tilvoraStorageTrouble) Module.tilvoraStorageTrouble(UTF8ToString(kind));
});

// What the browser's reason for a refusal means to the player: storage full, or refused.
void tellThePage(const std::string& reason) {
  const bool full = reason.find("QuotaExceeded") != std::string::npos || reason.find("quota") != std::string::npos;
  tilvora_storage_trouble(full ? "full" : "refused");
}

constexpr const char* kPrefix = "tilvora:";

struct JsText {
  char* text;
  ~JsText() { std::free(text); }
};

// A stored text's setting: "i:" and a whole number, or "s:" and text.
engine::StoredSetting decode(const std::string& stored) {
  if (stored.starts_with("s:")) return {stored.substr(2), {}};
  if (stored.starts_with("i:")) {
    const std::string digits = stored.substr(2);
    char* end = nullptr;
    errno = 0;
    long long number = std::strtoll(digits.c_str(), &end, 10);
    if (!digits.empty() && *end == '\0' && errno == 0) return {int64_t(number), {}};
  }
  tilvora_storage_trouble("unreadable");
  return {{}, "holds an unreadable value"};
}

std::string encode(const engine::StoredValue& value) {
  if (const int64_t* number = std::get_if<int64_t>(&value)) return "i:" + std::to_string(*number);
  return "s:" + std::get<std::string>(value);
}

// What the browser holds under the stored key right now: the text, nothing, or (false) the
// browser's reason.
bool readRaw(const std::string& storedKey, std::optional<std::string>& text, std::string& reason) {
  JsText answer{tilvora_storage_get(storedKey.c_str())};
  if (!answer.text) {
    text.reset();
    return true;
  }
  if (answer.text[0] == 'e') {
    reason = answer.text + 1;
    tellThePage(reason);
    return false;
  }
  text = std::string(answer.text + 1);
  return true;
}

// Sets the stored key to `text`, or removes it; false with the browser's reason.
bool writeRaw(const std::string& storedKey, const std::optional<std::string>& text,
              std::string& reason) {
  JsText refusal{tilvora_storage_set(storedKey.c_str(), text ? text->c_str() : nullptr)};
  if (!refusal.text) return true;
  reason = refusal.text;
  tellThePage(reason);
  return false;
}

}  // namespace

namespace engine {

bool LocalStorageSettingsBackend::available() { return tilvora_storage_available() != 0; }

std::optional<StoredSetting> LocalStorageSettingsBackend::read(const std::string& key,
                                                               std::string& reason) const {
  std::optional<std::string> text;
  if (!readRaw(kPrefix + key, text, reason)) return std::nullopt;
  return text ? decode(*text) : StoredSetting{};
}

bool LocalStorageSettingsBackend::readAll(std::vector<StoredRow>& rows, std::string& reason) const {
  JsText keys{tilvora_storage_keys(kPrefix)};
  if (keys.text[0] == 'e') {
    reason = keys.text + 1;
    tellThePage(reason);
    return false;
  }
  const size_t prefixLength = std::string(kPrefix).size();
  bool complete = true;
  for (const char* at = keys.text; *at; at += std::strlen(at) + 1) {
    const std::string storedKey = at + 1;
    std::optional<std::string> text;
    if (!readRaw(storedKey, text, reason)) {
      complete = false;
      continue;
    }
    if (text) rows.push_back({storedKey.substr(prefixLength), true, decode(*text)});
  }
  return complete;
}

bool LocalStorageSettingsBackend::write(const std::map<std::string, StoredValue>& values,
                                        std::string& reason) {
  // What each key held before, so a refused batch can be put back as it was.
  std::vector<std::pair<std::string, std::optional<std::string>>> before;
  for (const auto& [key, value] : values) {
    const std::string storedKey = kPrefix + key;
    std::optional<std::string> previous;
    bool stored = readRaw(storedKey, previous, reason) && writeRaw(storedKey, encode(value), reason);
    if (!stored) {
      std::string ignored;
      for (const auto& [changedKey, text] : before) writeRaw(changedKey, text, ignored);
      return false;
    }
    before.emplace_back(storedKey, std::move(previous));
  }
  return true;
}

// The browser's settings are in localStorage whatever `path` says; under Node.js there is none,
// so the run keeps them in memory and says so once.
std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path,
                                                   const WarningSink& warnings) {
  if (LocalStorageSettingsBackend::available())
    return std::make_unique<SettingsStore>(std::make_unique<LocalStorageSettingsBackend>(), "localStorage",
                                           warnings);
  tilvora_storage_trouble("refused");
  const std::string asked = path == "localStorage" ? "" : " (" + path + ")";
  warnSettingsLine(warnings,
                   "no localStorage here: the settings" + asked + " are kept in memory for this run");
  return openInMemory(warnings);
}

}  // namespace engine
