#include "platform/push/push.h"

#include <cstdio>
#include <random>

#include "platform/engine/log.h"

namespace hf::push {

PushClient::~PushClient() {
  if (worker_.joinable()) worker_.join();
}

PushClient& PushClient::instance() { return engine().service<PushClient>(); }

void PushClient::initialize() {
  if (started_) return;
  started_ = true;
  worker_ = std::thread([this] {
    // The local stand-in has no dependency to check: available at once, with a token of its
    // own. The token names this installation to a push service; it is never logged.
    std::random_device rd;
    char token[40];
    std::snprintf(token, sizeof token, "local-%08x%08x", rd(), rd());
    int status = kAvailable;
    queue_.post([this, status] {
      available_ = status == kAvailable;
      if (!available_) log::error("push notifications unavailable (status ", status, ")");
      on_initialized.fire(status);
    });
    queue_.post([this, t = std::string(token)] { on_token_received.fire(t); });
  });
}

void PushClient::deliver_test_message(PushMessage message) {
  queue_.post([this, m = std::move(message)] { on_message_received.fire(m); });
}

namespace {
struct PushService final : System {
  void update(float) override { PushClient::instance().pump(); }
};
}  // namespace

void ensure_installed() { ensure_engine_system<PushService>(); }

}  // namespace hf::push
