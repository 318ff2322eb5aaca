// Pictures redrawn at the size they cover on screen, kept while they are drawn.
//
// The sprites' pictures are always drawn scaled: a button's picture stretched, a board's cells
// shrunk. A software renderer filtering every such pixel pays more for it than for the pixel
// itself; the same picture resampled once to the quad's size and drawn a texel to a pixel,
// nearest, costs one fetch a pixel and shows a properly averaged picture. Labels likewise: their
// text drawn once into a picture is one such quad instead of a filtered quad for every glyph.
// Quads that change size every frame (pulses, animations) and text that changes every frame
// (a score counting up) get no copy and keep the filtered picture or glyphs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class PixelSizedCopies {
 public:
  // A frame's worth of pictures at 1080 x 1920: the copies' texels (in the store and once more
  // in the backend's texture) stay within a few megabytes.
  static constexpr size_t kMostTexels = size_t(1) << 20;
  // Copies not drawn for this many frames (a second) are dropped.
  static constexpr uint64_t kFramesKept = 60;

  explicit PixelSizedCopies(TextureStore& textures) : textures_(textures) {}

  // Starts a frame's drawing: drops the copies not asked for lately.
  void startFrame();
  // The copy of `picture` at `width` x `height` pixels, sampled one to one. Made when the
  // same size was asked for in the frame before too, so a size that changes every frame never
  // gets one; none either when the copies would outgrow kMostTexels.
  std::optional<TextureId> copyOf(TextureId picture, int width, int height);

  // What a label's picture shows: its text laid out with an alignment, at a line height across
  // and up in pixels; the same look from the same font is the same picture.
  struct LabelLook {
    std::string text;
    int align = 0;
    float lineAcross = 0, lineUp = 0;
    auto operator<=>(const LabelLook&) const = default;
  };
  // The picture of a label of `font` (its atlas) at `width` x `height` pixels, drawn by `draw`
  // when made, on the same terms as copyOf.
  std::optional<TextureId> labelPicture(TextureId font, const LabelLook& look, int width, int height,
                                        const std::function<Image()>& draw);
  size_t texels() const { return texels_; }

 private:
  struct Key {
    TextureId source;  // the picture copied, or the font a label is drawn with
    uint32_t version;  // a source replaced is drawn anew
    int width, height;
    LabelLook label;   // none for a copy of a picture
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    uint64_t lastAsked = 0;
    TextureId copy = kWhiteTexture;  // none yet: asked for once
  };
  std::optional<TextureId> picture(Key key, const std::function<Image()>& draw);
  void drop(std::map<Key, Entry>::iterator entry);
  bool makeRoom(size_t needed);

  TextureStore& textures_;
  std::map<Key, Entry> entries_;
  std::vector<TextureId> freeIds_;  // store entries of dropped copies, emptied, to reuse
  size_t texels_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine
