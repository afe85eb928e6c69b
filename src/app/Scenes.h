#pragma once

namespace varnock {

class Engine;

void AddScenes(Engine& engine);

}  // namespace varnock
