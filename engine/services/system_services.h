// What the game asks of the phone's system: opening links, sharing text, and leaving the app
// where only the system can end it.
//
// Every call is also recorded while recording is on (headless and tests), so tests and the automation protocol can see what was asked.
// A backend says how it carries them out (the desktop opens links in the browser and copies a
// share to the clipboard with a short notice on screen; headless only records, a share also as
// the phone's intent calls).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
  std::string subject;
  std::string text;
  std::string chooserTitle;
};

class SystemServices {
 public:
  // How the backend opens a link; answers whether the system could open it.
  using LinkOpener = std::function<bool(const std::string& link)>;
  // How the backend shares text; answers a short notice to show on screen, or "".
  using Sharer = std::function<std::string(const ShareRequest& share)>;

  // How the backend hands the player's way out to the system, where the app cannot end itself:
  // a page in a browser is left by the browser's own back, never closed by the game.
  using Leaver = std::function<void()>;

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

  // Whether links, shares and intent calls are kept for the automation protocol.
  void setRecording(bool records) { records_ = records; }
  // The notice of the last share, once, or "".
  std::string takeNotice();
  std::vector<std::string> takeLinks();
  std::vector<ShareRequest> takeShares();
  std::vector<std::string> takeIntentCalls();

 private:
  void recordIntentCall(std::string call);

  LinkOpener opener_;
  Sharer sharer_;
  Leaver leaver_;
  std::vector<std::string> links_;
  std::vector<ShareRequest> shares_;
  std::vector<std::string> intentCalls_;
  std::string notice_;
  bool recordsShareIntents_ = false;
  bool records_ = true;
};

}  // namespace engine
