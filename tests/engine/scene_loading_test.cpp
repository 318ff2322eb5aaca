// Scenes and templates from files: what they create, and how a bad file is refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/field_codecs.h"
#include "engine/assets/image_file.h"
#include "engine/audio/ogg_vorbis.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/services/local_ads_sdk.h"
#include "platform/headless/simulated_calendar.h"
#include "support/test_engine.h"

namespace {

using namespace engine;
using testing_support::TempAssets;

// A component with one field of each kind the files can set.
struct Probe : Component {
  // Shared by every Probe, since it is static. It stays null except while a test lends it a local
  // vector, and it must go back to null before that vector goes out of scope.
  static inline std::vector<std::string>* awakeLog = nullptr;
  ObjectRef target;
  Ref<TextLabel> label;
  TemplateRef effect;
  int count = 0;
  float speed = 0;
  std::string title;
  Vec3 spot;
  std::vector<Color> colors;
  std::vector<Sprite> pictures;
  Sprite face;
  std::shared_ptr<const AudioClip> sound;
  // Noted inside awake because a look at `target` after the load could not tell whether the
  // reference was set before the creation call or after it.
  bool sawTargetAtAwake = false;
  void awake() override {
    sawTargetAtAwake = static_cast<bool>(target);
    // Without a log this does nothing, so tests that do not ask for one can create Probes freely.
    if (awakeLog) awakeLog->push_back(gameObject().name());
  }
};

// Each test engine here that loads a Probe is given this function when it is built. The quoted
// names are the keys the JSON below uses and also appear in the expected messages, as in
// "Probe.spot", so a renamed key means changing both.
void registerProbe(ComponentRegistry& registry) {
  registry.add<Probe>("Probe", [](FieldList<Probe>& f) {
    f.field("target", &Probe::target);
    f.field("label", &Probe::label);
    f.field("effect", &Probe::effect);
    f.field("count", &Probe::count);
    f.field("speed", &Probe::speed);
    f.field("title", &Probe::title);
    f.field("spot", &Probe::spot);
    f.field("colors", &Probe::colors);
    f.field("pictures", &Probe::pictures);
    f.field("face", &Probe::face);
    f.field("sound", &Probe::sound);
  });
}

// Every test gets its own assets folder and engine. `assets` is declared before `engine`, so the
// engine, which reads from that folder, is destroyed first.
struct SceneLoading : ::testing::Test {
  TempAssets assets;
  std::unique_ptr<Engine> engine;
  void SetUp() override {
    // The template names its own child by path, "spark/tail", in an object listed before that
    // child. The clone tests rely on this reference and on the child's offset of (0, -1).
    assets.write("prefab/spark.json", R"({"objects": [
      {"name": "spark", "components": [{"type": "Probe", "target": "spark/tail"}]},
      {"name": "tail", "parent": "spark", "position": [0, -1]}]})");
    engine = testing_support::makeEngine(assets.root(), registerProbe);
  }
};

// The controller is listed before the cell and the score it refers to, so its fields can only be
// filled once all the file's objects exist, and its awake must come after that.
TEST_F(SceneLoading, CreatesObjectsWithTheirFieldsBeforeTheirCreationCalls) {
  assets.write("scenes/Test.json", R"({"objects": [
    {"name": "board", "position": [1, 2, 3], "rotation": 90, "scale": [2, 2]},
    {"name": "controller", "components": [{"type": "Probe", "target": "board/cell",
      "label": "board/score", "effect": "prefab/spark", "count": 7, "speed": 2.5,
      "title": "Hi", "spot": [2.85, 13.305, -9.5], "colors": ["#ff0000", "#00ff0080"]}]},
    {"name": "cell", "parent": "board", "active": false},
    {"name": "score", "parent": "board", "components": [{"type": "TextLabel", "text": "0"}]}]})");
  engine->loadSceneNow("Test");
  GameObject* controller = engine->world().find("controller");
  ASSERT_NE(controller, nullptr);
  Probe* probe = controller->getComponent<Probe>();
  EXPECT_TRUE(probe->sawTargetAtAwake);  // a field pointing later in the file
  // The path "board/cell" reaches an object that is switched off: references in a file find
  // inactive objects, while a plain find, further down, does not.
  EXPECT_EQ(probe->target->name(), "cell");
  EXPECT_FALSE(probe->target->activeSelf());
  EXPECT_EQ(probe->label->text, "0");
  EXPECT_EQ(probe->effect.key(), "prefab/spark");
  EXPECT_EQ(probe->count, 7);
  EXPECT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(probe->title, "Hi");
  // Compared exactly: 2.85 in the file has to become the very float that the literal 2.85f is.
  EXPECT_EQ(probe->spot, (Vec3{2.85f, 13.305f, -9.5f}));
  ASSERT_EQ(probe->colors.size(), 2u);
  // The last two hex digits are the alpha: "#00ff0080" ends in 80, which is 128, so alpha is 128 /
  // 255. The first colour has six digits only.
  EXPECT_EQ(probe->colors[1], (Color{0, 1, 0, 128 / 255.0f}));
  GameObject* board = engine->world().find("board");
  EXPECT_EQ(board->localRotation(), 90);
  // The inactive cell counts as a child too, beside the score.
  EXPECT_EQ(board->childCount(), 2u);
  EXPECT_EQ(engine->world().find("board/cell"), nullptr);  // hidden
  // With true as its second argument, find also returns inactive objects.
  EXPECT_NE(engine->world().find("board/cell", true), nullptr);
}

// The log is lent only around the first instantiate, so whatever it holds afterwards was written
// before that call returned.
TEST_F(SceneLoading, TemplatesMakeClonesWithCreationCallsInsideTheCall) {
  std::vector<std::string> awakened;
  Probe::awakeLog = &awakened;
  GameObject& parent = engine->world().createObject("parent");
  GameObject& clone = engine->instantiate("prefab/spark", &parent, Vec3{5, 5, 0}, 180.0f);
  // Taken back here, or the second clone below would be logged too and the pointer would outlive
  // the vector it points to.
  Probe::awakeLog = nullptr;
  // One entry, because the tail carries no Probe. The name already ends in "(Clone)" when awake
  // runs, so the renaming comes before the creation calls.
  EXPECT_EQ(awakened, (std::vector<std::string>{"spark(Clone)"}));
  EXPECT_EQ(clone.name(), "spark(Clone)");
  EXPECT_EQ(clone.parent(), &parent);
  EXPECT_EQ(clone.position(), (Vec3{5, 5, 0}));
  GameObject* tail = clone.child(0);
  EXPECT_EQ(tail->name(), "tail");
  // The tail's offset (0, -1) turned by 180 degrees is (0, 1), and added to the clone's (5, 5) it
  // gives (5, 6).
  EXPECT_EQ(tail->position(), (Vec3{5, 6, 0}));  // turned half round with its parent
  // Each clone's references point into that clone.
  EXPECT_EQ(clone.getComponent<Probe>()->target.get(), tail);
  // A second clone is needed to tell the cases apart: a reference still bound to the first clone
  // would pass the check above but not this one.
  GameObject& second = engine->instantiate("prefab/spark");
  EXPECT_EQ(second.getComponent<Probe>()->target.get(), second.child(0));
}

TEST_F(SceneLoading, ABadFileStopsTheLoadWithItsNameAndProblem) {
  // `problem` is a fragment looked for anywhere in the error text, so the wording around it may
  // change without breaking the test.
  struct Case {
    const char* content;  // nullptr: no file at all
    const char* problem;
  };
  // The rows go from a file that is absent or unreadable to single wrong fields. Unknown keys are
  // refused rather than skipped, so a misspelt field shows up at load. In the "label" row the
  // object "a" does exist but carries no TextLabel, which is a different problem from the missing
  // "ghost".
  const Case cases[] = {
      {nullptr, "missing file"},
      {"{\"objects\": [", "not valid JSON"},
      {R"({"things": []})", "\"objects\" list"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})", "unknown component \"Nope\""},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "colour": 1}]}]})", "no field \"colour\""},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "target": "ghost"}]}]})", "no object \"ghost\""},
      {R"({"objects": [{"name": "a", "parent": "ghost"}]})", "parent \"ghost\" does not exist"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": "many"}]}]})", "expected an integer"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "effect": "prefab/none"}]}]})", "prefab/none.json: missing file"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "label": "a"}]}]})", "lacks the component"},
      {R"({"objects": [{"name": "a", "components": [{"type": "SpriteRenderer", "sprite": "sprites/none.png"}]}]})", "sprites/none.png"},
      {R"({"objects": [{"name": "a", "colour": "#fff"}]})", "unknown key \"colour\""},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Names count from 1 in table order, so a failure that mentions Bad5 belongs to the fifth row.
    // The first row writes no file, and its name therefore leads to nothing.
    std::string name = "Bad" + std::to_string(++n);
    if (c.content) assets.write("scenes/" + name + ".json", c.content);
    try {
      engine->loadSceneNow(name);
      // Reached only when the load returned without throwing; the loop then goes on with the next
      // row.
      ADD_FAILURE() << name << " loaded";
    } catch (const AssetError& error) {
      std::string message = error.what();
      // The scene's own file must be named even when the fault lies in another one: the "effect"
      // row has to mention both its scene and prefab/none.json.
      EXPECT_NE(message.find(name + ".json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
    // The engine is shared by all rows and never held a scene, so any object counted here would be
    // left over from a load that gave up halfway.
    EXPECT_EQ(engine->world().objectCount(), 0u) << name;
  }
}

TEST_F(SceneLoading, DamagedFilesOfEveryKindFailWithTheirNameNeverACrash) {
  // A PNG header that claims 20000 x 4 pixels: refused before any decoding.
  std::string widePicture("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\0\x04\x08\x06\0\0\0\0\0\0\0", 33);
  assets.write("sprites/wide.png", widePicture);
  // A folder with a sound file's name: the path exists, so a check for existence alone would let
  // it through.
  std::filesystem::create_directories(std::filesystem::path(assets.root()) / "sounds/folder.ogg");
  // Every bracket is closed, so the text is well-formed JSON and only the limit on depth can
  // refuse it.
  std::string deep = std::string(5000, '[') + std::string(5000, ']');
  struct Case {
    const char* name;
    // A std::string rather than a plain pointer, because the first row is put together at run
    // time.
    std::string content;
    const char* problem;
  };
  // The numbers lie just past what each type holds. 4294967296 is 2^32, which cut down to 32 bits
  // would silently become 0. 1e39 fits a double but not a float, whose largest value is about
  // 3.4e38. 1e400 does not fit even a double, so it already fails as JSON and not at its field.
  const Case cases[] = {
      {"nested 5000 deep", R"({"objects": [{"name": "a", "position": )" + deep + "}]}", "nested deeper"},
      {"a number past a double", R"({"objects": [{"name": "a", "rotation": 1e400}]})", "not valid JSON"},
      {"an integer past 32 bits",
       R"({"objects": [{"name": "a", "components": [{"type": "Probe", "count": 4294967296}]}]})", "out of range"},
      {"a float past a float",
       R"({"objects": [{"name": "a", "components": [{"type": "TextLabel", "size": 1e39}]}]})", "out of range"},
      {"a burst of 2^31 - 1 particles",
       R"({"objects": [{"name": "a", "components": [{"type": "ParticleEmitter", "count": 2147483647}]}]})",
       "count must lie between 0 and 1000"},
      {"a picture wider than any texture",
       R"({"objects": [{"name": "a", "components": [{"type": "SpriteRenderer", "sprite": "sprites/wide.png"}]}]})",
       "20000 x 4 pixels"},
      {"a sound that is a folder",
       R"({"objects": [{"name": "a", "components": [{"type": "SoundController", "Brick_soundMove": "sounds/folder.ogg"}]}]})",
       "sounds/folder.ogg: a folder where the sound file should be"},
      {"a position past a float", R"({"objects": [{"name": "a", "components": [{"type": "Probe", "spot": [0, 1e39]}]}]})",
       "Probe.spot: the number is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    assets.write("scenes/Damaged.json", c.content);
    // Every row overwrites the same scene file, and a new engine makes sure that nothing kept from
    // an earlier row answers for it.
    auto fresh = testing_support::makeEngine(assets.root(), registerProbe);
    try {
      fresh->loadSceneNow("Damaged");
      ADD_FAILURE() << "loaded";
    } catch (const AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
    }
  }
}

// A file's pictures and sounds are decoded side by side before its fields are read: each field
// still gets the file it names, a picture named twice is one texture, and a damaged file is
// told at the field that names it.
TEST_F(SceneLoading, PicturesAndSoundsDecodedAheadAreTheOnesTheFieldsName) {
  // copy_file does not create folders, so both must be there before the copies below.
  for (const std::string folder : {"sprites", "sounds"}) std::filesystem::create_directories(assets.root() + "/" + folder);
  for (const std::string file : {"sprites/cell_1.png", "sprites/cell_2.png", "sprites/cell_3.png",
                                 "sounds/Brick_move.ogg", "sounds/Brick_rotate.ogg"})
    std::filesystem::copy_file(std::string(TILVORA_ASSET_DIR) + "/" + file, assets.root() + "/" + file);
  // The badge names cell_3.png, which the scene names too, so that sharing between a scene and a
  // template it refers to can be checked.
  assets.write("prefab/badge.json", R"({"objects": [
    {"name": "badge", "components": [{"type": "Probe", "face": "sprites/cell_3.png"}]}]})");
  // cell_1.png stands twice in one list with another picture between, so results handed out by
  // position instead of by path would put a wrong picture in a field.
  assets.write("scenes/Pictures.json", R"({"objects": [
    {"name": "a", "components": [{"type": "Probe", "face": "sprites/cell_2.png", "effect": "prefab/badge",
      "pictures": ["sprites/cell_1.png", "sprites/cell_3.png", "sprites/cell_1.png"],
      "sound": "sounds/Brick_rotate.ogg"}]},
    {"name": "b", "components": [{"type": "Probe", "sound": "sounds/Brick_move.ogg"}]}]})");
  engine->loadSceneNow("Pictures");
  const Probe& a = *engine->world().find("a")->getComponent<Probe>();
  const Probe& b = *engine->world().find("b")->getComponent<Probe>();
  const Probe& badge = *engine->instantiate("prefab/badge").getComponent<Probe>();
  // Decodes the file again on its own and compares every pixel, which would show two pictures
  // swapped while decoding side by side. The expected size is in world units: pixels divided by
  // kPixelsPerUnit.
  auto expectPicture = [&](const Sprite& sprite, const std::string& file) {
    SCOPED_TRACE(file);
    EXPECT_EQ(sprite.path, file);
    const Image wanted = loadImage(assets.root() + "/" + file);
    EXPECT_EQ(engine->textures().image(sprite.texture).pixels, wanted.pixels);
    EXPECT_EQ(sprite.size, (Vec2{float(wanted.width) / kPixelsPerUnit, float(wanted.height) / kPixelsPerUnit}));
  };
  expectPicture(a.face, "sprites/cell_2.png");
  ASSERT_EQ(a.pictures.size(), 3u);
  expectPicture(a.pictures[0], "sprites/cell_1.png");
  expectPicture(a.pictures[1], "sprites/cell_3.png");
  // Ids are compared here, not pixels: two equal textures would look the same but have different
  // ids.
  EXPECT_EQ(a.pictures[2].texture, a.pictures[0].texture);
  EXPECT_EQ(badge.face.texture, a.pictures[1].texture);
  EXPECT_EQ(a.sound->samples, loadOggVorbis(assets.root() + "/sounds/Brick_rotate.ogg").samples);
  EXPECT_EQ(b.sound->samples, loadOggVorbis(assets.root() + "/sounds/Brick_move.ogg").samples);

  assets.write("sprites/bad.png", "\x89PNG but not a picture");
  // The damaged picture is named by the second object, after a good one in the same list. An error
  // raised as soon as decoding failed could not tell the object and field that the message must
  // carry.
  assets.write("scenes/Damaged.json", R"({"objects": [
    {"name": "a", "components": [{"type": "Probe", "face": "sprites/cell_2.png"}]},
    {"name": "b", "components": [{"type": "Probe", "pictures": ["sprites/cell_1.png", "sprites/bad.png"]}]}]})");
  try {
    // A new engine, so none of the pictures loaded above is at hand already.
    testing_support::makeEngine(assets.root(), registerProbe)->loadSceneNow("Damaged");
    ADD_FAILURE() << "loaded";
  } catch (const AssetError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("Damaged.json: object \"b\", Probe.pictures: "), std::string::npos) << message;
    EXPECT_NE(message.find("sprites/bad.png: cannot read picture"), std::string::npos) << message;
  }
}

// The font is read beside the first scene's pictures, so the first frame need not read it; a
// damaged font file does not stop the scene, and is told, naming it, when text is first laid out.
TEST_F(SceneLoading, TheFontIsReadWithTheFirstSceneThatNamesPictures) {
  // The scene has to name a picture, since it is beside the pictures that the font gets read.
  std::filesystem::create_directories(assets.root() + "/sprites");
  std::filesystem::create_directories(assets.root() + "/fonts");
  std::filesystem::copy_file(std::string(TILVORA_ASSET_DIR) + "/sprites/cell_1.png", assets.root() + "/sprites/cell_1.png");
  const std::string font = assets.root() + "/fonts/game.font";
  std::filesystem::copy_file(std::string(TILVORA_ASSET_DIR) + "/fonts/game.font", font);
  assets.write("scenes/Picture.json", R"({"objects": [
    {"name": "a", "components": [{"type": "Probe", "face": "sprites/cell_1.png"}]}]})");
  engine->loadSceneNow("Picture");
  // With the file gone, font() below can only succeed if the load has already read it.
  std::filesystem::remove(font);
  EXPECT_GT(engine->assets().font().ascent(), 0);

  // Takes the place of the file just removed. The first engine already holds a good font, so a
  // second one is needed to meet the damaged file.
  assets.write("fonts/game.font", "TVBF but cut short");
  auto damaged = testing_support::makeEngine(assets.root(), registerProbe);
  // Outside the try on purpose: an error thrown here would fail the test, because the scene must
  // load in spite of the font.
  damaged->loadSceneNow("Picture");
  try {
    damaged->assets().font();
    ADD_FAILURE() << "read a damaged font";
  } catch (const AssetError& error) {
    EXPECT_NE(std::string(error.what()).find(font), std::string::npos) << error.what();
  }
}

// Nesting is counted in arrays and objects: brackets and escaped quotes within a name are text,
// however many there are.
TEST_F(SceneLoading, BracketsInTextAreNotNesting) {
  // In the file this is 40 opening brackets, an escaped quote and 40 opening braces, none of them
  // closed. A depth count that took the escaped quote for the end of the name would go on to count
  // the braces.
  const std::string brackets = std::string(40, '[') + "\\\"" + std::string(40, '{');
  assets.write("scenes/Brackets.json", R"({"objects": [{"name": ")" + brackets + R"("}]})");
  engine->loadSceneNow("Brackets");
  // The name in the world has a bare quote: the backslash belongs to the JSON text and is gone
  // after parsing.
  EXPECT_NE(engine->world().find(std::string(40, '[') + "\"" + std::string(40, '{')), nullptr);
}

// The two loads fail at different points: "Missing" has no file at all, while "Broken" is
// well-formed and fails only over what its label refers to. The old scene may therefore not be
// given up before the new one's references have been checked.
TEST_F(SceneLoading, AFailedLoadKeepsTheSceneThatWasThere) {
  assets.write("scenes/Good.json", R"({"objects": [{"name": "keeper"}]})");
  assets.write("scenes/Broken.json", R"({"objects": [{"name": "a", "components": [{"type": "Probe", "label": "a"}]}]})");
  engine->loadSceneNow("Good");
  for (const char* next : {"Missing", "Broken"}) {
    SCOPED_TRACE(next);
    EXPECT_THROW(engine->loadSceneNow(next), AssetError);
    EXPECT_EQ(engine->sceneName(), "Good");
    // Checked after each failure, so the second round also shows that the first one did no harm to
    // the scene.
    EXPECT_NE(engine->world().find("keeper"), nullptr);
  }
}

// An object's transform is within a hundred times what the game's own files use, finite and
// short of what a float holds; past that the file is damaged, and told naming the object.
TEST_F(SceneLoading, AnAbsurdTransformStopsTheLoadNamingTheObject) {
  // `transform` is one key with its value, pasted as it stands into the object "slab" below.
  struct Case {
    const char* transform;
    const char* problem;
  };
  // Three kinds of excess: values no float can hold (1e308, -1e39), values a float holds but the
  // limits do not allow (1e30), and values one past a limit (100001, -10001, -36001). The last
  // kind pins the limits down from outside, and the Edge scene does so from inside.
  const Case cases[] = {
      {R"("position": [1e308, 0])", "\"position\" out of range"},
      {R"("position": [0, -1e39, 0])", "\"position\" out of range"},
      {R"("position": [0, 0, 100001])", "\"position\" out of range"},
      {R"("scale": [1e30, 1])", "\"scale\" out of range"},
      {R"("scale": [1, -10001])", "\"scale\" out of range"},
      {R"("rotation": 1e30)", "\"rotation\" out of range"},
      {R"("rotation": -36001)", "\"rotation\" out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transform);
    // Scenes and templates must keep the same limits, so each transform is tried in both. The path
    // also begins the expected message.
    for (const std::string file : {"scenes/Far.json", "prefab/far.json"}) {
      // The bad object is a child, so the message must name "slab" and not the top object. Having
      // a single top object also keeps the file valid as a template.
      assets.write(file, std::string(R"({"objects": [{"name": "top"}, {"name": "slab", "parent": "top", )") +
                             c.transform + "}]}");
      auto fresh = testing_support::makeEngine(assets.root(), registerProbe);
      try {
        if (file.starts_with("scenes")) fresh->loadSceneNow("Far");
        else fresh->instantiate("prefab/far");
        ADD_FAILURE() << file << " loaded";
      } catch (const AssetError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file + ": object \"slab\": " + c.problem), std::string::npos) << message;
      }
    }
  }
  // The limits themselves are taken, a half turn either way and a mirror too.
  assets.write("scenes/Edge.json", R"({"objects": [{"name": "edge", "position": [100000, -100000, 0],
    "scale": [-10000, 10000], "rotation": -36000}]})");
  engine->loadSceneNow("Edge");
  // The angle is kept as written: -36000 is a hundred full turns and is not reduced to 0.
  EXPECT_EQ(engine->world().find("edge")->localRotation(), -36000);
}

// A path that a file names, or a template's key, leads into the assets folder or the load stops
// naming it, even where the file it would lead to is there to be read.
TEST_F(SceneLoading, APathOutsideTheAssetsFolderStopsTheLoadNamingIt) {
  // One level above the assets folder, exactly where "../outside.png" leads. The picture is real
  // and readable, so only the rule about paths can stop the load.
  const std::filesystem::path outside = std::filesystem::path(assets.root()).parent_path() / "outside.png";
  // The copy lies outside the test's own folder and may have been left there by a run that broke
  // off. Without the overwrite option copy_file would then throw.
  std::filesystem::copy_file(std::string(TILVORA_ASSET_DIR) + "/sprites/cell_1.png", outside,
                             std::filesystem::copy_options::overwrite_existing);
  // The ways out tried are a direct climb, a climb hidden behind a valid folder, an absolute path,
  // a list entry, a sound and a template key. No outside.ogg or outside template is written, yet
  // the message must still be about the path, so the check has to come before the search for the
  // file.
  const std::string fields[] = {
      R"("face": "../outside.png")",
      R"("face": "sprites/../../outside.png")",
      R"("face": ")" + outside.string() + "\"",
      R"("pictures": ["../outside.png"])",
      R"("sound": "../outside.ogg")",
      R"("effect": "prefab/../../outside")",
  };
  for (const std::string& field : fields) {
    SCOPED_TRACE(field);
    assets.write("scenes/Outside.json", R"({"objects": [{"name": "a", "components": [{"type": "Probe", )" + field + "}]}]}");
    auto fresh = testing_support::makeEngine(assets.root(), registerProbe);
    try {
      fresh->loadSceneNow("Outside");
      ADD_FAILURE() << "loaded";
    } catch (const AssetError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("Outside.json: object \"a\", Probe."), std::string::npos) << message;
      EXPECT_NE(message.find("leads outside the assets folder"), std::string::npos) << message;
    }
  }
  EXPECT_THROW(engine->loadSceneNow("../outside"), AssetError);
  std::filesystem::remove(outside);
}

// instantiate returns one object, so a file with two top objects has no single answer to give.
// Scenes may have several, as "board" and "controller" above show.
TEST_F(SceneLoading, ATemplateHasOneTopObject) {
  assets.write("prefab/twins.json", R"({"objects": [{"name": "a"}, {"name": "b"}]})");
  EXPECT_THROW(engine->instantiate("prefab/twins"), AssetError);
}


// A window's first scene shows before its sounds are decoded: each field gets its clip at once,
// filled in the frame after the first one presented, or when it is played if that comes
// first; a damaged one is told then, naming it, and the others are still filled.
TEST(SoundsAfterFirstFrame, HeldClipsAreFilledAfterTheFirstFrameOrWhenPlayed) {
  TempAssets assets;
  std::filesystem::create_directories(assets.root() + "/sounds");
  for (const std::string file : {"sounds/Brick_move.ogg", "sounds/Brick_rotate.ogg"})
    std::filesystem::copy_file(std::string(TILVORA_ASSET_DIR) + "/" + file, assets.root() + "/" + file);
  assets.write("sounds/cut.ogg", "OggS but cut short");
  assets.write("scenes/Sounds.json", R"({"objects": [
    {"name": "a", "components": [{"type": "Probe", "sound": "sounds/Brick_move.ogg"}]},
    {"name": "b", "components": [{"type": "Probe", "sound": "sounds/Brick_rotate.ogg"}]}]})");
  assets.write("scenes/Damaged.json", R"({"objects": [
    {"name": "a", "components": [{"type": "Probe", "sound": "sounds/cut.ogg"}]},
    {"name": "b", "components": [{"type": "Probe", "sound": "sounds/Brick_rotate.ogg"}]}]})");
  // Builds its engine by hand because soundsAfterFirstFrame has to be set in the configuration
  // before the engine is made. Each part of the test takes a new one, since a clip once filled
  // cannot show the waiting again.
  auto makeWindowEngine = [&] {
    EngineConfig config{assets.root(), {1080, 1920}, 1, false};
    config.calendar = platform::simulatedCalendar;
    config.soundsAfterFirstFrame = true;
    auto engine = std::make_unique<Engine>(config, SettingsStore::openInMemory(),
                                           std::make_unique<LocalAdsSdk>(LocalAdsSdk::Mode::Offline),
                                           SystemServices::headless(), registerProbe);
    engine->setPresenter([](const DrawList&) {});
    return engine;
  };
  // Returns the shared pointer itself, so a caller holds the same clip as the field does.
  auto soundOf = [](Engine& engine, const char* name) { return engine.world().find(name)->getComponent<Probe>()->sound; };
  const auto rotate = loadOggVorbis(assets.root() + "/sounds/Brick_rotate.ogg");

  auto engine = makeWindowEngine();
  engine->loadSceneNow("Sounds");
  // Taken before anything is decoded. The samples must later appear through these same pointers,
  // which shows that the clip is filled in place and not replaced by a new one.
  const auto a = soundOf(*engine, "a"), b = soundOf(*engine, "b");
  // The name comes from the path, without folder and extension, so it is known while the samples
  // are still empty.
  EXPECT_EQ(a->name, "Brick_move");
  EXPECT_TRUE(a->samples.empty());
  engine->frame(testing_support::kFrame);
  EXPECT_TRUE(b->samples.empty()) << "decoded before the first frame was presented";
  engine->frame(testing_support::kFrame);
  EXPECT_EQ(a->samples, loadOggVorbis(assets.root() + "/sounds/Brick_move.ogg").samples);
  EXPECT_EQ(b->samples, rotate.samples);
  EXPECT_EQ(b->sampleRate, rotate.sampleRate);

  auto played = makeWindowEngine();
  played->loadSceneNow("Sounds");
  // No frame has run in this engine, so playing the clip is the only thing that can have filled
  // it.
  played->playSound(soundOf(*played, "b"), 1);
  EXPECT_EQ(soundOf(*played, "b")->samples, rotate.samples);

  auto damaged = makeWindowEngine();
  // The load and the first frame stand outside the try: neither may report the damaged sound yet.
  damaged->loadSceneNow("Damaged");
  damaged->frame(testing_support::kFrame);
  try {
    damaged->frame(testing_support::kFrame);
    ADD_FAILURE() << "decoded a damaged sound";
  } catch (const AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("sounds/cut.ogg"), std::string::npos) << error.what();
  }
  // The damaged clip belongs to the first object and this one to the second, so the frame must go
  // through all held clips before it throws.
  EXPECT_EQ(soundOf(*damaged, "b")->samples, rotate.samples);
}

// The browser's game fetches its sounds with the later scenes' files, after its first frame:
// the held clips wait for them, a sound played before is silent (no file read, nothing
// thrown), and the frame after they arrived fills every clip.
TEST(SoundsAfterFirstFrame, HeldClipsWaitForTheSoundFilesToArrive) {
  TempAssets assets;
  // The scene names a sound whose file, and even its folder, does not exist yet. The load must
  // accept this.
  assets.write("scenes/Sounds.json", R"({"objects": [
    {"name": "a", "components": [{"type": "Probe", "sound": "sounds/Brick_move.ogg"}]}]})");
  bool arrived = false;
  EngineConfig config{assets.root(), {1080, 1920}, 1, false};
  config.calendar = platform::simulatedCalendar;
  config.soundsAfterFirstFrame = true;
  // Captured by reference, so changing the local variable below changes the engine's next answer.
  // `arrived` is declared before the engine and so outlives it.
  config.soundFilesArrived = [&arrived] { return arrived; };
  Engine engine(config, SettingsStore::openInMemory(), std::make_unique<LocalAdsSdk>(LocalAdsSdk::Mode::Offline),
                SystemServices::headless(), registerProbe);
  engine.setPresenter([](const DrawList&) {});
  engine.loadSceneNow("Sounds");
  const auto clip = engine.world().find("a")->getComponent<Probe>()->sound;
  // More frames than the two that filled the clips in the test above, so it is the missing files
  // and not the frame count that holds them back.
  testing_support::stepFrames(engine, 3);
  engine.playSound(clip, 1);
  EXPECT_TRUE(clip->samples.empty()) << "decoded before the sound files arrived";
  ASSERT_EQ(engine.takePlayedSounds().size(), 1u) << "a silent sound is still told as played";

  std::filesystem::create_directories(assets.root() + "/sounds");
  std::filesystem::copy_file(std::string(TILVORA_ASSET_DIR) + "/sounds/Brick_move.ogg",
                             assets.root() + "/sounds/Brick_move.ogg");
  // Set only once the file is in place, because from then on the engine may read it.
  arrived = true;
  engine.frame(testing_support::kFrame);
  EXPECT_EQ(clip->samples, loadOggVorbis(assets.root() + "/sounds/Brick_move.ogg").samples);
}

// The browser's game fetches the later scenes' files after its first frame.
TEST(SceneFilesArrival, ASceneAskedForBeforeItsFilesArrivedWaitsAndThenLoads) {
  TempAssets assets;
  // Both scene files are on disk from the start, so only the answer of sceneFilesArrived can keep
  // the Board waiting.
  assets.write("scenes/Menu.json", R"({"objects": [{"name": "menu"}]})");
  assets.write("scenes/Board.json", R"({"objects": [{"name": "board"}]})");
  bool arrived = false;
  EngineConfig config{assets.root(), {1080, 1920}, 1, false};
  config.calendar = platform::simulatedCalendar;
  config.sceneFilesArrived = [&arrived](const std::string& scene) { return scene == "Menu" || arrived; };
  Engine engine(config, SettingsStore::openInMemory(), std::make_unique<LocalAdsSdk>(LocalAdsSdk::Mode::Offline),
                SystemServices::headless(), {});
  engine.loadSceneNow("Menu");
  // Unlike loadSceneNow this only asks for the scene; the change happens in a later frame, once
  // its files count as arrived.
  engine.loadScene("Board");
  testing_support::stepFrames(engine, 3);
  EXPECT_EQ(engine.sceneName(), "Menu");
  // The request is kept through the waiting frames, so nobody has to ask for the scene again.
  EXPECT_TRUE(engine.sceneLoadPending());
  arrived = true;
  engine.frame(testing_support::kFrame);
  EXPECT_EQ(engine.sceneName(), "Board");
  EXPECT_NE(engine.world().find("board"), nullptr);
  EXPECT_FALSE(engine.sceneLoadPending());
}

}  // namespace
