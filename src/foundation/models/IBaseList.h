#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/util/Lists.h"

namespace varnock::Orlo::Core {

// A list of models that has its subclass repeat each addition and removal on the raw records.
template <class TModel>
class IBaseList {
 public:
  virtual ~IBaseList() = default;

  // Writing a model here leaves the records as they are.
  TModel& operator[](int index) { return models_.at(index); }
  const TModel& operator[](int index) const { return models_.at(index); }
  int Count() const { return static_cast<int>(models_.size()); }
  static constexpr bool IsReadOnly() { return false; }
  int IndexOf(const TModel& model) const {
    return Util::IndexOf(models_, [&](const TModel& other) { return other == model; });
  }
  bool Contains(const TModel& model) const { return IndexOf(model) >= 0; }
  auto begin() const { return models_.begin(); }
  auto end() const { return models_.end(); }

  template <class Converter>
  auto ConvertAll(const Converter& convert) const {
    return Util::Select(models_, convert);
  }

  void CopyTo(std::span<TModel> array, int index) const {
    if (!array.data()) throw std::invalid_argument("array");
    if (index < 0) throw std::out_of_range("index");
    if (index + models_.size() > array.size()) {
      throw std::invalid_argument("Index is greater than or equal to array length");
    }
    std::copy(begin(), end(), array.begin() + index);
  }

  void Add(TModel model) { Insert(Count(), std::move(model)); }

  void Insert(int index, TModel model) {
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    InsertRecord(index, model);
    models_.insert(models_.begin() + index, std::move(model));
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    RemoveRecordAt(index);
    models_.erase(models_.begin() + index);
  }

  // Tells whether the model was there.
  bool Remove(const TModel& model) {
    const int index = IndexOf(model);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  void Clear() {
    models_.clear();
    ClearRecords();
  }

 protected:
  virtual void InsertRecord(int index, const TModel& model) = 0;
  virtual void RemoveRecordAt(int index) = 0;
  virtual void ClearRecords() = 0;

  std::vector<TModel> models_;
};

}  // namespace varnock::Orlo::Core
