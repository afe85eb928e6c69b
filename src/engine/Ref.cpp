#include "engine/Ref.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnock {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> vacant;
};

// Never destroyed, since static objects may hold handles to the very end.
Slots& TheSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.vacant.empty()) {
    slots.vacant.push_back(slots.generations.size());
    slots.generations.push_back(1);
    Handle::generations = slots.generations.data();
  }
  handle_.slot = slots.vacant.back();
  handle_.generation = slots.generations[handle_.slot];
  slots.vacant.pop_back();
}

Tracked::~Tracked() {
  // A slot whose generations have run out is retired.
  if (++TheSlots().generations[handle_.slot] != 0) TheSlots().vacant.push_back(handle_.slot);
}

size_t Tracked::LiveCount() { return TheSlots().generations.size() - TheSlots().vacant.size(); }

void ThrowAbsent(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(std::string("used an absent ") + (name ? name.get() : type.name()));
}

}  // namespace varnock
