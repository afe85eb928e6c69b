/*
 * Declares three unrelated abstract interfaces, each with a virtual destructor so that an
 * implementation can be deleted through an interface pointer.
 */
#pragma once

#include <string>

#include "foundation/json/JsonValue.h"

// What the maker's products expect of each other's objects.
namespace varnock::Kestrune {

class IKTObject {
 public:
  virtual ~IKTObject() = default;
  virtual std::string Id() const = 0;
  virtual std::string JSONValue() const = 0;
  // The pointer is shared, so an edit made through it reaches every other holder of that object.
  virtual JsonObjectPtr GetRaw() const = 0;
};

class IKTUser {
 public:
  virtual ~IKTUser() = default;
  virtual std::string Name() const = 0;
};

class IKTMultimedia {
 public:
  virtual ~IKTMultimedia() = default;
  virtual std::string ContentName() const = 0;
  virtual void ContentName(std::string name) = 0;
  virtual std::string ContentType() const = 0;
  virtual void ContentType(std::string type) = 0;
  virtual std::string ContentUrl() const = 0;
  virtual void ContentUrl(std::string url) = 0;
};

}  // namespace varnock::Kestrune
