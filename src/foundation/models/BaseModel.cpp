#include "foundation/models/BaseModel.h"

#include <fmt/core.h>

#include "foundation/models/IBaseModel.h"
#include "foundation/models/Schema.h"
#include "foundation/storage/LocalStorage.h"

namespace varnock::Orlo::Core {

static_assert(IBaseModelExt<BaseModel, JsonObjectPtr>);

int BaseModel::GetInt(std::string_view key) const { return NumberAt(key).ToInt(); }
std::uint32_t BaseModel::GetUInt(std::string_view key) const { return NumberAt(key).ToUInt(); }
std::int64_t BaseModel::GetLong(std::string_view key) const { return NumberAt(key).ToLong(); }
float BaseModel::GetFloat(std::string_view key) const { return NumberAt(key).ToFloat(); }
double BaseModel::GetDouble(std::string_view key) const { return NumberAt(key).ToDouble(); }

bool BaseModel::GetBool(std::string_view key) const {
  if (!HasKey(key)) return false;
  if (const auto flag = Get<bool>(key)) return *flag;
  throw JsonError(fmt::format("\"{}\" is not a boolean", key));
}

std::string BaseModel::GetAsString(std::string_view key) const {
  const JsonValue* value = Find(key);
  if (!value) return "";
  if (value->IsNull()) throw JsonError(fmt::format("\"{}\" is null", key));
  return value->ToString();
}

std::vector<std::string> BaseModel::GetStringList(std::string_view key) const {
  std::vector<std::string> texts;
  if (const JsonArrayPtr array = (*this)[key].AsArray()) {
    for (const JsonValue& element : *array) {
      if (const auto* text = element.If<std::string>()) texts.push_back(*text);
    }
  }
  return texts;
}

void BaseModel::Set(std::string_view key, JsonValue value) {
  if (record_) record_->Set(key, std::move(value));
}

JsonValue BaseModel::operator[](std::string_view key) const {
  return record_ ? record_->Get(key) : JsonValue();
}

std::optional<std::string> BaseModel::Id() const { return GetString(Schema::BaseSchema::Id); }

void BaseModel::Save(std::string_view key) const {
  LocalStorage::Instance().SetString(key, JsonValue(record_).Dump());
}

const JsonValue* BaseModel::Find(std::string_view key) const {
  return record_ ? record_->Find(key) : nullptr;
}

JsonValue BaseModel::NumberAt(std::string_view key) const {
  const JsonValue* value = Find(key);
  return value ? *value : JsonValue(0);
}

}  // namespace varnock::Orlo::Core
