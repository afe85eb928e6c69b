#pragma once

#include <string>

#include "engine/GameObject.h"

namespace varnock {

// The one component of its type: the remembered one, else one in the world, else one on a new
// object of that name.
template <class T>
Ref<T> FindOrCreate(Ref<T>& remembered, std::string objectName) {
  if (!remembered) remembered = FindComponent<T>();
  if (!remembered) remembered = GameObject::Create(std::move(objectName))->Add<T>();
  return remembered;
}

}  // namespace varnock
