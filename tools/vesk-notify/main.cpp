// vesk-notify NUMBER: posts NUMBER to the engine that started this program (or its parent) with
// `winexec`, through the socket named by the environment variable VESK_NOTIFY.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vesk-notify NUMBER  (1034: continue the script, 1044: close)\n");
    return 2;
  }
  char* end = nullptr;
  const long number = std::strtol(argv[1], &end, 10);
  // An empty argument also leaves end at a terminator, so it needs its own test; "12x" is caught
  // by the second one.
  if (*argv[1] == '\0' || *end != '\0') {
    std::fprintf(stderr, "vesk-notify: not a number: %s\n", argv[1]);
    return 2;
  }
  const char* path = std::getenv("VESK_NOTIFY");
  if (!path || !*path) {
    std::fprintf(stderr, "vesk-notify: VESK_NOTIFY is not set (not started by vesk)\n");
    return 1;
  }
  sockaddr_un address{};
  // Equality is refused too, because strcpy below also writes the terminating zero.
  if (std::strlen(path) >= sizeof(address.sun_path)) {
    std::fprintf(stderr, "vesk-notify: socket path too long\n");
    return 1;
  }
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path);
  const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
  // Sends the parsed value rather than the argument, so "007" goes out as "7".
  const std::string text = std::to_string(number);
  // A datagram needs no connect; if socket fails, sendto is skipped and perror reports the socket
  // error.
  if (fd < 0 || sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&address),
                       sizeof(address)) < 0) {
    std::perror("vesk-notify");
    return 1;
  }
  close(fd);
  return 0;
}
