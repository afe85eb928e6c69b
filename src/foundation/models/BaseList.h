#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/models/BaseModel.h"
#include "foundation/util/Lists.h"

namespace varnock::Orlo::Core {

// The models of the objects in a JSON array. Adding and removing models changes the array too,
// unless `toRecord` is empty.
template <class T>
class BaseList {
 public:
  using ToModel = std::function<T(JsonObjectPtr)>;
  using ToRecord = std::function<JsonObjectPtr(const T&)>;

  BaseList(JsonArrayPtr records, ToModel toModel)
      : BaseList(std::move(records), std::move(toModel),
                 [](const T& model) { return model.GetRaw(); }) {}
  BaseList(JsonArrayPtr records, ToModel toModel, ToRecord toRecord)
      : records_(records ? std::move(records) : std::make_shared<JsonArray>()),
        toModel_(std::move(toModel)),
        toRecord_(std::move(toRecord)) {
    ReLoadModels();
  }

  static std::vector<T> GetListFromArray(const JsonArray& array, const ToModel& toModel) {
    return GetModelListFromArray(array, toModel);
  }
  void ReLoadModels() { models_ = GetListFromArray(*records_, toModel_); }

  // Writing a model here leaves the array as it is.
  T& operator[](int index) { return models_.at(index); }
  const T& operator[](int index) const { return models_.at(index); }
  int Count() const { return static_cast<int>(models_.size()); }
  static constexpr bool IsReadOnly() { return false; }
  int IndexOf(const T& model) const {
    return Util::IndexOf(models_, [&](const T& other) { return other == model; });
  }
  bool Contains(const T& model) const { return IndexOf(model) >= 0; }
  auto begin() const { return models_.begin(); }
  auto end() const { return models_.end(); }

  template <class Converter>
  auto ConvertAll(const Converter& convert) const {
    return Util::Select(models_, convert);
  }

  void CopyTo(std::span<T> array, int index) const {
    if (!array.data()) throw std::invalid_argument("array");
    if (index < 0) throw std::out_of_range("index");
    if (index + models_.size() > array.size()) {
      throw std::invalid_argument("Index is greater than or equal to array length");
    }
    std::copy(begin(), end(), array.begin() + index);
  }

  const JsonArrayPtr& GetRaw() const { return records_; }
  // The objects of the array, without its other elements.
  std::vector<JsonObjectPtr> GetRawEnumerator() const {
    return GetModelListFromArray(*records_, [](JsonObjectPtr record) { return record; });
  }

  void Add(T model) { Insert(Count(), std::move(model)); }

  void Insert(int index, T model) {
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    if (toRecord_) records_->emplace(RecordOf(index), toRecord_(model));
    models_.insert(models_.begin() + index, std::move(model));
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    if (const auto record = RecordOf(index); toRecord_ && record != records_->end()) {
      records_->erase(record);
    }
    models_.erase(models_.begin() + index);
  }

  // Tells whether the model was there.
  bool Remove(const T& model) {
    const int index = IndexOf(model);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  void Clear() {
    models_.clear();
    records_->clear();
  }

 private:
  // Elements that are not objects have no model, so they do not count.
  JsonArray::iterator RecordOf(int index) {
    auto record = records_->begin();
    for (; record != records_->end(); ++record) {
      if (record->AsObject() && index-- == 0) break;
    }
    return record;
  }

  JsonArrayPtr records_;
  ToModel toModel_;
  ToRecord toRecord_;
  std::vector<T> models_;
};

}  // namespace varnock::Orlo::Core
