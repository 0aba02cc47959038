/*
 * Passes http and https addresses to a replacement function if one is set, and otherwise to
 * xdg-open in a process of its own.
 */
#include "engine/platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace marl {
namespace {

std::function<void(const std::string&)> replacement;

bool OpenOnDesktop(std::string url) {
  std::string program = "xdg-open";
  char* arguments[] = {program.data(), url.data(), nullptr};
  pid_t child = 0;
  // Success means that the opener started; its exit status is not examined.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    LogWarning("cannot start {} to open a web page", program);
    return false;
  }
  // The opener may run for as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool OpenInBrowser(const std::string& url) {
  if (!IsHttpUrl(url)) {
    LogWarning("refused to open an address that is not http or https");
    return false;
  }
  if (!replacement) return OpenOnDesktop(url);
  replacement(url);
  return true;
}

void SetBrowser(std::function<void(const std::string& url)> browser) { replacement = std::move(browser); }

}  // namespace marl
