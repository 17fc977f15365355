// The push-notification client: a set-up that finishes on a worker thread and hands its one
// result to the main thread, then token-received and message-received events. There is no
// push service behind it: a local stand-in completes the set-up and makes a local token, and
// deliver_test_message() delivers a message as the service would. Every event arrives on the
// main thread, in the engine frame (the push service pumps them).
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "platform/system/event.h"
#include "platform/system/main_thread.h"

namespace hf::push {

struct PushMessage {
  std::string from;  // the sender's identifier
  std::string title;
  std::string body;
};

// Status of the set-up: 0 when the client is available.
inline constexpr int kAvailable = 0;

class PushClient {
 public:
  PushClient() = default;
  ~PushClient();
  PushClient(const PushClient&) = delete;
  // The client of the current engine, made at first use and gone with it.
  static PushClient& instance();

  // Starts the set-up on a worker thread; a second call does nothing.
  void initialize();
  // The set-up result has arrived, with status 0.
  bool available() const { return available_; }

  Event<int> on_initialized;  // the set-up status
  Event<const std::string&> on_token_received;
  Event<const PushMessage&> on_message_received;

  // Any thread: delivers a message at the next pump.
  void deliver_test_message(PushMessage message);
  // Main thread, each frame: delivers what has arrived.
  void pump() { queue_.pump(); }

 private:
  MainThreadQueue queue_;
  std::thread worker_;  // after the queue: joined before the queue goes
  bool started_ = false;
  bool available_ = false;
};

// Adds the service that pumps PushClient::instance() each frame.
void ensure_installed();

}  // namespace hf::push
