/*
 * Runs each frame as a fixed sequence of stages. RunStarts comes three times because the stages
 * between can bring in components that need their Start before the next stage. Quit only sets a
 * flag that Step reads at its end, so the frame in which it is called is still completed.
 */
#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Errors.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

bool quitRequested = false;

}  // namespace

Engine::Engine() : world_(std::make_unique<World>()) {
  quitRequested = false;
  Time::Restart();
}

Engine::~Engine() {
  // The world goes while the speakers still exist, so a source that stops on the way out can reach
  // them.
  world_.reset();
  AudioSource::UseSpeakers(nullptr);
}

void Engine::AddScene(std::string name, std::function<void(Ref<GameObject>)> builder) {
  world_->AddScene(std::move(name), std::move(builder));
}

void Engine::Step() {
  if (finished_) return;
  Time::BeginFrame();
  Errors::Catch("platform", platform::Pump);
  Input::Dispatch();
  world_->RunStarts();
  world_->RunUpdates();
  Scheduler::RunDue();
  BoxCollider::ReportContacts();
  world_->RunStarts();
  world_->EndFrame();
  // A new scene is started and laid out before it is first drawn.
  world_->RunStarts();
  world_->RunLateUpdates();

  if (quitRequested) {
    finished_ = true;
    world_->NotifyQuit();
  }
}

void Engine::Quit() { quitRequested = true; }

}  // namespace varnock
