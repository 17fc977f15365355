// The glue between the game and the push-notification client: one component starts the client
// and keeps its default instance, the other writes a diagnostic line for each event. The game
// does nothing else with the token or the messages, and never writes the token out.
#pragma once

#include "platform/engine/component.h"

namespace hf {

namespace push {
class PushClient;
}

class PushClientSetup : public Behaviour<PushClientSetup> {
 public:
  push::PushClient* defaultApp = nullptr;  // set once the client reports it is available

  void start() override;
  void OnDependencyStatus(int status);
};

class PushNotifications : public Behaviour<PushNotifications> {
 public:
  void start() override;
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string& sender);
};

}  // namespace hf
