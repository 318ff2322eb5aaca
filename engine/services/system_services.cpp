#include "engine/services/system_services.h"

namespace engine {

bool SystemServices::openLink(const std::string& link) {
  links_.push_back(link);
  return opener_ ? opener_(link) : false;
}

void SystemServices::share(const ShareRequest& request) {
  shares_.push_back(request);
  if (sharer_) notice_ = sharer_(request);
}

}  // namespace engine
