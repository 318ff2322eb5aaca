// What the player sees when points are scored, the same in both games: the score label's short
// pulse, and the new-best sign once per game when the score passes the stored best.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/core/sequence.h"
#include "engine/render/text_label.h"

namespace game {

class SoundController;

// The pulse: the label grows by 0.01 a step twice (0.016 s apart), holds 0.15 s, and shrinks
// back the same way. Pulses may overlap; each takes away what it added. None while motion is
// reduced (game/access/motion.h).
engine::Task PulseScoreLabel(engine::Ref<engine::TextLabel> label);

// Whether the new-best sign is due: it may still be shown in this game, a best is stored for
// the mode (never in its first game), and the score has passed it.
bool NewBestSignDue(bool signAllowed, int storedBest, int score);

// The sign 0.5 s later, with its sound when the sound is on, for 4 s.
engine::Task ShowNewBestSign(engine::ObjectRef sign, engine::Ref<SoundController> sounds);

}  // namespace game
