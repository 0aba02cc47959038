/*
 * Names singleton objects after their type and raises their flags, queueing one reset for each
 * raise.
 */
#include "datastore/scene_singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace marl::datastore {

std::string PlainTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // "marl::Foo" gives "Foo"; without a colon, npos + 1 wraps to 0 and keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

void RaiseUntilReset(bool& flag) {
  if (Application::IsShuttingDown()) return;  // the engine starts afresh after that
  if (!std::exchange(flag, true)) OnResetSingletons([&flag] { flag = false; });
}

}  // namespace marl::datastore
