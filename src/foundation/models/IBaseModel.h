#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnock::Orlo::Core {

// A typed view of one record, whose values it reads and writes by key.
template <class Model, class TRecord>
concept IBaseModel = requires(Model& model, TRecord record, std::string_view key) {
  model.UpdateDoc(record);
  model.Set(key, model[key]);
  { model.GetRaw() } -> std::convertible_to<TRecord>;
  { model.HasKey(key) } -> std::same_as<bool>;
  { model.GetInt(key) } -> std::same_as<int>;
  { model.GetLong(key) } -> std::same_as<std::int64_t>;
  { model.GetFloat(key) } -> std::same_as<float>;
  { model.GetDouble(key) } -> std::same_as<double>;
  { model.GetBool(key) } -> std::same_as<bool>;
  { model.GetString(key) } -> std::same_as<std::optional<std::string>>;
  { model.GetAsString(key) } -> std::same_as<std::string>;
  { model.GetStringList(key) } -> std::same_as<std::vector<std::string>>;
};

// One that also makes models of the records in an array.
template <class Model, class TRecord>
concept IBaseModelExt = IBaseModel<Model, TRecord> &&
    requires(const Model& model, std::string_view key, Model (*convert)(TRecord)) {
  { *model.GetModelListFromArray(key, convert) } -> std::convertible_to<std::vector<Model>>;
};

}  // namespace varnock::Orlo::Core
