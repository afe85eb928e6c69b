#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "foundation/models/BaseModel.h"
#include "foundation/models/IBaseList.h"
#include "foundation/models/IBaseModel.h"

namespace varnock::Orlo::Core {

// The models of the objects in a JSON array. Adding and removing models changes the array too,
// unless `toRecord` is empty.
template <class T>
class BaseList : public IBaseList<T> {
 public:
  using ToModel = std::function<T(JsonObjectPtr)>;
  using ToRecord = std::function<JsonObjectPtr(const T&)>;

  BaseList(JsonArrayPtr records, ToModel toModel) requires IBaseModel<T, JsonObjectPtr>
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
  void ReLoadModels() { this->models_ = GetListFromArray(*records_, toModel_); }

  const JsonArrayPtr& GetRaw() const { return records_; }
  // The objects of the array, without its other elements.
  std::vector<JsonObjectPtr> GetRawEnumerator() const {
    return GetModelListFromArray(*records_, [](JsonObjectPtr record) { return record; });
  }

 private:
  void InsertRecord(int index, const T& model) override {
    if (toRecord_) records_->emplace(RecordOf(index), toRecord_(model));
  }

  void RemoveRecordAt(int index) override {
    const auto record = RecordOf(index);
    if (toRecord_ && record != records_->end()) records_->erase(record);
  }

  void ClearRecords() override { records_->clear(); }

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
};

}  // namespace varnock::Orlo::Core
