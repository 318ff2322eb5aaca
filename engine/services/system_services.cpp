/*
 * Passes the game's requests to whichever backend functions were given, and keeps a copy of them
 * while records_ is on. Recording comes before the backend call and does not depend on it, so a
 * request with no backend is still kept. The take methods swap their store for an empty one, so an
 * entry is handed out once and the lists grow until taken.
 */
#include "engine/services/system_services.h"

#include <utility>

namespace engine {

SystemServices::SystemServices(LinkOpener opener, Sharer sharer, Leaver leaver)
    : opener_(std::move(opener)), sharer_(std::move(sharer)), leaver_(std::move(leaver)) {}

void SystemServices::leave() {
  if (leaver_) leaver_();
}

std::string SystemServices::takeNotice() { return std::exchange(notice_, {}); }
std::vector<std::string> SystemServices::takeLinks() { return std::exchange(links_, {}); }
std::vector<ShareRequest> SystemServices::takeShares() { return std::exchange(shares_, {}); }
std::vector<std::string> SystemServices::takeIntentCalls() { return std::exchange(intentCalls_, {}); }
std::vector<int> SystemServices::takeVibrations() { return std::exchange(vibrations_, {}); }

void SystemServices::recordIntentCall(std::string call) { intentCalls_.push_back(std::move(call)); }

bool SystemServices::openLink(const std::string& link) {
  if (records_) links_.push_back(link);
  // Without an opener the answer is false, though the link may already be recorded.
  return opener_ ? opener_(link) : false;
}

void SystemServices::vibrate(int milliseconds) {
  if (records_) vibrations_.push_back(milliseconds);
  if (vibrator_) vibrator_(milliseconds);
}

void SystemServices::showButtons(std::vector<ScreenButton> buttons) {
  if (buttons == screenButtons_) return;
  // Stored first because the move empties `buttons`; the backend is then handed the kept list.
  screenButtons_ = std::move(buttons);
  if (buttonsShower_) buttonsShower_(screenButtons_);
}

void SystemServices::announce(const std::string& line) {
  if (records_) announcements_.push_back(line);
  if (announcer_) announcer_(line);
}

std::vector<std::string> SystemServices::takeAnnouncements() { return std::exchange(announcements_, {}); }

SystemServices SystemServices::headless() {
  // With no sharer, share() leaves notice_ as it was.
  SystemServices services([](const std::string&) { return true; }, {});
  services.recordsShareIntents_ = true;
  return services;
}

void SystemServices::share(const ShareRequest& request) {
  if (records_) shares_.push_back(request);
  if (recordsShareIntents_ && records_) recordAndroidShareIntent(request);
  // The newest answer replaces an untaken notice: after two shares, takeNotice() gives only the
  // second's, even if that is "".
  if (sharer_) notice_ = sharer_(request);
}

void SystemServices::recordAndroidShareIntent(const ShareRequest& share) {
  // Puts the text in double quotes, so a subject of Hi is recorded as
  // intent.putExtra(Intent.EXTRA_SUBJECT, "Hi").
  auto quoted = [](const std::string& text) { return '"' + text + '"'; };
  recordIntentCall("intent = new android.content.Intent()");
  recordIntentCall("intent.setAction(Intent.ACTION_SEND)");
  recordIntentCall("intent.setType(\"text/plain\")");
  recordIntentCall("intent.putExtra(Intent.EXTRA_SUBJECT, " + quoted(share.subject) + ")");
  recordIntentCall("intent.putExtra(Intent.EXTRA_TEXT, " + quoted(share.text) + ")");
  recordIntentCall("activity = currentActivity()");
  recordIntentCall("chooser = Intent.createChooser(intent, " + quoted(share.chooserTitle) + ")");
  recordIntentCall("activity.startActivity(chooser)");
}

}  // namespace engine
