#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json/JsonValue.h"
#include "foundation/util/Lists.h"
#include "foundation/util/Text.h"

namespace varnock::Orlo::Core {

// Items made from the elements of a JSON array, one for each.
template <class T>
class BaseCollection {
 public:
  using ItemCtor = std::function<T(JsonObjectPtr)>;

  BaseCollection(JsonArrayPtr collection, ItemCtor itemCtor) : itemCtor_(std::move(itemCtor)) {
    UpdateRaw(std::move(collection));
  }

  // Each element must be an object or null. Without an array the items stay as they were.
  void UpdateRaw(JsonArrayPtr collection) {
    if (collection) {
      items_ = Util::Select(*collection, [this](const JsonValue& element) {
        if (!element.IsNull() && !element.AsObject()) {
          throw JsonError(element.Dump() + " is not an object");
        }
        return itemCtor_(element.AsObject());
      });
    }
    collection_ = std::move(collection);
  }
  const JsonArrayPtr& GetRaw() const { return collection_; }

  const T& operator[](int index) const { return items_.at(index); }
  int Count() const { return static_cast<int>(items_.size()); }
  int IndexOf(const T& item) const {
    return Util::IndexOf(items_, [&](const T& other) { return other == item; });
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Adding a record is the only change that reaches the JSON array.
  void Add(const JsonObjectPtr& record) {
    if (collection_) collection_->emplace_back(record);
    items_.push_back(itemCtor_(record));
  }
  void Add(T item) { items_.push_back(std::move(item)); }
  void Remove(const T& item) {
    if (const int index = IndexOf(item); index >= 0) items_.erase(items_.begin() + index);
  }

  std::string ToString() const {
    const auto texts = Util::Select(items_, [](const T& item) { return TextOf(item); });
    return fmt::format("[Collection Count:{}\n{}]", Count(),
                       items_.empty() ? "<empty>" : Join(texts, "\n\t"));
  }

 protected:
  std::vector<T> items_;

 private:
  JsonArrayPtr collection_;
  ItemCtor itemCtor_;
};

// Sorted when it is made and when Sort is called; adding does not sort.
template <class T>
class BaseCollectionSorted : public BaseCollection<T> {
 public:
  BaseCollectionSorted(JsonArrayPtr collection, typename BaseCollection<T>::ItemCtor itemCtor,
                       Comparison<T> sortFunction)
      : BaseCollection<T>(std::move(collection), std::move(itemCtor)),
        sortFunction_(std::move(sortFunction)) {
    Sort();
  }

  void Sort() {
    if (sortFunction_) Util::Sort(this->items_, sortFunction_);
  }

 private:
  Comparison<T> sortFunction_;
};

}  // namespace varnock::Orlo::Core
