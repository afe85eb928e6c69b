#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "platform/Platform.h"

namespace varnock::Etcetera {

using JavaStep = std::function<platform::JavaObject(const platform::JavaObject&)>;

// Leads from `start` through the steps and hands the last object to `result`. Without steps, or
// when one yields no object, the answer is the empty value of its type.
template <class Result>
auto ExecuteNative(platform::JavaObject start, std::initializer_list<JavaStep> steps,
                   const Result& result) {
  using Answer = std::invoke_result_t<const Result&, const platform::JavaObject&>;
  platform::JavaObject current = std::move(start);
  for (const JavaStep& step : steps) {
    current = step(current);
    if (!current) return Answer();
  }
  return steps.size() == 0 ? Answer() : result(current);
}

// The first step of nearly every chain. Off Android it yields nothing.
inline platform::JavaObject CurrentActivity(const platform::JavaObject& /*start*/) {
  return platform::Get().java->CurrentActivity();
}

inline JavaStep CallStep(std::string method, platform::JavaArguments arguments = {}) {
  return [method = std::move(method),
          arguments = std::move(arguments)](const platform::JavaObject& object) {
    return platform::AsJavaObject(platform::Get().java->Call(object, method, arguments));
  };
}

}  // namespace varnock::Etcetera
