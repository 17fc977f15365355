#include "platform/system/links.h"

#include <SDL.h>

#include <string>

#include "platform/engine/log.h"

namespace hf {

namespace {
std::function<bool(std::string_view)>& hook() {
  static std::function<bool(std::string_view)> h;
  return h;
}
}  // namespace

bool link_acceptable(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size() || url.size() > 2048 || url.substr(0, scheme.size()) != scheme) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
  return true;
}

bool open_link(std::string_view fixed_url) {
  if (!link_acceptable(fixed_url)) {
    log::error("refusing to open a link that is not a plain https address");
    return false;
  }
  if (hook()) return hook()(fixed_url);
  std::string url(fixed_url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::error("cannot open link ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}

void set_link_hook(std::function<bool(std::string_view)> h) { hook() = std::move(h); }

}  // namespace hf
