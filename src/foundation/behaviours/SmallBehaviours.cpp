/*
 * Sets the layer and depth of particle emitters when a scene object starts, and reads or extends a
 * small text file for the log.
 */
#include "foundation/behaviours/SmallBehaviours.h"

#include "engine/widgets/ParticleEmitter.h"
#include "foundation/util/Logging.h"
#include "platform/Files.h"

namespace varnock {
namespace {

constexpr char kTextFile[] = "Assets/Resources/test.txt";

}  // namespace

void ParticleSortLayerScript::Start() {
  for (const Ref<ParticleEmitter>& emitter : gameObject()->GetAllInChildren<ParticleEmitter>()) {
    // The layer is set on the emitter's own object, the depth on the emitter itself.
    emitter->gameObject()->layer = "foreground";
    emitter->depth = 1;
  }
}

void HandleTextFile::ReadString() {
  const auto text = platform::ReadFile(kTextFile);
  if (!text) return;
  Orlo::DebugLogger::LogError(*text);
  Orlo::DebugLogger::Log("");
}

void HandleTextFile::WriteString() { platform::AppendToFile(kTextFile, "Test\n"); }

}  // namespace varnock
