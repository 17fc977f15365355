// One HTTP GET of a short text resource, off the main thread, its result handed back to the
// main thread. Only https addresses are fetched, only status 200 counts, and both the time
// and the size of the body are capped. Redirects are not followed.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace hf::net {

struct HttpOptions {
  float timeout_s = 10;            // whole request, connection included
  size_t max_bytes = 64 * 1024;    // largest body accepted
  std::string ca_file;             // certificates to trust instead of the system's (a test's own server)
};

enum class HttpError { None, BadUrl, Network, Timeout, Status, TooLarge };

struct HttpResult {
  bool ok = false;        // status 200 and the whole body within the caps
  int status = 0;         // 0 when no answer came
  std::string body;       // empty unless ok
  HttpError error = HttpError::None;
  std::string message;    // what went wrong, for the log
};

// Fetches one resource, blocking; runs on a worker thread.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpResult get(const std::string& url, const HttpOptions& options) = 0;
};

// The real client, over libcurl.
class CurlHttpClient final : public HttpClient {
 public:
  HttpResult get(const std::string& url, const HttpOptions& options) override;
};

// Answers from a table, for tests: there is no network here.
class FakeHttpClient final : public HttpClient {
 public:
  // The answer to url (a later one replaces an earlier one); others get the default answer,
  // a network failure unless set.
  void respond(std::string url, HttpResult result);
  void set_default(HttpResult result);
  std::vector<std::string> requests() const;
  HttpResult get(const std::string& url, const HttpOptions& options) override;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, HttpResult>> answers_;
  HttpResult default_{false, 0, {}, HttpError::Network, "no answer scripted"};
  std::vector<std::string> requests_;
};

// The client every request uses; the curl one unless replaced.
void set_client(std::shared_ptr<HttpClient> client);

// A plain https address (or, with the test switch on, http to 127.0.0.1).
bool url_allowed(std::string_view url);

// Starts the GET on a worker thread. on_main_thread receives the result on the main thread,
// in the frame pump of the main-thread queue (or net::pump()); a refused address is answered
// the same way, never from inside this call.
void http_get_text(std::string url, HttpOptions options, std::function<void(HttpResult)> on_main_thread);
// Runs the main-thread calls waiting, results of requests among them.
size_t pump();
// Waits until every request has finished and its result is queued; false on time-out.
bool wait_idle(float timeout_s);

namespace testing {
// Lets http reach 127.0.0.1 alone, for a local test server.
void allow_loopback_http(bool allow);
}

}  // namespace hf::net
