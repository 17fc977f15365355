/*
 * Checks the platform services: language and network queries, the tick clock, link opening,
 * quitting, the main-thread queue and events. The language and network overrides outlive a test
 * unless cleared, so the tests that set them end by passing std::nullopt. Quit requests and the
 * record of opened links start afresh with each new Engine. Queued calls run when the queue is
 * pumped and handlers when the event fires, so those tests depend on the exact order of post,
 * pump, add, remove and fire.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/engine/engine.h"
#include "platform/system/event.h"
#include "platform/system/links.h"
#include "platform/system/quit.h"
#include "platform/system/main_thread.h"
#include "platform/system/system.h"

using namespace hf;

// Encoding, modifier, separator and letter case make no difference: "EN_us" still gives English.
// Chinese needs its region to choose between two names, while sr and hr share one.
TEST(Language, LocaleTextsGiveTheEnglishName) {
  struct Case {
    const char* locale;
    const char* name;
  } cases[] = {
      {"fr_FR.UTF-8", "French"},     {"de_DE@euro", "German"},         {"pt-BR", "Portuguese"},
      {"sr_RS", "Serbo-Croatian"},   {"hr_HR.UTF-8", "Serbo-Croatian"}, {"nb_NO", "Norwegian"},
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW", "ChineseTraditional"}, {"EN_us", "English"},
      {"C", "Unknown"},              {"POSIX", "Unknown"},             {"", "Unknown"},
      {"xx_YY", "Unknown"},          {"cs_CZ", "Czech"},               {"el_GR", "Greek"},
  };
  for (auto& c : cases) EXPECT_EQ(language_from_locale(c.locale), c.name) << c.locale;
}

TEST(Language, LcAllWinsAndTheOverrideWinsOverAll) {
  setenv("LC_ALL", "it_IT.UTF-8", 1);
  setenv("LANG", "fi_FI.UTF-8", 1);
  EXPECT_EQ(system_language(), "Italian");
  unsetenv("LC_ALL");
  // POSIX ranks LC_MESSAGES between LC_ALL and LANG, so a value inherited from the shell could
  // hide the Finnish one.
  unsetenv("LC_MESSAGES");
  EXPECT_EQ(system_language(), "Finnish");
  set_language_override("Danish");
  EXPECT_EQ(system_language(), "Danish");
  set_language_override(std::nullopt);
}

TEST(Network, TheOverrideDecides) {
  set_network_override(false);
  EXPECT_FALSE(network_reachable());
  set_network_override(true);
  EXPECT_TRUE(network_reachable());
  set_network_override(std::nullopt);
  (void)network_reachable();  // reads the interfaces; either answer is right here
}

TEST(Clock, TicksCountHundredNanosecondsFromYearOne) {
  EXPECT_EQ(ticks_from_unix(0, 0, 0), 621355968000000000);
  // The second argument is already in ticks and the third is an offset in seconds: 1 s + 3600 s
  // gives 3601 s, plus 5 ticks.
  EXPECT_EQ(ticks_from_unix(1, 5, 3600), 621355968000000000 + 3601 * kTicksPerSecond + 5);
  // 2000-01-01 00:00 UTC is 946684800 Unix seconds and 630822816000000000 ticks.
  EXPECT_EQ(ticks_from_unix(946684800, 0, 0), 630822816000000000);
  int64_t now = local_ticks_now();
  EXPECT_GT(now, 638000000000000000);  // after 2022
  EXPECT_GE(local_ticks_now(), now);
}

TEST(Links, OnlyPlainHttpsLinksReachTheOpener) {
  Engine eng;
  std::vector<std::string> opened;
  set_link_hook([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  EXPECT_TRUE(open_link("https://example.com/privacy"));
  for (const char* bad : {"http://example.com", "file:///etc/passwd", "https://a b", "https://x;rm -rf ~",
                          "javascript:alert(1)", "https://", "https://x\n"}) {
    EXPECT_FALSE(open_link(bad)) << bad;
  }
  // ";" is a legal URL character: the link reaches the opener whole, as one argument.
  EXPECT_TRUE(open_link("https://example.com/a;b"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "https://example.com/a;b"}));
  // The run's record (printed by --json) holds the same, refused links left out.
  EXPECT_EQ(opened_links(), opened);
}

TEST(Quit, AQuitAskedBelongsToTheEngineThatAsked) {
  {
    // The inner scope ends this engine with its quit still pending; the next engine must not
    // inherit it.
    Engine eng;
    EXPECT_FALSE(quit_requested());
    request_quit();
    EXPECT_TRUE(quit_requested());
  }
  Engine next;
  EXPECT_FALSE(quit_requested());
  EXPECT_TRUE(opened_links().empty());
}

TEST(MainThreadQueue, CallsFromAnyThreadRunInOrderAtThePump) {
  MainThreadQueue q;
  std::vector<int> seen;
  // Joining before the next post fixes the order. The calls run inside pump() on the test's own
  // thread, so seen needs no lock.
  std::thread([&] {
    for (int i = 0; i < 3; ++i) q.post([&seen, i] { seen.push_back(i); });
  }).join();
  q.post([&] { q.post([&] { seen.push_back(99); }); });
  // Three calls from the thread and the outer one make 4; the nested post is not counted.
  EXPECT_EQ(q.pump(), 4u);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(q.pending(), 1u) << "a call posted during the pump waits for the next";
  q.pump();
  EXPECT_EQ(seen.back(), 99);
}

TEST(MainThreadQueue, TheProcessQueueIsPumpedEachFrame) {
  Engine eng;
  main_thread::ensure_installed();
  main_thread::ensure_installed();
  int runs = 0;
  main_queue().post([&] { ++runs; });
  eng.run_step_frame();
  eng.run_step_frame();
  EXPECT_EQ(runs, 1);
}

TEST(Event, HandlersTiedToAnObjectGoWithIt) {
  Engine eng;
  GameObject* a = eng.create_object("a");
  Event<int> ev;
  std::vector<std::string> calls;
  ev.add(a, [&](int v) { calls.push_back("tied " + std::to_string(v)); });
  int plain = ev.add([&](int v) { calls.push_back("plain " + std::to_string(v)); });
  ev.fire(1);
  // A destroyed object goes at the end of a frame, so one must run before the second fire.
  destroy(a);
  eng.run_step_frame();
  ev.fire(2);
  ev.remove(plain);
  ev.fire(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"tied 1", "plain 1", "plain 2"}));
  EXPECT_TRUE(ev.empty());
}

TEST(Event, AHandlerRemovedWhileFiringIsSkipped) {
  Event<> ev;
  int second = 0, later = 0;
  // Declared ahead of the first handler, which captures it by reference; the real id arrives with
  // the second add().
  int id2 = 0;
  ev.add([&] {
    ev.remove(id2);
    ev.add([&] { ++later; });
  });
  id2 = ev.add([&] { ++second; });
  ev.fire();
  EXPECT_EQ(second, 0);
  EXPECT_EQ(later, 0) << "added during the fire: waits for the next";
  // The first handler runs again, removing an id already gone and adding another counter. That one
  // waits in turn, so later is 1 and not 2.
  ev.fire();
  EXPECT_EQ(later, 1);
}
