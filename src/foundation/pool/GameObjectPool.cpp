/*
 * Hands out instances of templates and takes them back hidden, so that later spawns can reuse
 * them. A spawn takes the instance that has been idle longest, or makes a new one, and records it
 * by address together with its pool. Recycling removes that record and returns the instance to the
 * queue of the pool it names. The static operations all work on the one component that instance()
 * gives.
 */
#include "foundation/pool/GameObjectPool.h"

#include <algorithm>

#include "engine/Singleton.h"
#include "engine/Templates.h"

namespace varnock {
namespace {

// Drops destroyed instances from the front until it meets a living one. The loop's step also pops
// the entry just read, so the instance returned has left the queue. Null when none is alive.
Ref<GameObject> TakeLiving(std::deque<Ref<GameObject>>& idle) {
  Ref<GameObject> object;
  for (; !object && !idle.empty(); idle.pop_front()) object = idle.front();
  return object;
}

}  // namespace

Ref<GameObjectPool> GameObjectPool::instance() { return FindOrCreate(instance_, "GameObjectPool"); }

void GameObjectPool::Awake() {
  // Set first, so that instance() in CreateStartupPools finds this component.
  instance_ = this;
  if (startupPoolMode == StartupPoolMode::OnCreate) CreateStartupPools();
}

void GameObjectPool::Start() {
  if (startupPoolMode == StartupPoolMode::OnFirstFrame) CreateStartupPools();
}

void GameObjectPool::CreateStartupPools() {
  // The flag goes up before any pool is made, so a repeated call returns at once, even one made
  // during creation.
  if (std::exchange(instance()->startupPoolsCreated_, true)) return;
  for (const StartupPool& pool : instance()->startupPools) CreatePool(pool.prefab, pool.size);
}

void GameObjectPool::CreatePool(const Template& prefab, int initialPoolSize) {
  if (!prefab || instance()->FindPool(prefab.name)) return;
  // References to the values of an unordered_map survive rehashing, so the pool pointers in
  // spawned records stay valid as more pools are added.
  Pool& pool = instance()->pooledObjects_[prefab.name];
  pool.prefab = prefab;
  for (int made = 0; made < initialPoolSize; ++made) {
    pool.idle.push_back(InstantiateHidden(prefab, instance()));
    // Instances of a template named Crate become Crate1, Crate2 and so on.
    pool.idle.back()->name = prefab.name + std::to_string(made + 1);
  }
}

Ref<GameObject> GameObjectPool::Place(const Template& prefab, Ref<GameObject> parent, Pose pose,
                                      bool isWorld) {
  if (!prefab) return nullptr;
  Pool* pool = FindPool(prefab.name);
  const Ref<GameObject> reused = pool ? TakeLiving(pool->idle) : nullptr;
  const Ref<GameObject> object = reused ? reused : Instantiate(prefab, parent);
  // A world pose is turned into one relative to the parent: a wanted angle of 90 under a parent at
  // 30 becomes 60. Otherwise the pose is taken as already local.
  const Pose space = isWorld && parent ? parent->WorldPose() : Pose{};
  object->SetParent(parent);
  object->position = space.Unapply(pose.position);
  object->angle = pose.angle - space.angle;
  // Recorded before a reused instance is shown, so that a hook run by showing it already finds it
  // as spawned.
  if (pool) spawnedObjects_.emplace(object.Get(), Spawned{object, pool});
  if (reused) object->SetActive(true);
  return object;
}

void GameObjectPool::Recycle(Ref<GameObject> obj) {
  GameObjectPool& self = *instance();
  const auto found = self.FindSpawned(obj);
  if (found == self.spawnedObjects_.end()) return Destroy(obj);
  // The record leaves the map before PutAway hides the object, so hooks run by hiding no longer
  // see it as spawned.
  self.PutAway(self.spawnedObjects_.extract(found).mapped());
}

void GameObjectPool::RecycleAll(const Template& prefab) {
  instance()->RecycleWhere(
      [&](const Spawned& spawned) { return spawned.pool->prefab.name == prefab.name; });
}

void GameObjectPool::RecycleAll() {
  instance()->RecycleWhere([](const Spawned&) { return true; });
}

// Gathers first, because hiding an instance runs its hooks, and they may use the pool.
void GameObjectPool::RecycleWhere(const std::function<bool(const Spawned&)>& matches) {
  std::vector<Spawned> gathered;
  std::erase_if(spawnedObjects_, [&](const auto& entry) {
    if (!matches(entry.second)) return false;
    gathered.push_back(entry.second);
    return true;
  });
  for (const Spawned& spawned : gathered) PutAway(spawned);
}

void GameObjectPool::PutAway(const Spawned& spawned) {
  // A destroyed instance is queued too, and TakeLiving drops it later; it has no parent or active
  // state left to change.
  spawned.pool->idle.push_back(spawned.object);
  if (!spawned.object) return;
  spawned.object->SetParent(this);
  spawned.object->SetActive(false);
}

bool GameObjectPool::IsSpawned(Ref<GameObject> obj) {
  return instance()->FindSpawned(obj) != instance()->spawnedObjects_.end();
}

int GameObjectPool::CountAllPooled() {
  size_t count = 0;
  // Counts queue entries, so destroyed instances that TakeLiving has not yet dropped are included.
  for (const auto& [name, pool] : instance()->pooledObjects_) count += pool.idle.size();
  return static_cast<int>(count);
}

GameObjectPool::Pool* GameObjectPool::FindPool(const std::string& prefabName) {
  const auto found = pooledObjects_.find(prefabName);
  return found == pooledObjects_.end() ? nullptr : &found->second;
}

Template GameObjectPool::FindTemplate(const std::string& prefabName,
                                      const std::string& prefabPath) {
  const Pool* pool = FindPool(prefabName);
  return pool ? pool->prefab : Resources::LoadTemplate(prefabPath);
}

// A destroyed object has no address left to look up, and stands for any destroyed instance.
GameObjectPool::SpawnedMap::iterator GameObjectPool::FindSpawned(Ref<GameObject> object) {
  // For a living object only the records at its address are searched, and comparing the Refs tells
  // it from a destroyed instance that once had that address.
  const auto [first, last] = object ? spawnedObjects_.equal_range(object.Get())
                                    : std::pair(spawnedObjects_.begin(), spawnedObjects_.end());
  const auto found =
      std::find_if(first, last, [&](const auto& entry) { return entry.second.object == object; });
  // The end of an address's range need not be the end of the map, so a miss is turned into the
  // end() that callers compare with.
  return found == last ? spawnedObjects_.end() : found;
}

GameObjectPool::Objects GameObjectPool::IdleOf(const Template& prefab) {
  const Pool* pool = FindPool(prefab.name);
  return pool ? Objects(pool->idle.begin(), pool->idle.end()) : Objects();
}

GameObjectPool::Objects GameObjectPool::SpawnedOf(const Template& prefab) const {
  Objects objects;
  // The map has no order of its own to rely on, so the list does not follow the order of spawning.
  for (const auto& [address, spawned] : spawnedObjects_) {
    if (spawned.pool->prefab.name == prefab.name) objects.push_back(spawned.object);
  }
  return objects;
}

}  // namespace varnock
