#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/Client.h"

namespace varnock {

// The listeners to the connection's events: at most one per namespace and event name.
class ListenerTable {
 public:
  using Listener = std::function<void(const net::Event&)>;

  void Add(std::string_view space, std::string_view eventName, Listener listener);
  void Remove(std::string_view space, std::string_view eventName);
  void RemoveAll(std::string_view space);

  // Calls the listeners in the order in which their namespaces were added; a namespace added after
  // a removal has the removed one's place. A listener that changes the table, or throws, is the
  // last.
  void DispatchEvent(std::string_view eventName, const net::Event& event) const;

 private:
  struct Space {
    std::string name;  // Empty while the place is free.
    std::map<std::string, Listener, std::less<>> listeners;
  };

  Space* Find(std::string_view space);
  Space& Open(std::string_view space);

  std::vector<Space> spaces_;
  std::vector<std::size_t> freePlaces_;
  std::uint64_t changes_ = 0;
};

}  // namespace varnock
