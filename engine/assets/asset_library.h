// The game's assets under one root folder, loaded on first use and kept:
//   scenes    scenes/<name>.json
//   templates prefab/... by resource key: "prefab/BL_Tetromino/Bl_Tet_J" is
//             prefab/BL_Tetromino/Bl_Tet_J.json
//   sprites   PNG files by path, e.g. "sprites/cell.png"
//   sounds    Ogg Vorbis files by path, e.g. "sounds/Block_move.ogg"
//   the font  fonts/game.font: fonts/game.ttf baked when the game was built (tools/bake_font)
// Anything missing or wrong throws AssetError with the file and the problem. The pictures and
// sounds a file names are decoded side by side, on several cores, before its fields are read,
// and the font with the first of them. While sounds are held (holdSounds), a sound named is
// only given its clip, with its name and no samples yet: it is read and decoded by
// decodeHeldSounds(), which fills that same clip.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/baked_font.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace engine {

class ComponentRegistry;

class AssetLibrary {
 public:
  AssetLibrary(std::string root, ComponentRegistry& registry, TextureStore& textures);
  ~AssetLibrary();

  const std::string& root() const { return root_; }
  const ObjectTree& scene(const std::string& name);
  TemplateRef templateByKey(const std::string& key);
  Sprite sprite(const std::string& path);
  std::shared_ptr<const AudioClip> clip(const std::string& path);
  const Font& font();
  // Whether the sounds named from now on wait for decodeHeldSounds() instead of being decoded
  // with the file that names them.
  void holdSounds(bool hold) { holdingSounds_ = hold; }
  // Decodes the sounds held so far, side by side, into the clips already handed out. Throws
  // AssetError naming the first file that is missing or damaged; the others are decoded.
  void decodeHeldSounds();

 private:
  std::unique_ptr<ObjectTree> loadTree(const std::string& key, const std::string& relativeFile,
                                       bool singleRoot);
  void decodeAhead(const std::vector<std::string>& pictures, const std::vector<std::string>& sounds);
  std::string fontFile() const;

  std::string root_;
  ComponentRegistry& registry_;
  TextureStore& textures_;
  std::map<std::string, std::unique_ptr<ObjectTree>> scenes_;
  std::map<std::string, std::unique_ptr<ObjectTree>> templates_;
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
  // Decoded ahead of their fields, until sprite() and clip() take them.
  std::map<std::string, Image> decodedPictures_;
  std::map<std::string, AudioClip> decodedSounds_;
  std::optional<BakedFont> decodedFont_;  // read with the first scene, until font() takes it
  bool holdingSounds_ = false;
  std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> heldSounds_;  // by path
  std::unique_ptr<Font> font_;
};

}  // namespace engine
