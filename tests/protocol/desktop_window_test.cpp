// Runs the desktop game (`tilvora --frames N`) in SDL's offscreen video driver, which needs no
// display: the window opens, the first scene is drawn and written out, or the run ends with why.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct DesktopRun {
  int status = -1;
  std::string errors;  // what it said on stderr
};

DesktopRun runDesktop(const std::string& args) {
  const auto folder = std::filesystem::temp_directory_path() / ("tilvora-desktop-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto errors = folder / "stderr.txt";
  // In a build with the sanitizers, leaks are not counted here: the system libraries SDL opens
  // and closes at run time keep allocations to the end (the headless tests count the game's).
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                              std::string(TILVORA_BINARY) +
                              " --settings " + (folder / "settings.db").string() + " " + args + " >/dev/null 2>" +
                              errors.string();
  DesktopRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(errors);
  run.errors.assign(std::istreambuf_iterator<char>(in), {});
  return run;
}

// The width and height a PNG file's header gives.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto bigEndian = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {bigEndian(16), bigEndian(20)};
}

TEST(DesktopWindow, DrawsItsFirstSceneOrSaysWhyItCannot) {
  const auto shot = std::filesystem::temp_directory_path() / ("tilvora-desktop-" + std::to_string(::getpid()) + ".png");
  DesktopRun drawn = runDesktop("--size 270x480 --frames 3 --screenshot " + shot.string());
  EXPECT_EQ(drawn.status, 0) << drawn.errors;
  EXPECT_EQ(pngSize(shot), std::make_pair(270, 480));
  std::filesystem::remove(shot);

  // A scene that is not there fails the start with its file named, window open or not.
  DesktopRun missing = runDesktop("--scene Nowhere --frames 3");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.errors.find("scenes/Nowhere.json: missing file"), std::string::npos) << missing.errors;
  // A path is no scene: the window never opens on a file outside the assets.
  DesktopRun outside = runDesktop("--scene ../../elsewhere/x --frames 3");
  EXPECT_EQ(outside.status, 2);
  EXPECT_NE(outside.errors.find("--scene needs a scene NAME"), std::string::npos) << outside.errors;
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("tilvora-desktop-" + std::to_string(::getpid())));
}

}  // namespace
