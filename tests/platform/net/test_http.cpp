/*
 * Checks the HTTP fetch rules twice: with the real client against a small server in this process,
 * and with a fake client holding prepared answers. Requests finish in the background and their
 * answers wait in a queue, so fetch() pumps that queue until the callback has run. Both sets
 * expect the same outcome: a body only for status 200 within the size cap, otherwise an error
 * kind. Each fixture waits for open requests before the next test starts.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/net/http.h"

using namespace hf;
using net::HttpError;
using net::HttpResult;

namespace {

// A one-connection-at-a-time HTTP server on 127.0.0.1 for the real client. Each request's
// path selects the raw answer; an empty answer keeps the connection silent until the server
// stops (at most a few seconds).
class LoopbackServer {
 public:
  explicit LoopbackServer(std::function<std::string(const std::string& path)> answer) : answer_(std::move(answer)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which is read back below, so parallel runs do not
    // collide.
    a.sin_port = 0;
    int yes = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // On failure no thread is started and the port stays 0; the destructor copes because it joins
    // only a joinable thread.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0) return;
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, once the socket is listening and the port is known. A client that connects
    // before the thread runs simply waits in the backlog.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // The order matters: raise the flag, join, then close, so the thread never polls a descriptor
    // that is already closed.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }

 private:
  bool wait_readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
  }
  void serve() {
    // Bounds the accept loop even if the stop flag is never raised.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      // The short wait lets the loop look at the stop flag about every 20 ms instead of blocking
      // in accept.
      if (!wait_readable(fd_, 20)) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string req;
      char buf[2048];
      // Headers may arrive in pieces, so reading goes on until the blank line, the end of the
      // stream or 2 seconds of silence. A GET has no body to wait for.
      while (req.find("\r\n\r\n") == std::string::npos && wait_readable(c, 2000)) {
        ssize_t n = ::read(c, buf, sizeof buf);
        if (n <= 0) break;
        req.append(buf, static_cast<size_t>(n));
      }
      size_t sp = req.find(' ');
      // Takes what lies between the first two spaces: "GET /version HTTP/1.1" has them at 3 and
      // 12, so 8 characters from index 4 give "/version".
      std::string path = sp == std::string::npos ? "" : req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
      std::string out = answer_(path);
      if (out.empty()) {
        // 300 naps of 10 ms make 3 seconds, cut short when the server is being stopped.
        for (int i = 0; i < 300 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      } else {
        ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
      }
      ::close(c);
    }
  }
  std::function<std::string(const std::string&)> answer_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Each header passed in extra must bring its own CR LF, because the blank line that ends the
// headers follows directly.
std::string response(int status, const std::string& body, const std::string& extra = "") {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

// Starts a GET and pumps the main-thread queue until its answer arrives.
std::optional<HttpResult> fetch(const std::string& url, net::HttpOptions o = {}) {
  std::optional<HttpResult> got;
  std::thread::id where;
  net::http_get_text(url, o, [&](HttpResult r) {
    got = std::move(r);
    where = std::this_thread::get_id();
  });
  // Even a refused address must be answered later through the queue, so callers never see their
  // callback run before the call returns.
  EXPECT_FALSE(got) << "never answered inside the call";
  // Gives up after 1000 rounds of 5 ms, about 5 seconds, and then returns an empty optional.
  for (int i = 0; i < 1000 && !got; ++i) {
    net::pump();
    if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(where, std::this_thread::get_id()) << "answered on the pumping thread";
  return got;
}

struct LocalServerTest : ::testing::Test {
  void SetUp() override {
    net::set_client(nullptr);  // the real curl client
    net::testing::allow_loopback_http(true);
  }
  void TearDown() override {
    net::testing::allow_loopback_http(false);
    // A request still running here would spill into the next test, which may use another client.
    EXPECT_TRUE(net::wait_idle(10));
  }
};

struct FakeTest : ::testing::Test {
  std::shared_ptr<net::FakeHttpClient> fake = std::make_shared<net::FakeHttpClient>();
  void SetUp() override { net::set_client(fake); }
  void TearDown() override {
    // Waits before the fake is swapped out, so that no request is still open when the client
    // changes.
    EXPECT_TRUE(net::wait_idle(10));
    net::set_client(nullptr);
  }
};

}  // namespace

TEST_F(LocalServerTest, OnlyStatus200GivesTheBody) {
  LoopbackServer server([](const std::string& path) {
    if (path == "/version") return response(200, "1.4.10\n");
    // The target answers 200, so following the redirect would give a body; the expected Status
    // error shows that it is not followed.
    if (path == "/moved") return response(301, "", "Location: /version\r\n");
    return response(404, "<html>not found</html>");
  });
  auto ok = fetch(server.url("/version"));
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->ok);
  EXPECT_EQ(ok->body, "1.4.10\n");
  for (const char* path : {"/missing", "/moved"}) {
    auto bad = fetch(server.url(path));
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->ok) << path;
    EXPECT_EQ(bad->error, HttpError::Status);
    EXPECT_TRUE(bad->body.empty()) << "an error page is never handed on as the text";
  }
}

TEST_F(LocalServerTest, ASilentServerTimesOut) {
  LoopbackServer server([](const std::string&) { return std::string(); });
  // The server would close the connection after 3 s, which would read as a network failure.
  auto r = fetch(server.url("/slow"), {0.3f, 1024, {}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->error, HttpError::Timeout);
}

TEST_F(LocalServerTest, ABodyOverTheCapIsRefused) {
  const std::string big(100000, 'v');
  LoopbackServer server([&](const std::string& path) {
    if (path == "/chunked")
      return std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n") + "186a0\r\n" +
             big + "\r\n0\r\n\r\n";
    return response(200, big);
  });
  for (const char* path : {"/sized", "/chunked"}) {
    auto r = fetch(server.url(path), {5, 1000, {}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::TooLarge) << path;
    EXPECT_TRUE(r->body.empty());
  }
  // A cap equal to the body's size still lets it through.
  auto fits = fetch(server.url("/sized"), {5, big.size(), {}});
  ASSERT_TRUE(fits);
  EXPECT_TRUE(fits->ok);
}

TEST_F(FakeTest, OnlyHttpsAddressesAreFetched) {
  net::testing::allow_loopback_http(true);
  for (const char* url : {"http://example.com/v", "ftp://example.com/v", "file:///etc/passwd", "http://localhost/v",
                          "http://127.0.0.2/v", "not a url", "https://", ""}) {
    auto r = fetch(url);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::BadUrl) << url;
  }
  net::testing::allow_loopback_http(false);
  EXPECT_FALSE(net::url_allowed("http://127.0.0.1:80/v"));
  EXPECT_TRUE(net::url_allowed("https://example.com/latest.txt"));
  EXPECT_TRUE(fake->requests().empty()) << "a refused address never reaches the client";
}

TEST_F(FakeTest, TheFakesAnswersObeyTheSameRules) {
  fake->respond("https://example.com/v", {true, 200, "2.0", HttpError::None, {}});
  // The fake marks this answer as ok, but the status rule is applied on top and turns it into an
  // error.
  fake->respond("https://example.com/e", {true, 500, "oops", HttpError::None, {}});
  fake->respond("https://example.com/big", {true, 200, std::string(50, 'x'), HttpError::None, {}});
  EXPECT_EQ(fetch("https://example.com/v")->body, "2.0");
  EXPECT_EQ(fetch("https://example.com/e")->error, HttpError::Status);
  EXPECT_EQ(fetch("https://example.com/big", {1, 10, {}})->error, HttpError::TooLarge);
  // No answer was prepared for this address, which the fake reports as a network failure.
  EXPECT_EQ(fetch("https://example.com/none")->error, HttpError::Network);
  // Failed fetches count too: all four addresses were allowed, so each one reached the client.
  EXPECT_EQ(fake->requests().size(), 4u);
}
