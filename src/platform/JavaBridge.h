#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace varnock::platform {

// What a bridge knows of one Java object.
class JavaHandle {
 public:
  virtual ~JavaHandle() = default;
};

// Empty for Java's null. The object is released with its last holder.
using JavaObject = std::shared_ptr<JavaHandle>;

// A default one is null, or the result of a void method.
using JavaValue = std::variant<std::monostate, bool, int, int64_t, std::string, JavaObject,
                               std::vector<std::string>, std::vector<JavaObject>>;
using JavaArguments = std::vector<JavaValue>;

// None for null, and for a value of another type.
template <typename T>
std::optional<T> JavaAs(const JavaValue& value) {
  const T* held = std::get_if<T>(&value);
  return held ? std::optional<T>(*held) : std::nullopt;
}

inline JavaObject AsJavaObject(const JavaValue& value) {
  return JavaAs<JavaObject>(value).value_or(nullptr);
}

struct JavaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The way to Android's Java classes. A call that fails, as one on null does, throws JavaError.
// The base is the desktop's: it is not Android, has no activity, and every call fails.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  virtual bool IsAndroid() { return false; }
  virtual JavaObject CurrentActivity() { return nullptr; }

  JavaObject New(const std::string& className, const JavaArguments& arguments = {}) {
    return AsJavaObject(Invoke({className, "<init>", arguments}));
  }
  JavaValue Call(const JavaObject& object, const std::string& method,
                 const JavaArguments& arguments = {}) {
    return Invoke({object, method, arguments});
  }
  JavaValue CallStatic(const std::string& className, const std::string& method,
                       const JavaArguments& arguments = {}) {
    return Invoke({className, method, arguments});
  }
  JavaValue Get(const JavaObject& object, const std::string& field) {
    return Invoke({object, field});
  }
  JavaValue GetStatic(const std::string& className, const std::string& field) {
    return Invoke({className, field});
  }

 protected:
  struct Access {
    JavaValue target;  // an object, or the name of a class
    std::string member;
    std::optional<JavaArguments> arguments;  // none for a field
  };

  virtual JavaValue Invoke(const Access& access) {
    throw JavaError("not Android: cannot reach " + access.member);
  }
};

}  // namespace varnock::platform
