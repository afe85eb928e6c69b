#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace varnock {

class Component;
class GameObject;

// A slot in the table of living things, and which of that slot's tenants is meant.
struct Handle {
  std::uint32_t slot = 0, generation = 0;

  bool Alive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const Handle&) const = default;

 private:
  friend class Tracked;
  static inline const std::uint32_t* generations = nullptr;
};

// The base of everything that a Ref can point to. Main thread only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Handle handle() const { return handle_; }
  static size_t LiveCount();

 private:
  Handle handle_;
};

[[noreturn]] void ThrowAbsent(const std::type_info& type);

// A weak handle: it reads as absent once its target is destroyed, and using it then throws.
// A Ref<GameObject> can also be made from any component, and then means the component's object.
template <class T>
class Ref {
  template <class U>
  static constexpr bool kIsOwnerOf = std::same_as<T, GameObject>&& std::derived_from<U, Component>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), handle_(target ? target->handle() : Handle{}) {}

  template <class U>
  requires(!std::same_as<T, U> && std::derived_from<U, T>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  template <class U>
  requires(!std::same_as<T, U> && kIsOwnerOf<U>) Ref(const Ref<U>& component)
      : Ref(component.Get()) {}

  template <class U>
  requires(!std::same_as<T, U> && kIsOwnerOf<U>) Ref(U* component)
      : Ref(component ? component->gameObject().Get() : nullptr) {}

  // Null when absent. Never keep the pointer beyond the frame.
  T* Get() const { return handle_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return handle_.Alive(); }
  T* operator->() const {
    if (!handle_.Alive()) ThrowAbsent(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  Handle handle_;
};

namespace detail {

// Not inside Bind's lambda, where clang 14 also compiles the branch that is not taken.
template <class Method, class T, class... Args>
void CallDroppingArguments(Method method, T& target, [[maybe_unused]] Args&&... args) {
  if constexpr (std::invocable<Method, T&, Args...>) {
    std::invoke(method, target, std::forward<Args>(args)...);
  } else {
    std::invoke(method, target);
  }
}

}  // namespace detail

// A callback that calls `method` on `target`, or does nothing once the target is gone:
// `OnClick(m_CloseButton, Bind(this, &StoreScript::CloseButtonOnTap))`.
// Arguments that the method does not take at all are dropped.
template <class T, class Method>
auto Bind(Ref<T> target, Method method) {
  return [target, method]<class... Args>(Args&&... args) {
    if (!target) return;
    detail::CallDroppingArguments(method, *target, std::forward<Args>(args)...);
  };
}

template <class T, class Method>
auto Bind(T* target, Method method) {
  return Bind(Ref<T>(target), method);
}

// The same for a lambda, which may then capture `this`: it runs only while `owner` lives.
template <class Callback>
auto WhileAlive(const Tracked* owner, Callback callback) {
  return [handle = owner->handle(), callback = std::move(callback)]<class... Args>(Args&&... args) {
    if (handle.Alive()) callback(std::forward<Args>(args)...);
  };
}

}  // namespace varnock
