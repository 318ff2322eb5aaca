// Fitting a block scene to the screen's shape: the band of the width / height ratio decides the
// camera size, the tray slots (which the first tray is dealt into) and the moved groups.
#include <gtest/gtest.h>

#include <string>

#include "support/block_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing_support::BlockGame;

// What the layout touches, as a scene has it after its load.
struct Layout {
  float cameraSize = 0;
  Vec2 slots[3];
  Vec2 dealt[3];  // where the first tray's pieces (unshifted shapes) lie
  Vec3 bottom, scorePosition, scoreScale, buttonsPosition, buttonsScale;
};

Layout layoutOf(const std::string& scene, Vec2 screen) {
  BlockGame play;
  play.engine->setScreenSize(screen);
  play.prepare(scene);
  // Pieces that sit exactly on their slot in the tray.
  play.queueDeal({0, 0, 0}, {"Bl_Tet_I_3", "Bl_Tet_O_3", "Bl_Tet_I_1"}, {1, 1, 1});
  play.load(scene, 1);
  game::BlockInGame& g = *play.game;
  Layout l;
  l.cameraSize = play.engine->mainCamera()->orthographicSize;
  l.slots[0] = g.SpawnTetrominoPosition_01;
  l.slots[1] = g.SpawnTetrominoPosition_02;
  l.slots[2] = g.SpawnTetrominoPosition_03;
  for (int i = 0; i < 3; ++i) l.dealt[i] = play.piece(i).position().xy();
  l.bottom = g.bottom_gr->position();
  l.scorePosition = g.scoreUI_gr->localPosition();
  l.scoreScale = g.scoreUI_gr->localScale();
  l.buttonsPosition = g.top_button_gr->localPosition();
  l.buttonsScale = g.top_button_gr->localScale();
  return l;
}

TEST(BlockLayout, EachBandOfTheScreensShapeFitsTheSceneOnce) {
  struct Case {
    const char* scene;
    Vec2 screen;
    const char* band;
    float cameraSize;  // 0: the scene's own
    float slotY;       // 0: the board's default slots
    float bottomDrop;
    float scoreDrop, scoreScale;  // scale 0: unchanged
    float buttonsRight, buttonsDrop, buttonsScale;
  };
  const Case cases[] = {
      {"Block_8_8", {1080, 2160}, "tall, exactly 0.5", 8.8f, -3.42f, 0.44f, 10, 0.885f, 22, 10, 0.885f},
      {"Block_8_8", {1100, 2000}, "standard, exactly 0.55", 0, 0, 0, 0, 0, 0, 0, 0},
      {"Block_8_8", {1080, 1920}, "standard", 0, 0, 0, 0, 0, 0, 0, 0},
      {"Block_8_8", {1300, 2000}, "wide, exactly 0.65", 0, 0, 0, 0, 0, -47, 0, 0},
      {"Block_8_8", {1920, 1080}, "wide, landscape", 0, 0, 0, 0, 0, -47, 0, 0},
      {"Block_8_8", {1080, 2400}, "very tall", 9.59f, -4.05f, 1.07f, 20, 0.85f, 36.5f, 20, 0.85f},
      {"Block_10_10", {1080, 2400}, "very tall", 12, -4.95f, 1.35f, 20, 0.85f, 36.5f, 20, 0.85f},
      {"Block_10_10", {1080, 2160}, "tall", 11, -4.15f, 0.55f, 10, 0.885f, 22, 10, 0.885f},
      {"Block_12_12", {1080, 2160}, "tall", 13.21f, -4.89f, 0.67f, 10, 0.885f, 22, 10, 0.885f},
      {"Block_12_12", {1080, 2340}, "very tall", 14.41f, -5.84f, 1.62f, 20, 0.85f, 36.5f, 20, 0.85f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ", " + c.band);
    const Layout standard = layoutOf(c.scene, {1080, 1920});
    const Layout l = layoutOf(c.scene, c.screen);
    EXPECT_FLOAT_EQ(l.cameraSize, c.cameraSize != 0 ? c.cameraSize : standard.cameraSize);
    for (int i = 0; i < 3; ++i) {
      const Vec2 slot{standard.slots[i].x, c.slotY != 0 ? c.slotY : standard.slots[i].y};
      EXPECT_EQ(l.slots[i], slot) << "slot " << i;
      EXPECT_EQ(l.dealt[i], slot) << "piece " << i;
    }
    EXPECT_FLOAT_EQ(l.bottom.y, standard.bottom.y - c.bottomDrop);
    EXPECT_EQ(l.bottom.x, standard.bottom.x);
    EXPECT_EQ(l.bottom.z, standard.bottom.z);
    EXPECT_EQ(l.scorePosition, (standard.scorePosition - Vec3{0, c.scoreDrop, 0}));
    EXPECT_EQ(l.buttonsPosition, (standard.buttonsPosition + Vec3{c.buttonsRight, -c.buttonsDrop, 0}));
    if (c.scoreScale != 0) {
      EXPECT_EQ(l.scoreScale, (Vec3{c.scoreScale, c.scoreScale, standard.scoreScale.z}));
      EXPECT_EQ(l.buttonsScale, (Vec3{c.buttonsScale, c.buttonsScale, standard.buttonsScale.z}));
    } else {
      EXPECT_EQ(l.scoreScale, standard.scoreScale);
      EXPECT_EQ(l.buttonsScale, standard.buttonsScale);
    }
  }
}

}  // namespace
