#include "engine/assets/asset_library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/image_file.h"
#include "engine/assets/transform_limits.h"
#include "engine/assets/whole_file.h"
#include "engine/audio/ogg_vorbis.h"
#include "engine/core/parallel.h"
#include "engine/render/baked_font_file.h"

namespace engine {

namespace {

using nlohmann::json;

// Deeper than any scene or template needs; a file nested deeper is damaged, and reading it
// would only copy and free it recursively.
constexpr int kDeepestNesting = 32;

// The deepest nesting of arrays and objects in `text`, strings skipped. Up to where a file
// stops being valid JSON this is the parser's own depth, so a file it passes cannot take the
// parser deeper; checked once before parsing, it spares the parser a callback on every value.
int deepestNesting(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

json readJson(const std::string& path) {
  // Any size: a scene or template is read whole before its nesting is checked.
  const std::optional<std::vector<unsigned char>> bytes =
      readWholeFileIfItOpens(path, "file", std::numeric_limits<size_t>::max());
  if (!bytes) throw AssetError(path + ": missing file");
  const std::string text(bytes->begin(), bytes->end());
  if (deepestNesting(text) > kDeepestNesting)
    throw AssetError(path + ": nested deeper than " + std::to_string(kDeepestNesting) + " levels");
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    // A syntax error, or a number past what a double holds (such as 1e400).
    throw AssetError(path + ": not valid JSON (" + e.what() + ")");
  }
}

// Every load ends here either with what it loaded or with one AssetError naming the file: a
// failure of any other kind (a file that is a folder, a picture the memory cannot hold) is
// told the same way.
template <class Load>
auto atTheEdge(const std::string& file, Load&& load) {
  try {
    return load();
  } catch (const AssetError&) {
    throw;
  } catch (const std::exception& e) {
    throw AssetError(file + ": cannot be read (" + e.what() + ")");
  }
}

[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& problem) {
  throw AssetError(file + ": " + (where.empty() ? "" : where + ": ") + problem);
}

// A path a file names, or a scene or template asked for, is read only when it stays inside the
// assets folder: "../x.png" or "/etc/x" would have the game read what was never its own.
void requireInside(const std::string& path) {
  if (!staysInsideAssets(path)) throw AssetError("\"" + path + "\" leads outside the assets folder");
}

// The member `key` of an object entry, read where it stands in the document rather than
// copied out of it; `absent` when the entry has none.
const json& member(const json& entry, const char* key, const json& absent) {
  const auto found = entry.find(key);
  return found != entry.end() ? *found : absent;
}
const json kNull;
const json kEmptyList = json::array();

// An object's position or scale, each number within `reach` of zero.
Vec3 readVector(const json& value, const std::string& file, const std::string& where, Vec3 fallback,
                const char* what, double reach) {
  if (value.is_null()) return fallback;
  if (!value.is_array() || value.size() < 2 || value.size() > 3)
    fail(file, where, std::string("\"") + what + "\" expected [x, y] or [x, y, z]");
  for (const auto& v : value)
    if (!v.is_number()) fail(file, where, std::string("\"") + what + "\" expected numbers in [x, y, z]");
    else if (!(std::fabs(v.get<double>()) <= reach))
      fail(file, where, std::string("\"") + what + "\" out of range (at most " + std::to_string(int(reach)) + " either way)");
  return {value[0].get<float>(), value[1].get<float>(),
          value.size() == 3 ? value[2].get<float>() : fallback.z};
}

// Decoding on more threads than this gains nothing: they mostly wait on each other for memory.
constexpr size_t kDecodingThreads = 6;

// The picture and sound files the components of a file's objects name, each once, in the
// order they come. Whatever is malformed is skipped here: reading the fields tells it.
struct FilesNamed {
  std::vector<std::string> pictures, sounds;
};

FilesNamed filesNamedBy(const json& objects, const ComponentRegistry& registry) {
  FilesNamed named;
  auto add = [](const json& value, std::vector<std::string>& files) {
    for (const json& item : value.is_array() ? value : json::array({value}))
      if (item.is_string() && std::find(files.begin(), files.end(), item.get_ref<const std::string&>()) == files.end())
        files.push_back(item.get<std::string>());
  };
  for (const json& entry : objects) {
    if (!entry.is_object() || !entry.contains("components") || !entry["components"].is_array()) continue;
    for (const json& component : entry["components"]) {
      if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
      const ComponentType* type = registry.find(component["type"].get<std::string>());
      if (!type) continue;
      for (const auto& [fieldName, value] : component.items()) {
        auto field = type->fields.find(fieldName);
        if (field == type->fields.end()) continue;
        if (field->second.names == NamedFiles::Pictures) add(value, named.pictures);
        if (field->second.names == NamedFiles::Sounds) add(value, named.sounds);
      }
    }
  }
  return named;
}

const std::set<std::string> kObjectKeys = {"name", "parent", "position", "rotation", "scale",
                                           "active", "components"};

}  // namespace

AssetLibrary::AssetLibrary(std::string root, ComponentRegistry& registry, TextureStore& textures)
    : root_(std::move(root)), registry_(registry), textures_(textures) {}

AssetLibrary::~AssetLibrary() = default;

const ObjectTree& AssetLibrary::scene(const std::string& name) {
  requireInside(name);
  if (auto found = scenes_.find(name); found != scenes_.end()) return *found->second;
  const std::string file = "scenes/" + name + ".json";
  auto tree = atTheEdge(root_ + "/" + file, [&] { return loadTree(name, file, false); });
  return *(scenes_[name] = std::move(tree));
}

TemplateRef AssetLibrary::templateByKey(const std::string& key) {
  requireInside(key);
  if (auto found = templates_.find(key); found != templates_.end()) return {found->second.get()};
  // The entry goes in before the file is read, so a template that names itself resolves.
  auto& slot = templates_[key];
  slot = std::make_unique<ObjectTree>();
  try {
    auto tree = atTheEdge(root_ + "/" + key + ".json", [&] { return loadTree(key, key + ".json", true); });
    *slot = std::move(*tree);
  } catch (...) {
    templates_.erase(key);
    throw;
  }
  return {slot.get()};
}

Sprite AssetLibrary::sprite(const std::string& path) {
  requireInside(path);
  if (auto found = sprites_.find(path); found != sprites_.end()) return found->second;
  Image image;
  if (auto decoded = decodedPictures_.find(path); decoded != decodedPictures_.end()) {
    image = std::move(decoded->second);
    decodedPictures_.erase(decoded);
  } else {
    image = atTheEdge(root_ + "/" + path, [&] { return loadImage(root_ + "/" + path); });
  }
  Vec2 size{float(image.width) / kPixelsPerUnit, float(image.height) / kPixelsPerUnit};
  Sprite sprite{textures_.add(std::move(image), path), size, path};
  return sprites_[path] = sprite;
}

std::shared_ptr<const AudioClip> AssetLibrary::clip(const std::string& path) {
  requireInside(path);
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  std::shared_ptr<const AudioClip> clip;
  if (holdingSounds_ && !decodedSounds_.contains(path)) {
    auto held = std::make_shared<AudioClip>();
    held->name = std::filesystem::path(path).stem().string();
    heldSounds_.emplace_back(path, held);
    clip = std::move(held);
  } else if (auto decoded = decodedSounds_.find(path); decoded != decodedSounds_.end()) {
    clip = std::make_shared<const AudioClip>(std::move(decoded->second));
    decodedSounds_.erase(decoded);
  } else {
    clip = atTheEdge(root_ + "/" + path, [&] { return std::make_shared<const AudioClip>(loadOggVorbis(root_ + "/" + path)); });
  }
  return clips_[path] = clip;
}

void AssetLibrary::decodeHeldSounds() {
  if (heldSounds_.empty()) return;
  const auto held = std::exchange(heldSounds_, {});
  std::vector<std::optional<AudioClip>> decoded(held.size());
  runInParallel(held.size(), kDecodingThreads, [&](size_t i) {
    try {
      decoded[i] = loadOggVorbis(root_ + "/" + held[i].first);
    } catch (const std::exception&) {
    }
  });
  std::optional<AssetError> failure;
  for (size_t i = 0; i < held.size(); ++i) {
    if (decoded[i]) {
      *held[i].second = std::move(*decoded[i]);
      continue;
    }
    // Read again alone, for the message that names the file and what is wrong with it.
    const std::string file = root_ + "/" + held[i].first;
    try {
      *held[i].second = atTheEdge(file, [&] { return loadOggVorbis(file); });
    } catch (const AssetError& error) {
      if (!failure) failure = error;
    }
  }
  if (failure) throw *failure;
}

// The font baked from fonts/game.ttf when the game was built (tools/bake_font).
std::string AssetLibrary::fontFile() const { return root_ + "/fonts/game.font"; }

const Font& AssetLibrary::font() {
  if (font_) return *font_;
  const std::string file = fontFile();
  if (decodedFont_) font_ = std::make_unique<Font>(*std::exchange(decodedFont_, std::nullopt), textures_);
  else font_ = atTheEdge(file, [&] { return std::make_unique<Font>(readBakedFont(file), textures_); });
  return *font_;
}

std::unique_ptr<ObjectTree> AssetLibrary::loadTree(const std::string& key,
                                                   const std::string& relativeFile,
                                                   bool singleRoot) {
  const std::string file = root_ + "/" + relativeFile;
  json document = readJson(file);
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
    fail(file, "", "expected an object with an \"objects\" list");
  const json& objects = document["objects"];
  if (objects.empty()) fail(file, "", "lists no objects");

  auto tree = std::make_unique<ObjectTree>();
  tree->key = key;
  tree->file = file;

  // First the objects and their paths, so that fields may point forward in the file. A path
  // named twice stands for its first object.
  std::unordered_map<std::string, int> indexOfPath;
  auto indexOf = [&indexOfPath](const std::string& path) {
    const auto found = indexOfPath.find(path);
    return found != indexOfPath.end() ? found->second : -1;
  };
  for (const json& entry : objects) {
    std::string where = "object #" + std::to_string(tree->objects.size() + 1);
    if (!entry.is_object()) fail(file, where, "expected an object");
    for (const auto& [name, value] : entry.items())
      if (!kObjectKeys.contains(name)) fail(file, where, "unknown key \"" + name + "\"");
    if (!entry.contains("name") || !entry["name"].is_string()) fail(file, where, "needs a \"name\"");
    ObjectDesc desc;
    desc.name = entry["name"].get<std::string>();
    where = "object \"" + desc.name + "\"";
    if (entry.contains("parent")) {
      if (!entry["parent"].is_string()) fail(file, where, "\"parent\" must be a path");
      std::string parentPath = entry["parent"].get<std::string>();
      desc.parent = indexOf(parentPath);
      if (desc.parent < 0) fail(file, where, "parent \"" + parentPath + "\" does not exist (parents come first)");
      desc.path = parentPath + "/" + desc.name;
    } else {
      desc.path = desc.name;
      if (singleRoot && !tree->objects.empty())
        fail(file, where, "a template has one top object; give this one a \"parent\"");
    }
    desc.position = readVector(member(entry, "position", kNull), file, where, {}, "position", kFarthestPosition);
    desc.scale = readVector(member(entry, "scale", kNull), file, where, {1, 1, 1}, "scale", kLargestScale);
    if (entry.contains("rotation")) {
      if (!entry["rotation"].is_number()) fail(file, where, "\"rotation\" must be a number");
      if (!(std::fabs(entry["rotation"].get<double>()) <= kLargestRotation))
        fail(file, where, "\"rotation\" out of range (at most " + std::to_string(int(kLargestRotation)) + " degrees either way)");
      desc.rotation = entry["rotation"].get<float>();
    }
    if (entry.contains("active")) {
      if (!entry["active"].is_boolean()) fail(file, where, "\"active\" must be true or false");
      desc.active = entry["active"].get<bool>();
    }
    indexOfPath.emplace(desc.path, static_cast<int>(tree->objects.size()));
    tree->objects.push_back(std::move(desc));
  }

  const FilesNamed named = filesNamedBy(objects, registry_);
  decodeAhead(named.pictures, named.sounds);

  ParseContext context{*this, file, "", indexOf};
  for (size_t i = 0; i < objects.size(); ++i) {
    ObjectDesc& desc = tree->objects[i];
    const json& components = member(objects[i], "components", kEmptyList);
    std::string where = "object \"" + desc.path + "\"";
    if (!components.is_array()) fail(file, where, "\"components\" must be a list");
    for (const json& entry : components) {
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        fail(file, where, "each component needs a \"type\"");
      std::string typeName = entry["type"].get<std::string>();
      const ComponentType* type = registry_.find(typeName);
      if (!type) fail(file, where, "unknown component \"" + typeName + "\"");
      ComponentDesc component{type, {}, true};
      for (const auto& [fieldName, value] : entry.items()) {
        if (fieldName == "type") continue;
        if (fieldName == "enabled") {
          if (!value.is_boolean()) fail(file, where, typeName + ".enabled must be true or false");
          component.enabled = value.get<bool>();
          continue;
        }
        auto field = type->fields.find(fieldName);
        if (field == type->fields.end())
          fail(file, where, "component " + typeName + " has no field \"" + fieldName + "\"");
        context.location = where + ", " + typeName + "." + fieldName;
        try {
          component.fields.push_back(field->second.read(value, context));
        } catch (const AssetError& error) {
          // A sprite, sound or template that fails is told as part of this file.
          if (std::string(error.what()).rfind(file, 0) == 0) throw;
          fail(file, context.location, error.what());
        }
      }
      for (const auto& [fieldName, field] : type->fields)
        if (field.required && !entry.contains(fieldName))
          fail(file, where, "component " + typeName + " needs the field \"" + fieldName + "\"");
      for (const ComponentCheck& rule : type->checks)
        if (std::string problem = rule(entry); !problem.empty()) fail(file, where, typeName + ": " + problem);
      desc.components.push_back(std::move(component));
    }
  }
  return tree;
}

// A file that fails to decode here is left to sprite(), clip() and font(): they read it again
// as it is asked for and tell what is wrong, and where, as they do for any file (a path that
// leads outside the assets folder is not read at all). What a load that
// failed decoded stays here until a later load names it. The font comes with the first file
// that names any picture or sound: every scene shows text, and read alone at the first frame it
// would hold that frame up.
void AssetLibrary::decodeAhead(const std::vector<std::string>& pictures, const std::vector<std::string>& sounds) {
  std::vector<std::string> newPictures, newSounds;
  for (const std::string& path : pictures)
    if (staysInsideAssets(path) && !sprites_.contains(path) && !decodedPictures_.contains(path)) newPictures.push_back(path);
  if (!holdingSounds_)
    for (const std::string& path : sounds)
      if (staysInsideAssets(path) && !clips_.contains(path) && !decodedSounds_.contains(path))
        newSounds.push_back(path);
  // Pictures, then sounds, then the font when it comes too.
  std::vector<std::string> files;
  for (const std::string& path : newPictures) files.push_back(root_ + "/" + path);
  for (const std::string& path : newSounds) files.push_back(root_ + "/" + path);
  if (!font_ && !decodedFont_ && !files.empty()) files.push_back(fontFile());
  // The largest files first: each thread takes the next file as it finishes one, so a long sound
  // started last would keep the others waiting after their own work is done.
  std::vector<std::pair<uintmax_t, size_t>> order;
  for (size_t i = 0; i < files.size(); ++i) {
    std::error_code unknown;
    const uintmax_t bytes = std::filesystem::file_size(files[i], unknown);
    order.emplace_back(unknown ? 0 : bytes, i);
  }
  std::sort(order.begin(), order.end(), std::greater<>());

  std::vector<std::optional<Image>> images(newPictures.size());
  std::vector<std::optional<AudioClip>> clips(newSounds.size());
  std::optional<BakedFont> font;
  runInParallel(files.size(), kDecodingThreads, [&](size_t k) {
    const size_t i = order[k].second;
    try {
      if (i < images.size()) images[i] = loadImage(files[i]);
      else if (i < images.size() + clips.size()) clips[i - images.size()] = loadOggVorbis(files[i]);
      else font = readBakedFont(files[i]);
    } catch (const std::exception&) {
    }
  });
  for (size_t i = 0; i < images.size(); ++i)
    if (images[i]) decodedPictures_.emplace(newPictures[i], std::move(*images[i]));
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i]) decodedSounds_.emplace(newSounds[i], std::move(*clips[i]));
  if (font) decodedFont_ = std::move(font);
}

}  // namespace engine
