/*
 * Fetches text over HTTPS on worker threads and hands each result back through the main thread's
 * queue. http_get_text() checks the address, takes the current client and starts a worker, which
 * calls get(), runs the answer through checked() and posts the callback. The callback waits until
 * that queue is pumped. The client slot and the worker list have a mutex each, and the loopback
 * switch is atomic, because several threads use them.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <thread>

#include "platform/engine/log.h"
#include "platform/system/main_thread.h"

namespace hf::net {

namespace {

// Bounds on what a caller may ask for.
constexpr float kMinTimeout = 0.05f, kMaxTimeout = 60.0f;
constexpr size_t kMaxBodyCap = 16u << 20;

std::atomic<bool> g_allow_loopback{false};

// libcurl's global setup must be finished before its other calls; call_once also makes threads
// arriving together wait for it.
void curl_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Requests copy the shared pointer, so replacing the client does not destroy one that is still
// fetching.
struct ClientSlot {
  std::mutex mutex;
  std::shared_ptr<HttpClient> client = std::make_shared<CurlHttpClient>();
};
ClientSlot& client_slot() {
  static ClientSlot s;
  return s;
}

// Worker threads of the requests in flight; joined when done, and all at exit (each is
// bounded by its time-out).
class Workers {
 public:
  // Joining comes before the members are destroyed, as each worker uses mutex_ and idle_ in its
  // last steps.
  ~Workers() { join_all(); }
  void start(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    // Reaping at every start keeps finished threads from piling up.
    reap_locked();
    // Counted before the thread exists, so wait_idle() cannot see zero while a request is
    // starting.
    ++running_;
    // Shared by the thread and its list entry, because the entry can move when threads_ grows.
    auto done = std::make_shared<std::atomic<bool>>(false);
    threads_.push_back({std::thread([this, work = std::move(work), done] {
                          // Runs without the lock, so requests overlap. It must not throw: an
                          // exception leaving a thread ends the program.
                          work();
                          // Marked done only under the lock: a reaper joining it while holding
                          // the lock must never wait on a thread that still needs the lock.
                          std::lock_guard l(mutex_);
                          --running_;
                          done->store(true);
                          idle_.notify_all();
                        }),
                        done});
  }
  // False means the time ran out with work still going. Workers post their callbacks before
  // running_ drops, so after true every result is already in the queue.
  bool wait_idle(float timeout_s) {
    std::unique_lock lock(mutex_);
    bool ok = idle_.wait_for(lock, std::chrono::duration<float>(timeout_s), [&] { return running_ == 0; });
    if (ok) reap_locked();
    return ok;
  }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  // The caller must hold mutex_.
  void reap_locked() {
    for (auto& w : threads_)
      if (w.done->load() && w.thread.joinable()) w.thread.join();
    std::erase_if(threads_, [](const Worker& w) { return !w.thread.joinable(); });
  }
  void join_all() {
    std::vector<Worker> all;
    {
      // The list is taken out under the lock but joined without it: a worker needs the lock to
      // finish, so holding it here would deadlock.
      std::lock_guard lock(mutex_);
      all.swap(threads_);
    }
    for (auto& w : all)
      if (w.thread.joinable()) w.thread.join();
  }
  std::mutex mutex_;
  std::condition_variable idle_;
  int running_ = 0;
  std::vector<Worker> threads_;
};
Workers& workers() {
  static Workers w;
  return w;
}

HttpResult failure(HttpError error, std::string message, int status = 0) {
  return HttpResult{false, status, {}, error, std::move(message)};
}

// The rules every answer obeys, whichever client gave it.
HttpResult checked(HttpResult r, const HttpOptions& o) {
  if (r.error != HttpError::None) return failure(r.error, std::move(r.message), r.status);
  // Only 200 passes; 204 or a 301 redirect becomes a Status error.
  if (r.status != 200) return failure(HttpError::Status, "status " + std::to_string(r.status), r.status);
  // Checked here as well for clients that ignore the cap, as FakeHttpClient does.
  if (r.body.size() > o.max_bytes) return failure(HttpError::TooLarge, "body over the size cap", r.status);
  r.ok = true;
  return r;
}

HttpOptions bounded(HttpOptions o) {
  // NaN would pass through clamp unchanged, since every comparison with it is false.
  if (!std::isfinite(o.timeout_s)) o.timeout_s = kMaxTimeout;
  // A time-out of 0 becomes 0.05 s and one of 300 becomes 60 s.
  o.timeout_s = std::clamp(o.timeout_s, kMinTimeout, kMaxTimeout);
  o.max_bytes = std::clamp<size_t>(o.max_bytes, 1, kMaxBodyCap);
  return o;
}

struct Body {
  std::string text;
  size_t cap = 0;
  bool over = false;
};
size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* b = static_cast<Body*>(user);
  size_t n = size * count;
  // A chunk that would pass the cap is dropped whole: with a cap of 10 and 8 bytes held, 4 more
  // stop the transfer at 8.
  if (b->text.size() + n > b->cap) {
    b->over = true;
    return 0;  // stops the transfer
  }
  b->text.append(data, n);
  return n;
}

}  // namespace

// Uses curl's own parser, so the check reads the address the way the transfer will. With flags 0
// no scheme is guessed, and an address without one is refused.
bool url_allowed(std::string_view url) {
  curl_init_once();
  if (url.empty() || url.size() > 4096) return false;
  CURLU* u = curl_url();
  if (!u) return false;
  std::string text(url);
  bool ok = false;
  if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      std::string_view s(scheme), h(host);
      // Plain http needs the switch and exactly this host; 'localhost' is refused.
      ok = (s == "https" && !h.empty()) || (g_allow_loopback && s == "http" && h == "127.0.0.1");
    }
    // Either pointer may still be null if its part was not read; curl_free accepts that.
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(u);
  return ok;
}

HttpResult CurlHttpClient::get(const std::string& url, const HttpOptions& options) {
  // get() can be called directly, so it checks the address and bounds the options itself.
  if (!url_allowed(url)) return failure(HttpError::BadUrl, "address refused");
  const HttpOptions o = bounded(options);
  CURL* h = curl_easy_init();
  if (!h) return failure(HttpError::Network, "curl cannot start");
  Body body;
  body.cap = o.max_bytes;
  char error[CURL_ERROR_SIZE] = {};
  // The lower bound gives about 50 ms. It matters that this never reaches 0, which curl takes as
  // no limit at all.
  const long ms = static_cast<long>(o.timeout_s * 1000);
  const bool loopback = g_allow_loopback.load();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
  // A redirect could lead to an address that url_allowed() has not seen, so it comes back as a
  // plain status instead.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: this is a worker thread
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, ms);
  // This stops a body whose announced length is too large; on_body() catches one that announces
  // none.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.max_bytes));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(h, CURLOPT_USERAGENT, "hingefight");
  curl_easy_setopt(h, CURLOPT_NOPROXY, "127.0.0.1");  // the loopback never goes through a proxy
  if (!o.ca_file.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, o.ca_file.c_str());
  CURLcode rc = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(h);

  // curl may leave the buffer empty, in which case the general text for the code is used.
  const std::string why = error[0] ? error : curl_easy_strerror(rc);
  // Tested first, because a transfer stopped by on_body() ends as a write error and would
  // otherwise be reported as Network.
  if (body.over || rc == CURLE_FILESIZE_EXCEEDED) return failure(HttpError::TooLarge, "body over the size cap", status);
  if (rc == CURLE_OPERATION_TIMEDOUT) return failure(HttpError::Timeout, why, static_cast<int>(status));
  if (rc == CURLE_UNSUPPORTED_PROTOCOL || rc == CURLE_URL_MALFORMAT) return failure(HttpError::BadUrl, why);
  if (rc != CURLE_OK) return failure(HttpError::Network, why, static_cast<int>(status));
  // ok stays false even for a 200; checked() sets it. A 404 is no error at this level.
  return HttpResult{false, static_cast<int>(status), std::move(body.text), HttpError::None, {}};
}

void FakeHttpClient::respond(std::string url, HttpResult result) {
  std::lock_guard lock(mutex_);
  // Removing the old answer first means the latest one for an address wins.
  std::erase_if(answers_, [&](const auto& a) { return a.first == url; });
  answers_.emplace_back(std::move(url), std::move(result));
}

void FakeHttpClient::set_default(HttpResult result) {
  std::lock_guard lock(mutex_);
  default_ = std::move(result);
}

std::vector<std::string> FakeHttpClient::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Every request is recorded, even one without a prepared answer, which gets default_. The lock
// lets workers call this while another thread reads requests().
HttpResult FakeHttpClient::get(const std::string& url, const HttpOptions&) {
  std::lock_guard lock(mutex_);
  requests_.push_back(url);
  for (auto& [u, r] : answers_)
    if (u == url) return r;
  return default_;
}

void set_client(std::shared_ptr<HttpClient> client) {
  std::lock_guard lock(client_slot().mutex);
  // A null client brings back the curl one.
  client_slot().client = client ? std::move(client) : std::make_shared<CurlHttpClient>();
}

void http_get_text(std::string url, HttpOptions options, std::function<void(HttpResult)> on_main_thread) {
  // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
  if (!on_main_thread) on_main_thread = [](HttpResult) {};
  if (!url_allowed(url)) {
    log::warn("HTTP request refused: only https addresses are fetched");
    // A refusal goes through the queue as well, so the callback never runs inside this call.
    main_queue().post([fn = std::move(on_main_thread)] { fn(failure(HttpError::BadUrl, "address refused")); });
    return;
  }
  std::shared_ptr<HttpClient> client;
  {
    std::lock_guard lock(client_slot().mutex);
    // Copied so that the lock is not held during the fetch.
    client = client_slot().client;
  }
  const HttpOptions o = bounded(options);
  // The lambda is mutable so that fn can be moved on into the queue.
  workers().start([client, url = std::move(url), o, fn = std::move(on_main_thread)]() mutable {
    HttpResult r = checked(client->get(url, o), o);
    main_queue().post([fn = std::move(fn), r = std::move(r)]() mutable { fn(std::move(r)); });
  });
}

size_t pump() { return main_queue().pump(); }

// Waits for the workers only; the callbacks still need a pump().
bool wait_idle(float timeout_s) { return workers().wait_idle(timeout_s); }

namespace testing {
// Set this before starting requests, as each one reads the switch more than once on its way.
void allow_loopback_http(bool allow) { g_allow_loopback = allow; }
}  // namespace testing

}  // namespace hf::net
