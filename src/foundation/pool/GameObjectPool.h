#pragma once

#include <concepts>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"

namespace varnock {

// Names a template for a spawn by name.
struct PoolPrefabDetails {
  std::string prefabName;
  std::string prefabPath;
};

// Keeps instances of templates for reuse, for as long as the scene lasts. Templates are told apart
// by their names. With a component type as `T`, an operation yields that component of each
// instance.
class GameObjectPool : public Component {
 public:
  enum class StartupPoolMode { OnCreate, OnFirstFrame, CallManually };

  struct StartupPool {
    int size = 0;
    Template prefab;
  };

  StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
  std::vector<StartupPool> startupPools;

  // The scene's pool, made when it has none.
  static Ref<GameObjectPool> instance();

  // Only the first call counts, for the start-up pools as for one template.
  static void CreateStartupPools();
  static void CreatePool(const Template& prefab, int initialPoolSize = 0);

  // A template without a pool gives a plain copy, which is not tracked.
  template <class T = GameObject>
  static Ref<T> Spawn(const Template& prefab, Ref<GameObject> parent = {}, Vec2 position = {},
                      float rotation = 0, bool isWorld = false) {
    return As<T>(
        instance()->Place(prefab, parent, {.position = position, .angle = rotation}, isWorld));
  }
  template <class T = GameObject>
  static Ref<T> Spawn(const Template& prefab, Vec2 position, float rotation = 0) {
    return Spawn<T>(prefab, nullptr, position, rotation);
  }
  // From the pooled template of that name, else the packaged one at that path, else nothing.
  template <class T = GameObject>
  static Ref<T> Spawn(const std::string& prefabName, const std::string& prefabPath,
                      Ref<GameObject> parent = {}, Vec2 position = {}, float rotation = 0) {
    return Spawn<T>(instance()->FindTemplate(prefabName, prefabPath), parent, position, rotation);
  }

  // Destroys an object that the pool did not hand out.
  static void Recycle(Ref<GameObject> obj);
  static void RecycleAll(const Template& prefab);
  static void RecycleAll();

  static bool IsSpawned(Ref<GameObject> obj);
  static int CountPooled(const Template& prefab) {
    return static_cast<int>(GetPooled(prefab).size());
  }
  static int CountSpawned(const Template& prefab) {
    return static_cast<int>(GetSpawned(prefab).size());
  }
  static int CountAllPooled();

  template <class T = GameObject>
  static std::vector<Ref<T>> GetPooled(const Template& prefab, std::vector<Ref<T>> list = {},
                                       bool appendList = false) {
    return Listed(instance()->IdleOf(prefab), std::move(list), appendList);
  }
  template <class T = GameObject>
  static std::vector<Ref<T>> GetSpawned(const Template& prefab, std::vector<Ref<T>> list = {},
                                        bool appendList = false) {
    return Listed(instance()->SpawnedOf(prefab), std::move(list), appendList);
  }

 private:
  using Objects = std::vector<Ref<GameObject>>;

  struct Pool {
    Template prefab;
    std::deque<Ref<GameObject>> idle;
  };
  struct Spawned {
    Ref<GameObject> object;
    Pool* pool;
  };
  // By address, which an instance destroyed while it was out may have passed on to a new one.
  using SpawnedMap = std::unordered_multimap<const GameObject*, Spawned>;

  template <class T>
  static Ref<T> As(Ref<GameObject> object) {
    if constexpr (std::same_as<T, GameObject>) {
      return object;
    } else {
      return object ? object->Get<T>() : nullptr;
    }
  }
  template <class T>
  static std::vector<Ref<T>> Listed(const Objects& objects, std::vector<Ref<T>> list,
                                    bool appendList) {
    if (!appendList) list.clear();
    for (const Ref<GameObject>& object : objects) list.push_back(As<T>(object));
    return list;
  }

  void Awake() override;
  void Start() override;

  Pool* FindPool(const std::string& prefabName);
  Template FindTemplate(const std::string& prefabName, const std::string& prefabPath);
  SpawnedMap::iterator FindSpawned(Ref<GameObject> object);
  Objects IdleOf(const Template& prefab);
  Objects SpawnedOf(const Template& prefab) const;
  Ref<GameObject> Place(const Template& prefab, Ref<GameObject> parent, Pose pose, bool isWorld);
  void RecycleWhere(const std::function<bool(const Spawned&)>& matches);
  void PutAway(const Spawned& spawned);

  static inline Ref<GameObjectPool> instance_;

  std::unordered_map<std::string, Pool> pooledObjects_;
  SpawnedMap spawnedObjects_;
  bool startupPoolsCreated_ = false;
};

// Every operation already takes the template or the instance first.
using GameObjectPoolExtensions = GameObjectPool;

}  // namespace varnock
