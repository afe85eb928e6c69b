#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/models/BaseModel.h"

namespace varnock::Orlo::Core {

// A document that lists records in the array under its root key: the part of a catalogue that does
// not depend on the type of its items.
class IBaseConfig : public BaseModel {
 public:
  using BaseModel::BaseModel;
  IBaseConfig(const IBaseConfig&) = delete;
  IBaseConfig& operator=(const IBaseConfig&) = delete;
  virtual ~IBaseConfig() = default;

  virtual std::string ResourceName() const = 0;
  virtual std::string RootKey() const = 0;
  virtual std::vector<BaseModel> ConfigItems() = 0;

  // Reads the file of that name in the cache folder, else the packaged resource.
  virtual JsonObjectPtr DeserializeFunc(std::string_view name) const;
  virtual bool SerializeFunc(const std::filesystem::path& file, const JsonObjectPtr& doc) const;

  void Reload() { Load(); }
  // Catalogues are not written back unless one chooses to be.
  virtual void Save() {}
  using BaseModel::Save;

 protected:
  void Load();
  virtual void PreLoad() {}
  virtual void LoadItems() = 0;
  virtual void PostLoad() {}

  // Null when the document has no such array.
  JsonArrayPtr ItemRecords() const { return (*this)[RootKey()].AsArray(); }
};

// Every catalogue built so far. It keeps them alive, so references to them stay good.
namespace BaseConfigManager {

const std::vector<std::shared_ptr<IBaseConfig>>& Configurations();
void AddConfiguration(std::shared_ptr<IBaseConfig> config);
// The first one of that name; null when there is none.
IBaseConfig* GetConfiguration(std::string_view resourceName);

// Has every catalogue built anew on its next use, as in a new process. For tests, which run many
// games in one.
void ForgetAll();
// Each kind of catalogue tells once how it is forgotten.
void OnForgetAll(void (*forget)());

}  // namespace BaseConfigManager

// The base of a catalogue `T` of items `U`, read once, on first use. For the main thread.
//
//   class GiftManager : public BaseConfig<GiftManager, GiftItem> {
//    public:
//     std::string ResourceName() const override { return "Gift"; }
//     std::string RootKey() const override { return "giftitems"; }
//   };
template <class T, class U>
class BaseConfig : public IBaseConfig {
 public:
  using IBaseConfig::IBaseConfig;

  // A cache file that does not parse is an error to the first caller; the catalogue is then empty.
  static T& Instance() {
    if (!instance_) {
      [[maybe_unused]] static const bool forgettable =
          (BaseConfigManager::OnForgetAll([] { instance_.reset(); }), true);
      instance_ = std::make_shared<T>();
      instance_->Reload();
      BaseConfigManager::AddConfiguration(instance_);
    }
    return *instance_;
  }

  // In document order; empty when there is no document or it has no array under the root key.
  const std::vector<U>& Items() {
    if (!loaded_) LoadItems();
    return items_;
  }

  std::vector<BaseModel> ConfigItems() override {
    const std::vector<U>& items = Items();
    return {items.begin(), items.end()};
  }

  virtual U ItemConverter(JsonObjectPtr record) const { return U(std::move(record)); }

  // Forgets the document, and has the next Instance() build a new catalogue.
  void Clear() {
    UpdateDoc(nullptr);
    items_.clear();
    loaded_ = false;
    // One whose load failed is not registered yet, and must outlive this call.
    if (instance_) BaseConfigManager::AddConfiguration(std::move(instance_));
  }

  void Refresh() {
    Clear();
    Load();
  }

  void Add(const JsonObjectPtr& record) {
    const JsonArrayPtr records = ItemRecords();
    if (!records || !record) return;
    if (!loaded_) LoadItems();
    records->emplace_back(record);
    items_.push_back(ItemConverter(record));
  }

  void Remove(const U& item) {
    const JsonArrayPtr records = ItemRecords();
    const JsonObjectPtr record = item.GetRaw();
    if (!records || !record) return;
    // By identity, since positions differ once the array holds anything but objects.
    std::erase_if(*records, [&](const JsonValue& entry) { return entry.AsObject() == record; });
    std::erase_if(items_, [&](const U& entry) { return entry.GetRaw() == record; });
  }

 protected:
  void LoadItems() override {
    auto items = GetModelListFromArray(
        RootKey(), [this](JsonObjectPtr record) { return ItemConverter(std::move(record)); });
    loaded_ = items.has_value();
    items_ = std::move(items).value_or(std::vector<U>());
  }

 private:
  static inline std::shared_ptr<T> instance_;
  std::vector<U> items_;
  bool loaded_ = false;
};

}  // namespace varnock::Orlo::Core
