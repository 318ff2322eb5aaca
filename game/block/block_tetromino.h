// A piece waiting in the tray of the block game: the player presses it, drags it over the
// board and releases it (or, by keys, picks it, moves it a cell at a time and drops it). Where it fits the controller places it (BlockInGame::Place), which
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

  // The press's part of a drag: the piece grows to board size and rises above its slot.
  void Lift();
  // Holds the lifted piece at a world point over the board, the landing preview following.
  void HoldAt(engine::Vec2 at);
  // The release: placed where it fits, otherwise back to its slot with the bad move's sound.
  void Drop();
  // Back to its slot at tray size, without a sound (a pick taken back).
  void PutBack();

  // Whether every mino, rounded to its cell, lies on an empty cell of the board.
  bool CheckIsValidPosition() const;
  void ScaleDownEachMino();
  void ScaleUpEachMinoToSpawnSize();
};

}  // namespace game
