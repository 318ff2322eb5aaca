// The main menu's difficulty button names the difficulty chosen ("Difficulty: Hard"), and
// follows a new choice made in the mode menu over it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class DifficultyLabel : public engine::Component {
 public:
  std::vector<engine::ObjectRef> labels;  // the button's label in each of its pictures

  void update() override;
};

}  // namespace game
