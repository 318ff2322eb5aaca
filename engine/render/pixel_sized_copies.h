// Pictures redrawn at the size they cover on screen, kept while they are drawn.
//
// The sprites' pictures are always drawn scaled: a button's picture stretched, a board's cells
// shrunk. A software renderer filtering every such pixel pays more for it than for the pixel
// itself; the same picture resampled once to the quad's size and drawn a texel to a pixel,
// nearest, costs one fetch a pixel and shows a properly averaged picture. Labels likewise: their
// text drawn once into a picture is one such quad instead of a filtered quad for every glyph.
// Quads that change size every frame (pulses, animations) and text that changes every frame
// (a score counting up) get no copy and keep the filtered picture or glyphs.
//
// All copies lie side by side in one shared picture, so that a screen of buttons and labels
// is drawn with one texture: each change of texture costs a software renderer a draw of its own.
// The picture has as many rows as its copies need, and a large copy with a plain middle keeps
// only a texel of its plain bands (see plain_centre.h): a panel as large as half the screen
// takes the room of its corners and rims.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/plain_centre.h"

namespace engine {

class PixelSizedCopies {
 public:
  // The shared picture: as wide as the screen up to this, as high as its copies need (in steps
  // of a few rows), up to the most (8 MB of texels, in the store and once more in the backend's
  // texture).
  static constexpr int kSharedWidth = 2048;
  static constexpr int kMostSharedHeight = 1024;
  // Copies not drawn for this many frames (a second) are dropped.
  static constexpr uint64_t kFramesKept = 60;

  // Where a copy lies in the shared picture.
  struct Copy {
    TextureId texture;
    Vec2 uvMin, uvMax;
    std::optional<PlainCentre> plainCentre;  // in the copy's own uv, 0..1
    // With a plain middle: the texture's uv at the cuts around its cross (the copy's own 0,
    // acrossMin, uvMin, uvMax, acrossMax and 1, across and up). A narrowed copy has its plain
    // bands a texel wide there, and can only be drawn in those pieces.
    std::array<float, 6> cutsU{}, cutsV{};
    bool narrowed = false;
  };

  explicit PixelSizedCopies(TextureStore& textures) : textures_(textures) {}

  // Starts a frame's drawing on a screen of `screen` pixels: drops the copies not asked for
  // lately and, when a copy found no room in the frame before, packs the shared picture anew
  // with those drawn lately. A copy with a plain middle covering over a third of the screen
  // is kept narrowed.
  void startFrame(Vec2 screen = {kSharedWidth, kMostSharedHeight});
  // The copy of `picture` at `width` x `height` pixels, sampled one to one. Made when the
  // same size was asked for in the frame before too, so a size that changes every frame never
  // gets one; none either while the shared picture has no room for it.
  std::optional<Copy> copyOf(TextureId picture, int width, int height);

  // What a label's picture shows: its text laid out with an alignment, at a line height across
  // and up in pixels; the same look from the same font is the same picture.
  struct LabelLook {
    std::string text;
    int align = 0;
    float lineAcross = 0, lineUp = 0;
    bool operator<(const LabelLook& other) const {
      return std::tie(text, align, lineAcross, lineUp) < std::tie(other.text, other.align, other.lineAcross, other.lineUp);
    }
  };
  // The picture of a label of `font` (its atlas) at `width` x `height` pixels, drawn by `draw`
  // when made, on the same terms as copyOf.
  std::optional<Copy> labelPicture(TextureId font, const LabelLook& look, int width, int height,
                                   const std::function<Image()>& draw);
  // The shared picture's height in texels (0 while there is none).
  int sharedHeight() const;

 private:
  struct Key {
    TextureId source;  // the picture copied, or the font a label is drawn with
    uint32_t version;  // a source replaced is drawn anew
    int width, height;
    LabelLook label;   // none for a copy of a picture
    bool operator<(const Key& other) const {
      return std::tie(source, version, width, height, label) <
             std::tie(other.source, other.version, other.width, other.height, other.label);
    }
  };
  struct Place {
    int x = 0, y = 0;  // its top left texel in the shared picture
  };
  struct Entry {
    uint64_t lastAsked = 0;
    std::optional<Place> place;  // none yet: asked for once
    std::optional<PlainCentre> plainCentre;
    int width = 0, height = 0;  // the texels it takes in the shared picture
    PlainCuts cuts{};           // its cuts there, from its top left
    bool narrowed = false;
    uint64_t packingWithoutRoom = 0;  // the packing in which it found no room, if any
  };
  // A row of copies across the shared picture, each as high as the row or less.
  struct Shelf {
    int y, height, usedWidth;
  };
  std::optional<Copy> picture(Key key, const std::function<Image()>& draw);
  std::optional<Place> findRoom(int width, int height, int rowsThereAre);
  void repack();
  bool drawnInTheLastFrame(const Entry& entry) const { return entry.lastAsked + 1 >= frame_; }
  Copy copyAt(const Entry& entry) const;

  TextureStore& textures_;
  std::map<Key, Entry> entries_;
  TextureId shared_ = kWhiteTexture;  // none yet
  std::vector<Shelf> shelves_;
  // The rows of the copies that found no room; any, and the next frame packs anew.
  int rowsWanted_ = 0;
  bool rowsFreed_ = false;  // copies dropped since it was last packed left their texels
  uint64_t frame_ = 0;
  double screenPixels_ = 0;
  uint64_t packings_ = 0;  // how often the shared picture was made or packed anew
  int sharedWidth_ = kSharedWidth;
};

}  // namespace engine
