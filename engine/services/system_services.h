// What the game asks of the phone's system: opening links, sharing text, short vibrations, and
// leaving the app where only the system can end it.
//
// Every call is also recorded while recording is on (headless and tests), so tests and the automation protocol can see what was asked.
// A backend says how it carries them out (the desktop opens links in the browser and copies a
// share to the clipboard with a short notice on screen; headless only records, a share also as
// the phone's intent calls). A vibration goes to the backend's vibrator where it has one (none:
// nothing happens) and is recorded for tests alone: the automation protocol never answers it.
// So are the screen reader's announcements; the buttons the screen offers to a screen reader and
// whether the system asks for less motion are plain answers, kept as they are now.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct ShareRequest {
  std::string subject;
  std::string text;
  std::string chooserTitle;
};

// A button of the screen as a screen reader offers it: its spoken name and the point of the
// screen (pixels from the bottom left) that a tap on it goes to.
struct ScreenButton {
  std::string name;
  Vec2 screen;
  friend bool operator==(const ScreenButton&, const ScreenButton&) = default;
};

class SystemServices {
 public:
  // How the backend opens a link; answers whether the system could open it.
  using LinkOpener = std::function<bool(const std::string& link)>;
  // How the backend shares text; answers a short notice to show on screen, or "".
  using Sharer = std::function<std::string(const ShareRequest& share)>;
  // How the backend makes the device vibrate once for that many milliseconds.
  using Vibrator = std::function<void(int milliseconds)>;
  // How the backend hands the player's way out to the system, where the app cannot end itself:
  // a page in a browser is left by the browser's own back, never closed by the game.
  using Leaver = std::function<void()>;
  // How the backend gives a screen reader the screen's buttons, and says a line to it.
  using ButtonsShower = std::function<void(const std::vector<ScreenButton>& buttons)>;
  using Announcer = std::function<void(const std::string& line)>;

  SystemServices() = default;
  SystemServices(LinkOpener opener, Sharer sharer, Leaver leaver = {});
  // Headless: every link counts as opened, and each share is recorded as the intent calls a
  // phone makes to hand it to its share sheet.
  static SystemServices headless();

  // Opens a link (a web page, or the store app by its scheme); false when nothing opened it.
  bool openLink(const std::string& link);
  // Hands text to the system's share sheet.
  void share(const ShareRequest& share);
  // Whether the system, not the game, ends the app: then the game offers no Quit of its own.
  bool systemLeaves() const { return bool(leaver_); }
  // Lets the system take the player out of the app (see Leaver); nothing where it has no way.
  void leave();
  // Records the eight intent calls of a phone's share, in the order the phone makes them.
  void recordAndroidShareIntent(const ShareRequest& share);

  // Gives the backend's way to vibrate; without one, vibrate() only records.
  void setVibrator(Vibrator vibrator) { vibrator_ = std::move(vibrator); }
  // One vibration of that many milliseconds, where the device can vibrate.
  void vibrate(int milliseconds);

  // Gives the backend's screen reader; without one, buttons and announcements are only kept.
  void setScreenReader(ButtonsShower shower, Announcer announcer) {
    buttonsShower_ = std::move(shower);
    announcer_ = std::move(announcer);
  }
  // Whether anything takes the screen's buttons: a backend's screen reader, or the record kept
  // while recording is on. Where nothing does (the desktop window), the game need not gather
  // them at all.
  bool takesScreenButtons() const { return buttonsShower_ || records_; }
  // The screen's buttons now, frontmost first; handed to the backend only when they changed.
  void showButtons(std::vector<ScreenButton> buttons);
  const std::vector<ScreenButton>& screenButtons() const { return screenButtons_; }
  // A line for the screen reader to say when it is free (the score after a clear, ...).
  void announce(const std::string& line);
  // The announcements since the last call, oldest first (recorded while recording is on).
  std::vector<std::string> takeAnnouncements();

  // Whether the system asks apps for less motion (the browser's prefers-reduced-motion); the
  // backend keeps it up to date, off where the system has no such choice.
  void setPrefersReducedMotion(bool prefers) { prefersReducedMotion_ = prefers; }
  bool prefersReducedMotion() const { return prefersReducedMotion_; }

  // Whether links, shares and intent calls are kept for the automation protocol.
  void setRecording(bool records) { records_ = records; }
  // The notice of the last share, once, or "".
  std::string takeNotice();
  std::vector<std::string> takeLinks();
  std::vector<ShareRequest> takeShares();
  std::vector<std::string> takeIntentCalls();
  // The vibrations asked for since the last call, in milliseconds, oldest first.
  std::vector<int> takeVibrations();

 private:
  void recordIntentCall(std::string call);

  LinkOpener opener_;
  Sharer sharer_;
  Leaver leaver_;
  Vibrator vibrator_;
  ButtonsShower buttonsShower_;
  Announcer announcer_;
  std::vector<ScreenButton> screenButtons_;
  std::vector<std::string> announcements_;
  bool prefersReducedMotion_ = false;
  std::vector<std::string> links_;
  std::vector<ShareRequest> shares_;
  std::vector<std::string> intentCalls_;
  std::vector<int> vibrations_;
  std::string notice_;
  bool recordsShareIntents_ = false;
  bool records_ = true;
};

}  // namespace engine
