/*
 * Connects the switch's reading and writing to ReducedMotion and SetReducedMotion.
 */
#include "game/settings/b_reduced_motion.h"

#include "game/settings/reduced_motion.h"

namespace game {

bool B_Reduced_Motion::isOn() { return ReducedMotion(engine()); }

void B_Reduced_Motion::switchTo(bool on) { SetReducedMotion(engine(), on); }

}  // namespace game
