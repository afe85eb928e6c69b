#include "core/profile/Stored.h"

#include "foundation/constants/GameProduct.h"
#include "foundation/storage/LocalStorage.h"

namespace varnock {

LocalStorage& GameStore() { return LocalStorage::GetLocalStorage(kGameProductName); }

template <class T>
T Stored<T>::operator()() const {
  const LocalStorage& store = GameStore();
  if (firstValue_ && !store.HasKey(key_)) (*this)(firstValue_());

  if constexpr (std::is_same_v<T, bool>) {
    return store.GetBoolOrDefault(key_);
  } else if constexpr (std::is_same_v<T, int>) {
    return store.GetIntOrDefault(key_);
  } else if constexpr (std::is_same_v<T, float>) {
    return store.GetFloatOrDefault(key_);
  } else {
    return store.GetStringOrDefault(key_);
  }
}

template <class T>
void Stored<T>::operator()(Argument value) const {
  if constexpr (std::is_same_v<T, bool>) {
    GameStore().SetBool(key_, value);
  } else if constexpr (std::is_same_v<T, int>) {
    GameStore().SetInt(key_, value);
  } else if constexpr (std::is_same_v<T, float>) {
    GameStore().SetFloat(key_, value);
  } else {
    GameStore().SetString(key_, value);
  }
}

template class Stored<bool>;
template class Stored<int>;
template class Stored<float>;
template class Stored<std::string>;

}  // namespace varnock
