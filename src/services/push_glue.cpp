/*
 * Hooks game components to the single push client instance and turns its events into log lines.
 * Callbacks capture a Ref to their component and test it before calling in, so an event that finds
 * the Ref empty does nothing.
 */
#include "services/push_glue.h"

#include "core/service_texts.h"
#include "platform/engine/log.h"
#include "platform/push/push.h"

namespace hf {

void PushClientSetup::start() {
  push::PushClient& client = push::PushClient::instance();
  Ref<PushClientSetup> self(this);
  client.on_initialized.add(this, [self](int status) {
    if (self) self->OnDependencyStatus(status);
  });
  // Comes after the callback is registered, so a status reported during this call is not missed.
  client.initialize();
}

void PushClientSetup::OnDependencyStatus(int status) {
  if (status == push::kAvailable)
    defaultApp = &push::PushClient::instance();
  else
    log::error(strings::kPushStatusFormat, status);
}

void PushNotifications::start() {
  push::PushClient& client = push::PushClient::instance();
  Ref<PushNotifications> self(this);
  client.on_token_received.add(this, [self](const std::string& token) {
    if (self) self->OnTokenReceived(token);
  });
  client.on_message_received.add(this, [self](const push::PushMessage& m) {
    if (self) self->OnMessageReceived(m.from);
  });
}

void PushNotifications::OnTokenReceived(const std::string&) { log::info(strings::kPushTokenLine); }

void PushNotifications::OnMessageReceived(const std::string& sender) { log::info(strings::kPushMessagePrefix, sender); }

}  // namespace hf
