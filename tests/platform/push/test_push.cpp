/*
 * Checks that the push client hands its events to listeners on the thread that calls pump,
 * whichever thread produced them. Two tests drive a client of their own, through a polling helper
 * or a single pump; the third lets an engine frame pump the shared instance, whose listener must
 * be removed again because it captures a local.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/engine.h"
#include "platform/push/push.h"

using namespace hf;
using namespace hf::push;

namespace {
// Gives up after 1000 rounds of 2 ms sleeps, so a result that never comes fails the caller's
// checks instead of hanging the run.
void pump_until(PushClient& c, const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && !done(); ++i) {
    c.pump();
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
}  // namespace

TEST(Push, TheSetUpResultReachesTheMainThreadOnce) {
  PushClient client;
  std::vector<int> statuses;
  std::string token;
  std::thread::id where;
  client.on_initialized += [&](int s) {
    statuses.push_back(s);
    where = std::this_thread::get_id();
  };
  client.on_token_received += [&](const std::string& t) { token = t; };
  client.initialize();
  // Initializing twice must still yield a single status, which the one-element comparison below
  // checks.
  client.initialize();
  pump_until(client, [&] { return !token.empty(); });
  EXPECT_EQ(statuses, std::vector<int>{kAvailable});
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_TRUE(client.available());
  EXPECT_FALSE(token.empty());
}

TEST(Push, ATestMessageFromAnyThreadArrivesAtThePump) {
  PushClient client;
  std::vector<std::string> senders;
  client.on_message_received += [&](const PushMessage& m) { senders.push_back(m.from); };
  std::thread([&] { client.deliver_test_message({"sender-42", "Title", "Body"}); }).join();
  EXPECT_TRUE(senders.empty()) << "only at the pump";
  client.pump();
  EXPECT_EQ(senders, std::vector<std::string>{"sender-42"});
}

TEST(Push, TheServicePumpsTheProcessClientInTheEngineFrame) {
  Engine eng;
  ensure_installed();
  bool got = false;
  int id = PushClient::instance().on_message_received.add([&](const PushMessage&) { got = true; });
  PushClient::instance().deliver_test_message({"s", "", ""});
  eng.run_step_frame();
  EXPECT_TRUE(got);
  PushClient::instance().on_message_received.remove(id);
}
