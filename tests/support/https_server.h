// An HTTPS server on the loopback for tests of the version check, with a self-signed
// certificate made for the run, which the client is told to trust. Each path answers one case:
// a version text, a 404, a slow answer or a body far over the cap.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

// POSIX leaves this declaration to the program; it is handed to posix_spawnp so the child inherits
// the environment.
extern char** environ;

namespace hf::testing {

// The constructor does all the work and reports trouble only by leaving port_ at 0, so callers
// check up() before they use url().
class LocalHttpsServer {
 public:
  explicit LocalHttpsServer(const std::filesystem::path& dir) {
    cert_ = (dir / "cert.pem").string();
    const std::string key = (dir / "key.pem").string();
    // The address is also given as subjectAltName, because clients that verify an IP host look for
    // it there.
    const std::string make_cert = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                  "-addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert_ +
                                  " >/dev/null 2>&1";
    if (std::system(make_cert.c_str()) != 0) return;
    const std::string script = (dir / "server.py").string();
    const std::string port_file = (dir / "port").string();
    // The temporary stream closes at the end of this statement, so the script is complete before
    // Python starts. Port 0 lets the system pick a free port, which is written under a temporary
    // name and then renamed, so the reader never sees half a number. Requests run on threads, so a
    // sleeping /slow does not hold up the others.
    std::ofstream(script) << R"(import http.server, ssl, sys, time
ANSWERS = {'/newer': (200, b'1.4.10\n'), '/equal': (200, b'1.4.2'), '/older': (200, b'1.4.1'),
           '/shorter': (200, b'1.4'), '/longer': (200, b'1.4.2.0'), '/sentinel': (200, b'9999.0'),
           '/missing': (404, b'9.9.9'), '/huge': (200, b'9.9.9' + b' ' * 300000)}
class H(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a): pass
    def do_GET(self):
        if self.path == '/slow':
            time.sleep(6)
            status, body = 200, b'9.9.9'
        else:
            status, body = ANSWERS.get(self.path, (404, b''))
        try:
            self.send_response(status)
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        except OSError:
            pass
s = http.server.ThreadingHTTPServer(('127.0.0.1', 0), H)
s.daemon_threads = True
c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
c.load_cert_chain(sys.argv[1], sys.argv[2])
s.socket = c.wrap_socket(s.socket, server_side=True)
open(sys.argv[3] + '.tmp', 'w').write(str(s.server_address[1]))
import os; os.rename(sys.argv[3] + '.tmp', sys.argv[3])
s.serve_forever()
)";
    std::string py = "python3";
    // Python drops its own name from the list, so the script sees the certificate as sys.argv[1],
    // the key as [2] and the port file as [3].
    char* argv[] = {py.data(), const_cast<char*>(script.c_str()), cert_.data(), const_cast<char*>(key.c_str()),
                    const_cast<char*>(port_file.c_str()), nullptr};
    if (posix_spawnp(&pid_, "python3", nullptr, nullptr, argv, environ) != 0) {
      pid_ = 0;
      return;
    }
    // Up to 500 tries of 20 ms give the server about 10 s to start. Until the file appears the
    // read fails and port_ stays 0.
    for (int i = 0; i < 500 && port_ == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::ifstream in(port_file);
      in >> port_;
    }
  }
  // Waiting after the signal reaps the child, so it is gone before the caller removes its files.
  ~LocalHttpsServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool up() const { return port_ > 0; }
  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  const std::string& cert() const { return cert_; }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
  std::string cert_;
};

}  // namespace hf::testing
