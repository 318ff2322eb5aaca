#include "game/automation/board_state.h"

#include "game/brick/brick_inv_mino.h"

namespace game::automation {

int colourOf(const engine::GameObject& cell) {
  const auto* mino = cell.getComponent<BrickInvMino>();
  return mino ? mino->minoIndex : 0;
}

nlohmann::json boardJson(const std::vector<std::vector<engine::ObjectRef>>& grid, int width, int height) {
  nlohmann::json rows = nlohmann::json::array();
  for (int y = 0; y < height; ++y) {
    nlohmann::json row = nlohmann::json::array();
    for (int x = 0; x < width; ++x) {
      const engine::GameObject* cell = grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
      row.push_back(cell ? colourOf(*cell) : 0);
    }
    rows.push_back(row);
  }
  return {{"width", width}, {"height", height}, {"cells", rows}};
}

nlohmann::json minosJson(const engine::GameObject& piece) {
  nlohmann::json minos = nlohmann::json::array();
  for (engine::GameObject* mino : piece.children()) {
    engine::Vec3 at = mino->position();
    minos.push_back({at.x, at.y, colourOf(*mino)});
  }
  return minos;
}

}  // namespace game::automation
