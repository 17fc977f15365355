/*
 * Checks the text of a link, records it, then delivers it to the hook of the current engine or,
 * when there is none, to SDL. Hook and record share one engine service, so both go with that
 * engine. A refused link is neither recorded nor delivered.
 */
#include "platform/system/links.h"

#include <SDL.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace hf {

namespace {
struct LinkHook {
  std::function<bool(std::string_view)> fn;
  std::vector<std::string> opened;
};
// Without an engine there is no hook: the link goes to the opener.
std::function<bool(std::string_view)> hook() {
  return has_engine() ? engine().service<LinkHook>().fn : nullptr;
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
  std::string url(fixed_url);
  // Recorded before delivery, so the link stays listed even when the hook or the opener reports
  // failure.
  if (has_engine()) engine().service<LinkHook>().opened.push_back(url);
  if (auto h = hook()) return h(fixed_url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::error("cannot open link ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}

void set_link_hook(std::function<bool(std::string_view)> h) { engine().service<LinkHook>().fn = std::move(h); }

const std::vector<std::string>& opened_links() {
  static const std::vector<std::string> none;
  return has_engine() ? engine().service<LinkHook>().opened : none;
}

}  // namespace hf
