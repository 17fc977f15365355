/*
 * Puts the push set-up and notification components on one object and reads what they log. Frames
 * are pumped until the token has arrived and the set-up has stored the process-wide client, then a
 * test message and a status code are delivered, and each must leave its line.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/service_texts.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/push/push.h"
#include "services/push_glue.h"

using namespace hf;

TEST(PushGlue, TheSetUpKeepsTheClientAndEachEventIsLoggedWithoutTheToken) {
  Engine eng;
  push::ensure_installed();
  GameObject* o = eng.create_object("Notifications");
  auto* setup = o->add_component<PushClientSetup>();
  o->add_component<PushNotifications>();
  std::string token;
  push::PushClient::instance().on_token_received.add([&token](const std::string& t) { token = t; });
  // Empties the capture, so that only lines logged from here on are searched.
  log::take_captured();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while ((token.empty() || !setup->defaultApp) && std::chrono::steady_clock::now() < deadline) {
    eng.run_step_frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(setup->defaultApp, &push::PushClient::instance());
  // An empty string is found in any text, so the later check that the token is absent needs a
  // non-empty one.
  ASSERT_FALSE(token.empty());
  push::PushClient::instance().deliver_test_message({"sender-42", "title", "body"});
  eng.run_step_frame();
  const std::string logged = log::take_captured();
  EXPECT_NE(logged.find(strings::kPushTokenLine), std::string::npos) << logged;
  EXPECT_NE(logged.find(std::string(strings::kPushMessagePrefix) + "sender-42"), std::string::npos) << logged;
  EXPECT_EQ(logged.find(token), std::string::npos) << "the token is never written out";
  EXPECT_EQ(logged.find("body"), std::string::npos);
  setup->OnDependencyStatus(3);
  EXPECT_NE(log::take_captured().find(std::string(strings::kPushStatusFormat) + "3"), std::string::npos);
}
