// A piece waiting in the tray of the block game: the player presses it, drags it over the
// board and releases it. Where it fits the controller places it (BlockInGame::Place), which
// turns it into board cells; where it does not it goes back to its slot.
#pragma once

#include "engine/core/component.h"

namespace game {

class BlockInGame;
class BlockLandingPreview;
class SoundController;

// A mino's local scale while its piece waits in the tray, set by the deal and again by a drop
// that sends the piece back: a gap between the cells.
inline constexpr float kTrayMinoScale = 0.9f;

class BlockTetromino : public engine::Component {
 public:
  engine::Ref<BlockInGame> blockInGame;
  engine::Ref<SoundController> soundController;
  engine::Vec3 spawnPosition;  // world position in the tray slot
  engine::Vec3 spawnScale;     // local scale in the tray
  engine::Vec3 screenPoint;    // screen position at the press
  engine::Vec3 offset;         // piece minus pointer, in world units, at the press
  engine::Ref<BlockLandingPreview> landingPreview;  // where the piece would land, while dragged

  void start() override;
  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerDrag(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;

  // Whether every mino, rounded to its cell, lies on an empty cell of the board.
  bool CheckIsValidPosition() const;
  void ScaleDownEachMino();
  void ScaleUpEachMinoToSpawnSize();
};

}  // namespace game
