#pragma once

#include <exception>
#include <string_view>

#include "engine/GameObject.h"
#include "foundation/util/Text.h"

namespace varnock {

// Writes to the standard error stream. A context is the object that the line is about.
namespace Orlo::DebugLogger {

inline constexpr char DEBUG_FLAG[] = "DEBUG";

void Write(std::string_view level, std::string_view message, Ref<GameObject> context);

void Log(const auto& message, Ref<GameObject> context = {}) {
  Write("info", TextOf(message), context);
}
void LogWarning(const auto& message, Ref<GameObject> context = {}) {
  Write("warning", TextOf(message), context);
}
void LogError(const auto& message, Ref<GameObject> context = {}) {
  Write("error", TextOf(message), context);
}
inline void LogException(const std::exception& exception, Ref<GameObject> context = {}) {
  Write("exception", exception.what(), context);
}

}  // namespace Orlo::DebugLogger

// The same calls, discarding everything: naming this one instead switches a log off.
namespace Orlo::DummyLogger {

inline constexpr char DUMMY_LOGGER_FLAG[] = "ENABLE_DUMMY_LOGGER";

void Log(const auto&, Ref<GameObject> = {}) {}
void LogWarning(const auto&, Ref<GameObject> = {}) {}
void LogError(const auto&, Ref<GameObject> = {}) {}
inline void LogException(const std::exception&, Ref<GameObject> = {}) {}

}  // namespace Orlo::DummyLogger

namespace Util {

using Orlo::DummyLogger::Log, Orlo::DummyLogger::LogError;

}  // namespace Util

namespace Orlo::Util {

using DebugLogger::Log, DebugLogger::LogError;

}  // namespace Orlo::Util
}  // namespace varnock
