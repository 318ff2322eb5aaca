// The way from the end of a game to the game over screen, the same in both games: the cover
// over the scene's buttons, the score under "ScoreTmp" and the game in its mode's statistics
// at once; 0.25 s later the full-screen advert is requested; 3.5 s after that the fade, which
// alone speaks from then on (the cover's message gives way to its "Game over" and the finished
// game's figures: score, best, what it cleared); 9.75 s after the request the advert, or the
// game over screen at once when none has loaded (10 s after the end in all).
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/sequence.h"
#include "game/statistics/game_tally.h"

namespace game {

class AdController;

// Shows the cover (it takes the presses over the buttons from now on), writes the game's
// figures (still hidden) for the fade, hands the score over to the game over screen (in memory,
// and under ScoreTmp) and counts the game, with its tally, in its mode's statistics.
void CoverAndStoreScore(engine::Engine& engine, const engine::ObjectRef& zaglushka_For_UI, int score,
                        const GameTally& tally);

// A game starts: no final score is handed over, and ScoreTmp reads 0.
void ClearFinalScore(engine::Engine& engine);
// The score the game over screen shows: the one the game that ended handed over within this
// run, else ScoreTmp (a screen opened with no game before it in this run).
int FinalScore(engine::Engine& engine);

// Waits 0.25 s, runs `beforeRequest` (the block game drops its banner there), requests the
// full-screen advert, then starts `fade` and `scene` as sequences of `owner`, which owns this
// sequence too.
engine::Task RequestAdvertThenLeave(engine::Component& owner, engine::Ref<AdController> adController,
                                    std::function<void()> beforeRequest,
                                    std::function<engine::Task()> fade, std::function<engine::Task()> scene);

// 3.5 s, then the fade is shown with the game's figures in front of it, and the cover's own
// message hidden so that it never shows through around the fade's (the cover itself stays,
// taking the presses).
engine::Task ShowFadeLater(engine::ObjectRef gameover_blackFade);
// 9.75 s, then the advert or the game over screen.
engine::Task ShowGameOverLater(engine::Ref<AdController> adController);

}  // namespace game
