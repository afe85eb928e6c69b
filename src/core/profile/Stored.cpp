/*
 * Implements the typed properties on top of the game's single store. Each read or write looks up
 * the store afresh, and the type T picks the matching store call at compile time.
 */
#include "core/profile/Stored.h"

#include "engine/Errors.h"
#include "foundation/constants/GameProduct.h"
#include "foundation/storage/LocalStorage.h"

namespace varnock {
namespace {

template <class T>
T ReadStored(const LocalStorage& store, const char* key) {
  if constexpr (std::is_same_v<T, bool>) {
    return store.GetBoolOrDefault(key);
  } else if constexpr (std::is_same_v<T, int>) {
    return store.GetIntOrDefault(key);
  } else if constexpr (std::is_same_v<T, float>) {
    return store.GetFloatOrDefault(key);
  } else {
    return store.GetStringOrDefault(key);
  }
}

}  // namespace

LocalStorage& GameStore() { return LocalStorage::GetLocalStorage(kGameProductName); }

template <class T>
T Stored<T>::operator()() const {
  LocalStorage& store = GameStore();
  // A read can therefore write: the first CurrentChips() on a new save stores 100000, then reads
  // it back. This also fixes random first values, which would otherwise differ on each read.
  if (firstValue_ && !store.HasKey(key_)) (*this)(firstValue_());
  try {
    return ReadStored<T>(store, key_);
  } catch (const JsonError& error) {
    // Left in the file, it would fail every button that reads it, in every run.
    Errors::Report(std::string("saved value ") + key_, error.what());
    // The key must go before the retry. The second call then finds it absent and takes the first
    // value or the type's empty one, instead of failing on the same value again.
    store.DeleteKey(key_);
    return (*this)();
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

// The member bodies are in this source file, so other files can link only against the types
// instantiated here. A further type needs its own line, and a branch in both the read and the
// write.
template class Stored<bool>;
template class Stored<int>;
template class Stored<float>;
template class Stored<std::string>;

}  // namespace varnock
