// The moves check, the game over hand-over with and without an advert, the new-best sign, and
// what pause and focus do to the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/assets/asset_error.h"
#include "engine/services/local_ads_sdk.h"
#include "game/ads/ad_controller.h"
#include "game/modes/run_state.h"
#include "support/block_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::BlockGame;
using testing_support::Cell;
using Mode = engine::LocalAdsSdk::Mode;

// Runs frames until `done` holds, at most `limit`; the number of frames run (limit + 1 if never).
int framesUntil(BlockGame& play, const std::function<bool()>& done, int limit) {
  for (int n = 1; n <= limit; ++n) {
    try {
      play.frames(1);
    } catch (const engine::AssetError&) {
      // The game over scene belongs to another screen's work; its name is what counts here.
    }
    if (done()) return n;
  }
  return limit + 1;
}

void fillBoard(BlockGame& play) {
  for (int y = 0; y < play.game->gridHeight(); ++y)
    for (int x = 0; x < play.game->gridWidth(); ++x) play.fill({x, y});
}

TEST(BlockMovesCheck, CountsEveryTrayPieceAtEveryCellInTheTurnItHas) {
  struct Case {
    const char* name;
    std::array<const char*, 3> pieces;
    std::array<int, 3> turns;
    std::array<bool, 3> keep;  // pieces left in the tray for the check
    std::vector<Cell> filled;
    int moves;
  };
  std::vector<Cell> topRow;
  for (int x = 0; x < 8; ++x) topRow.push_back({x, 7});
  const Case cases[] = {
      {"one cell alone", {"Bl_Tet_I_1", "Bl_Tet_I_2", "Bl_Tet_O"}, {0, 0, 0}, {true, false, false}, {}, 64},
      {"two cells across", {"Bl_Tet_I_1", "Bl_Tet_I_2", "Bl_Tet_O"}, {0, 0, 0}, {false, true, false}, {}, 56},
      // Upright, under a full top row: 8 columns x 6 places; lying down it would be 7 x 7.
      {"two cells upright", {"Bl_Tet_I_1", "Bl_Tet_I_2", "Bl_Tet_O"}, {0, 1, 0}, {false, true, false}, topRow, 48},
      {"three one-cell pieces", {"Bl_Tet_I_1", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {0, 1, 2}, {true, true, true}, {}, 192},
      {"nothing fits", {"Bl_Tet_I_1", "Bl_Tet_I_2", "Bl_Tet_O"}, {0, 0, 0}, {true, true, true}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockGame play;
    play.prepare();
    play.queueDeal(c.turns, {c.pieces[0], c.pieces[1], c.pieces[2]}, {1, 1, 1});
    play.load();
    for (int i = 0; i < 3; ++i)
      if (!c.keep[size_t(i)]) play.engine->destroy(play.slot(i));
    play.frames(1);
    if (c.moves == 0) fillBoard(play);
    for (Cell cell : c.filled) play.fill(cell);
    std::vector<Vec3> positions, scales;
    for (GameObject* piece : play.game->tetromino_Spawn_gr->children()) {
      positions.push_back(piece->position());
      scales.push_back(piece->localScale());
    }

    play.game->movesCount = -1;
    play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
    EXPECT_EQ(play.game->movesCount, -1) << "it waits a frame first";
    play.frames(1);
    EXPECT_EQ(play.game->movesCount, c.moves);
    EXPECT_EQ(play.game->BlockInGame_bool, c.moves > 0);
    EXPECT_EQ(play.game->zaglushka_For_UI->activeSelf(), c.moves == 0);
    std::vector<GameObject*> tray = play.game->tetromino_Spawn_gr->children();
    ASSERT_EQ(tray.size(), positions.size());
    for (size_t i = 0; i < tray.size(); ++i) {  // the pieces are back as they were
      EXPECT_EQ(tray[i]->position(), positions[i]);
      EXPECT_EQ(tray[i]->localScale(), scales[i]);
    }
  }
}

// Where the piece fits, found the slow way: moved to every cell of the board at scale 1, each
// mino's world position rounded and looked up on the board; the piece is put back after.
int placesByMoving(const game::BlockInGame& game, GameObject& piece) {
  const Vec3 position = piece.position();
  const Vec3 scale = piece.localScale();
  piece.setLocalScale({1, 1, 1});
  int places = 0;
  for (int y = 0; y < game.gridHeight(); ++y)
    for (int x = 0; x < game.gridWidth(); ++x) {
      piece.setPosition({float(x), float(y), 0});
      bool fits = true;
      for (GameObject* mino : piece.children()) {
        Vec2 cell = game::BlockInGame::Round(mino->position().xy());
        fits = fits && game.CheckIsInsideGrid(cell) && !game.GetTransformAtGridPosition(cell);
      }
      places += fits ? 1 : 0;
    }
  piece.setPosition(position);
  piece.setLocalScale(scale);
  return places;
}

// The check works the minos' world positions out instead of moving the pieces: it must count
// what moving them would, whatever their turn, and wherever the tray's transform puts their
// minos (a tray at half scale puts them on half cells, which round to the even one).
TEST(BlockMovesCheck, CountsWhatMovingEachPieceOverTheBoardWouldInEveryTurnAndTray) {
  struct Case {
    const char* name;
    std::array<const char*, 3> pieces;
    std::array<int, 3> turns;
    float trayTurn, trayScale;
    Vec2 trayAt;
    bool dragging;  // the first piece is held by the player during the check
  };
  const Case cases[] = {
      {"lopsided pieces in three turns", {"Bl_Tet_L", "Bl_Tet_J_small", "Bl_Tet_I_4"}, {1, 2, 3}, 0, 1, {0, 0}, false},
      {"large pieces", {"Bl_Tet_O_3", "Bl_Tet_L_3", "Bl_Tet_J"}, {0, 3, 2}, 0, 1, {0, 0}, false},
      {"a tray turned, at half scale, off the cells", {"Bl_Tet_L", "Bl_Tet_I_4", "Bl_Tet_O_3"}, {0, 1, 2}, 90,
       0.5f, {0.25f, 0.5f}, false},
      {"a piece held by the player", {"Bl_Tet_L", "Bl_Tet_J_small", "Bl_Tet_I_4"}, {3, 0, 1}, 0, 1, {0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockGame play;
    play.prepare("Block_12_12");
    play.queueDeal(c.turns, {c.pieces[0], c.pieces[1], c.pieces[2]}, {1, 1, 1});
    play.load("Block_12_12");
    for (int y = 0; y < 12; ++y)  // a scatter with no symmetry to hide a wrong turn
      for (int x = 0; x < 12; ++x)
        if ((x * 7 + y * 3) % 5 == 0 || (x > 7 && y < 4)) play.fill({x, y});
    GameObject& tray = *play.game->tetromino_Spawn_gr;
    tray.setLocalRotation(c.trayTurn);
    tray.setLocalScale({c.trayScale, c.trayScale, 1});
    tray.setLocalPosition({c.trayAt.x, c.trayAt.y, 0});
    GameObject& held = play.piece(0);
    if (c.dragging) play.dragOf(held).onPointerDown(engine::PointerEvent{held.position().xy()});
    int expected = 0;
    for (GameObject* piece : tray.children()) expected += placesByMoving(*play.game, *piece);
    ASSERT_GT(expected, 0);
    const Vec3 heldAt = held.position();

    play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
    play.frames(1);
    EXPECT_EQ(play.game->movesCount, expected);
    // Tried over the board and brought back to its x and y, at depth 0.
    EXPECT_FLOAT_EQ(held.position().x, heldAt.x);
    EXPECT_FLOAT_EQ(held.position().y, heldAt.y);
    EXPECT_EQ(held.position().z, 0.0f);
  }
}

// The check reads the board as it is when it runs: a line swept since the last check is free.
TEST(BlockMovesCheck, TheCheckAfterASweepCountsTheSweptCellsAsFree) {
  BlockGame play;
  play.prepare();
  play.queueDeal({0, 0, 0}, {"Bl_Tet_O", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {1, 1, 1});
  play.load();
  for (int x = 0; x < 7; ++x) play.fill({x, 0});
  play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
  play.frames(1);
  EXPECT_EQ(play.game->movesCount, 7 * 6 + 2 * 57);  // row 0 taken but for one cell

  play.drop(play.piece(1), {7, 0});  // row 0 full: its sweep starts the next check
  play.game->movesCount = -1;
  play.frames(30);
  EXPECT_TRUE(play.filledCells().empty());
  EXPECT_EQ(play.game->movesCount, 7 * 7 + 64);  // the 2 x 2 and the one cell left, on an empty board
}

// A game whose moves check finds no place for any tray piece, well after the start-up.
struct BlockGameOver : ::testing::Test {
  BlockGame play;
  engine::LocalAdsSdk& sdk = static_cast<engine::LocalAdsSdk&>(play.engine->ads());

  void endGame(Mode ads) {
    sdk.setMode(ads);
    play.load();
    play.frames(70);  // past the start-up banner request
    play.game->score = 321;
    fillBoard(play);
    game::AdController::TakeCalls(*play.engine);
    sdk.takeRequests();
    play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
    play.frames(1);  // the check: from here on the times are counted
  }
  bool advertRequested() {
    for (const auto& request : sdk.takeRequests())
      if (request.adUnit == build_settings::kAdGameOverBlock) return true;
    return false;
  }
};

TEST_F(BlockGameOver, WithoutAnAdvertTheGameOverSceneFollowsTenSecondsAfterTheCheck) {
  endGame(Mode::Offline);
  EXPECT_TRUE(play.game->zaglushka_For_UI->activeSelf());
  EXPECT_FALSE(play.game->BlockInGame_bool);
  EXPECT_EQ(play.engine->settings().getInt("ScoreTmp"), 321);
  std::vector<std::string> calls = game::AdController::TakeCalls(*play.engine);
  EXPECT_EQ(calls, (std::vector<std::string>{"HideBannerV"}));

  // The advert is asked for at 0.25 s (15 frames), the fade shows at 3.75 s (225), the scene
  // goes at 10 s (600); each wait ends on the first frame at or past its time.
  int frames = framesUntil(play, [&] { return advertRequested(); }, 30);
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 16);
  const int requested = frames;
  EXPECT_EQ(game::AdController::TakeCalls(*play.engine),
            (std::vector<std::string>{"DestroyBannerV_Block", "LoadBannerGameOver"}));
  frames += framesUntil(play, [&] { return play.game->gameover_blackFade->activeSelf(); }, 400);
  EXPECT_GE(frames, 225);
  EXPECT_LE(frames, 227);
  EXPECT_LE(frames - requested, 211);  // 3.5 s after the request
  EXPECT_GE(frames - requested, 210);
  EXPECT_EQ(play.filledCells().size(), 64u);  // the board stays under the cover
  EXPECT_TRUE(play.game->zaglushka_For_UI->activeSelf());
  frames += framesUntil(play, [&] { return play.engine->sceneName() == "GameOver"; }, 500);
  EXPECT_GE(frames, 600);
  EXPECT_LE(frames, 602);
  EXPECT_LE(frames - requested, 586);  // 9.75 s after the request
  EXPECT_GE(frames - requested, 585);
}

TEST_F(BlockGameOver, WithAnAdvertItShowsAtTenSecondsAndTheSceneFollowsItsClosing) {
  endGame(Mode::Fill);
  EXPECT_EQ(sdk.visibleBanner(), nullptr);  // hidden at once
  int frames = framesUntil(play, [&] { return sdk.showingInterstitial() != nullptr; }, 700);
  EXPECT_GE(frames, 600);
  EXPECT_LE(frames, 602);
  EXPECT_EQ(play.engine->sceneName(), "Block_8_8");
  play.frames(30);
  EXPECT_EQ(play.engine->sceneName(), "Block_8_8");  // the advert waits for the player
  ASSERT_TRUE(sdk.closeShowing());
  play.frames(1);  // the closing arrives
  EXPECT_EQ(play.engine->sceneName(), "Block_8_8");
  framesUntil(play, [] { return true; }, 1);
  EXPECT_EQ(play.engine->sceneName(), "GameOver");
}

TEST_F(BlockGameOver, TheGameEndsOnceThoughLaterChecksFindNothingEither) {
  endGame(Mode::Offline);
  play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
  play.frames(1);
  EXPECT_EQ(play.game->movesCount, 0);
  framesUntil(play, [&] { return advertRequested(); }, 30);
  play.frames(30);
  EXPECT_FALSE(advertRequested());  // one game over sequence only
}

TEST(BlockNewBest, TheSignShowsOnceHalfASecondAfterTheScorePassesAStoredBest) {
  struct Case {
    int best;
    bool shows;
  };
  const Case cases[] = {{0, false}, {100, true}, {115, false}, {114, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("best " + std::to_string(c.best));
    BlockGame play;
    game::runState(*play.engine).isSound = true;
    play.engine->settings().setInt("Block_8_8_HiScore", c.best);
    play.prepare();
    play.queueDeal({0, 0, 0}, {"Bl_Tet_I_1", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {1, 1, 1});
    play.load();
    for (int x = 1; x < 8; ++x) play.fill({x, 0});
    GameObject& sign = *play.game->pozdr_NewBestScore;
    play.sounds();

    play.drop(play.piece(0), {0, 0});  // one line: 115 points
    ASSERT_EQ(play.game->score, 115);
    int shown = framesUntil(play, [&] { return sign.activeSelf(); }, 300);
    if (!c.shows) {
      EXPECT_EQ(shown, 301);
      for (const std::string& clip : play.sounds()) EXPECT_NE(clip, "NewBestScore");
      continue;
    }
    EXPECT_GE(shown, 30);
    EXPECT_LE(shown, 31);
    int hidden = framesUntil(play, [&] { return !sign.activeSelf(); }, 300);
    EXPECT_GE(hidden, 240);
    EXPECT_LE(hidden, 241);
    std::vector<std::string> clips = play.sounds();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "NewBestScore"), 1);

    // Passing the best again in the same game shows nothing.
    for (int x = 1; x < 8; ++x) play.fill({x, 3});
    play.drop(play.piece(1), {0, 3});
    EXPECT_EQ(framesUntil(play, [&] { return sign.activeSelf(); }, 300), 301);
  }
}

// The banner under the block game, by pause and focus.
struct BlockBanner : ::testing::Test {
  BlockGame play;
  engine::LocalAdsSdk& sdk = static_cast<engine::LocalAdsSdk&>(play.engine->ads());
  void SetUp() override {
    sdk.setMode(Mode::Fill);
    play.load();
  }
  bool bannerShown() const { return sdk.visibleBanner() != nullptr; }
  void runUntil(double sinceLoad) {
    while (play.engine->time().timeSinceSceneLoad() < sinceLoad) play.frames(1);
  }
};

TEST_F(BlockBanner, PauseAndFocusLeaveItAloneInTheFirstMomentsButRecordThePause) {
  runUntil(1.04);
  ASSERT_TRUE(bannerShown());
  play.engine->notifyPause(true);
  play.frames(1);
  EXPECT_TRUE(play.game->Global_Pause);
  EXPECT_TRUE(bannerShown());
  play.engine->notifyPause(false);
  play.engine->notifyFocus(false);
  play.frames(1);
  EXPECT_FALSE(play.game->Global_Pause);
  EXPECT_TRUE(bannerShown());
  ASSERT_LT(play.engine->time().timeSinceSceneLoad(), 1.1);
}

TEST_F(BlockBanner, APauseHidesItAndLosingFocusWhilePausedLeavesIt) {
  runUntil(1.2);
  ASSERT_TRUE(bannerShown());
  play.engine->notifyPause(true);
  play.frames(1);
  EXPECT_FALSE(bannerShown());

  play.game->adController->ShowBannerV();
  play.engine->notifyFocus(false);
  play.frames(1);
  EXPECT_TRUE(bannerShown());  // paused: focus lost changes nothing

  play.engine->notifyPause(false);
  play.frames(1);
  EXPECT_TRUE(bannerShown());  // the resume itself does nothing
  play.engine->notifyFocus(false);
  play.frames(1);
  EXPECT_FALSE(bannerShown());
}

TEST_F(BlockBanner, RegainedFocusShowsItAfterAShortWaitOnlyWithMoreThanFiveMovesInAGoingGame) {
  struct Case {
    int moves;
    bool running;
    bool shows;
  };
  const Case cases[] = {{6, true, true}, {5, true, false}, {6, false, false}};
  runUntil(1.2);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.moves) + (c.running ? " moves" : " moves, game over"));
    play.game->adController->HideBannerV();
    play.game->movesCount = c.moves;
    play.game->BlockInGame_bool = c.running;
    play.engine->notifyFocus(true);
    play.frames(1);
    play.frames(17);  // 0.3 s less a frame
    EXPECT_FALSE(bannerShown());
    play.frames(2);
    EXPECT_EQ(bannerShown(), c.shows);
  }
}

}  // namespace
