// What the block and the brick parts of the state dump share: a board array and a piece's minos.
#pragma once

#include "engine/core/dump_value.h"
#include "engine/core/game_object.h"
#include "game/board/board.h"

namespace game::automation {

// {"width", "height", "cells": [[colour or 0, x = 0 ..] for row y = 0 ..]} of grid[x][y].
engine::DumpValue boardJson(const Board& grid);
// [[x, y, colour], ...] of the piece's minos in child order, at their world positions.
engine::DumpValue minosJson(const engine::GameObject& piece);

}  // namespace game::automation
