/*
 * Declares the platform's command-line flags, then applies the parsed options and brings up the
 * services. Flag values arrive as name and value pairs in Options::game_flags. The data folder is
 * settled first, then the flags, then the engine services; the first problem ends the sequence
 * with an error text and leaves the later steps undone.
 */
#include "app/platform_setup.h"

#include "app/version.h"

#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/graphics.h"

#include <charconv>

#include "platform/ads/ads.h"
#include "platform/net/http.h"
#include "core/service_texts.h"
#include "services/check_update.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "platform/push/push.h"
#include "platform/store/store_system.h"
#include "platform/system/links.h"
#include "platform/system/main_thread.h"
#include "platform/system/system.h"
#include "platform/tween/tween.h"

namespace hf::app {

// The names must match the comparisons in install_platform_services: a flag registered here
// without a branch there would have no effect in it.
void register_platform_flags() {
  register_game_flag({"online", "", "treat the network as reachable"});
  register_game_flag({"offline", "", "treat the network as unreachable"});
  register_game_flag({"ads", "PROVIDER", "adverts: desktop (a placeholder, default), fake or off"});
  register_game_flag({"version-url", "URL", "https address of the latest-version text the menu checks"});
  register_game_flag({"version-ca", "FILE", "tests: trust the certificates in FILE for the version check"});
  register_game_flag({"clock-shift", "SECONDS", "tests: move the device clock by SECONDS (the menu's reward waits)"});
}

namespace {
// Colour tweens reach the colour of whatever draws the object: a sprite, an image or a text.
template <class T>
std::optional<tween::ColorAccess> colour_access(GameObject* o) {
  // The accessors hold a Ref instead of this raw pointer, so a tween that outlives the component
  // reads a default colour and writes nothing.
  T* c = o->get_component<T>();
  if (!c) return std::nullopt;
  Ref<T> ref(c);
  return tween::ColorAccess{[ref] { return ref ? ref->color : Color{}; }, [ref](Color v) {
                              if (ref) ref->color = v;
                            }};
}
}  // namespace

void install_tween_colours() {
  // The first component found wins, in the order tested. An object with none of the four yields
  // nullopt, as does a null object.
  tween::set_color_resolver([](GameObject* o) -> std::optional<tween::ColorAccess> {
    if (!o) return std::nullopt;
    if (auto a = colour_access<SpriteRenderer>(o)) return a;
    if (auto a = colour_access<UiImage>(o)) return a;
    if (auto a = colour_access<UiText>(o)) return a;
    return colour_access<TextRenderer>(o);
  });
}

std::string install_platform_services(const Options& opt) {
  // The folder has to be chosen before it is claimed, or the claim would fall on the default one.
  if (!opt.data_dir.empty()) files::set_data_dir(opt.data_dir);
  // Before any store is read: a second game on the same folder would overwrite what this one
  // earns (or the other way round), so it is refused instead.
  if (std::string err = files::claim_data_dir(); !err.empty()) return err;
  // The windowed game checks the published version; a headless run only when given an address.
  if (!opt.headless) CheckUpdate::configured_url() = strings::kVersionUrl;
  CheckUpdate::running_version() = kVersion;
  // Flags are applied in list order, so with both --online and --offline the later one makes the
  // last call. An error return does not undo the flags applied before it.
  for (auto& [name, value] : opt.game_flags) {
    if (name == "online") set_network_override(true);
    if (name == "offline") set_network_override(false);
    if (name == "ads") {
      if (value != "desktop" && value != "fake" && value != "off") return "--ads needs desktop, fake or off";
      ads::AdsSdk::instance().set_provider(ads::make_provider(value));
    }
    if (name == "clock-shift") {
      int64_t shift = 0;
      // from_chars stops at the first character it can't use, so the end check is what refuses
      // trailing text: 90 passes, while 90s stops at the s and fails. An empty value or one too
      // large for int64_t fails through ec. Negative shifts are accepted.
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), shift);
      if (ec != std::errc() || end != value.data() + value.size()) return "--clock-shift needs a whole number of seconds";
      set_clock_shift_seconds(shift);
    }
    if (name == "version-url") {
      if (!net::url_allowed(value)) return "--version-url needs an https address";
      // Replaces the address a windowed run was given before the loop.
      CheckUpdate::configured_url() = value;
    }
    if (name == "version-ca") CheckUpdate::configured_ca_file() = value;
  }
  if (opt.headless)
    set_link_hook([](std::string_view url) {
      log::info("link not opened in a headless run: ", url);
      return true;
    });
  // Reached only when the flag values were accepted, so a bad flag returns before any of these
  // installs.
  main_thread::ensure_installed();
  store::ensure_installed();
  tween::ensure_installed();
  install_tween_colours();
  ads::ensure_installed();
  push::ensure_installed();
  return {};
}

}  // namespace hf::app
