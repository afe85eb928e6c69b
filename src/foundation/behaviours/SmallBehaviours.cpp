#include "foundation/behaviours/SmallBehaviours.h"

#include "engine/Errors.h"
#include "engine/widgets/ParticleEmitter.h"
#include "platform/Files.h"

namespace varnock {
namespace {

constexpr char kTextFile[] = "Assets/Resources/test.txt";

}  // namespace

void ParticleSortLayerScript::Start() {
  for (const Ref<ParticleEmitter>& emitter : gameObject()->GetAllInChildren<ParticleEmitter>()) {
    emitter->gameObject()->layer = "foreground";
    emitter->depth = 1;
  }
}

void HandleTextFile::ReadString() {
  if (const auto text = platform::ReadFile(kTextFile)) Errors::Report(kTextFile, *text);
}

void HandleTextFile::WriteString() { platform::AppendToFile(kTextFile, "Test\n"); }

}  // namespace varnock
