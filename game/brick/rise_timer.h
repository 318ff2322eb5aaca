// The rise timer of the piece in play, as a kept game keeps it. The piece steps up on the first
// frame on which the game time, read in single precision, is fallSpeed past its last step; so
// which frame that is turns on how the clock rounds, and the clock of a continued game reads
// otherwise than the clock the game was kept on. The timer is therefore kept as the seconds it
// has run, placed in the middle of the span of runs that fall due after the same number of
// frames: half a frame from either end, no clock's rounding moves the step to another frame.
#pragma once

namespace game {

// The frames of `frameLength` that follow the frame at game time `now` until the rise step of a
// piece whose last step was at `lastStep` falls due, as the piece tests it (0: it is due now).
int FramesUntilRise(double now, float lastStep, float fallSpeed, double frameLength);

// The seconds the timer has run, as kept: the step falls due after as many frames as it would
// here. It lies half a frame or less below 0 when the step falls due just past fallSpeed, and
// is the run as it is when the frame's length is not known.
float KeptRiseTimerRun(double now, float lastStep, float fallSpeed, double frameLength);

}  // namespace game
