/*
 * Models the document that describes analytics events and their parameters. A NamedRecord pairs
 * one JSON object with the key it stood under, and its static converters turn a whole section into
 * a list or a dictionary of such records. AnalyticsConfigModel fills its two dictionaries at
 * construction and keeps them beside the document. The accessors of the records look their fields
 * up by the short keys in each Schema.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/Parameters.h"
#include "foundation/models/BaseModel.h"

namespace varnock::Orlo::Analytics::AnalyticsEditor {

// A record that stands in its document under a name.
template <class Model>
class NamedRecord : public Core::BaseModel {
 public:
  using Dictionary = std::map<std::string, Model, std::less<>>;

  NamedRecord() = default;
  // The key is not part of the record's own JSON, so it has to be handed in and kept separately.
  NamedRecord(std::string key, JsonObjectPtr record)
      : BaseModel(std::move(record)), key_(std::move(key)) {}

  static std::vector<Model> ConvertToList(const JsonObjectPtr& doc) {
    return ConvertToObjects<std::vector<Model>>(
        doc, [](auto& list, const Model& model) { list.push_back(model); });
  }

  // The result is sorted by key, and emplace keeps the first model should a key come twice. The
  // transparent comparison of Dictionary allows lookups by string view without building a string.
  static Dictionary ConvertToDictionary(const JsonObjectPtr& doc) {
    return ConvertToObjects<Dictionary>(
        doc, [](auto& map, const Model& model) { map.emplace(model.key_, model); });
  }

 protected:
  // Entries that are not objects are left out.
  template <class Collection>
  static Collection ConvertToObjects(const JsonObjectPtr& doc, const auto& addMethod) {
    // A null document gives an empty collection, so a section that is absent needs no check by the
    // caller.
    Collection models;
    if (!doc) return models;
    for (const auto& [key, value] : *doc) {
      // Each Model needs a constructor taking key and record, which is why the derived classes
      // inherit those of NamedRecord.
      if (JsonObjectPtr record = value.AsObject()) addMethod(models, Model(key, std::move(record)));
    }
    return models;
  }

  // Derived classes publish this under their own term: Code for a parameter, Name for an event.
  std::string key_;
};

// The key in the section is the parameter's code, while its name is a field of the record and may
// be missing.
class AnalyticsParameter : public NamedRecord<AnalyticsParameter> {
 public:
  struct Schema {
    static constexpr char Name[] = "name";
    static constexpr char IsCustom[] = "ic";
  };

  using NamedRecord::NamedRecord;
  AnalyticsParameter(std::string code, const std::string& name, bool isCustom);

  const std::string& Code() const { return key_; }
  std::optional<std::string> Name() const { return GetString(Schema::Name); }
  void Name(const std::string& name) { Set(Schema::Name, name); }
  // A custom parameter takes its value from the product's converter, not the platform's.
  bool IsCustom() const;
  void IsCustom(bool isCustom) { Set(Schema::IsCustom, isCustom); }

  std::string ToString() const;
};

// Here the key is the event's name itself, so Name returns a plain string and not an optional one.
class AnalyticsEvent : public NamedRecord<AnalyticsEvent> {
 public:
  struct Schema {
    static constexpr char Providers[] = "providers";
    static constexpr char Parameters[] = "params";
    static constexpr char UserParameters[] = "userpar";
    static constexpr char SubscribedMessage[] = "msg";
    static constexpr char IsRevenue[] = "ir";
    static constexpr char Token[] = "tk";
  };

  using NamedRecord::NamedRecord;

  const std::string& Name() const { return key_; }
  std::vector<std::string> Providers() const { return GetStringList(Schema::Providers); }
  std::vector<std::string> Parameters() const { return GetStringList(Schema::Parameters); }
  std::vector<std::string> UserParameters() const { return GetStringList(Schema::UserParameters); }
  std::optional<std::string> SubscribedMessage() const {
    return GetString(Schema::SubscribedMessage);
  }
  // A missing token reads as an empty string, whereas SubscribedMessage keeps a missing message
  // apart from an empty one.
  std::string Token() const { return GetString(Schema::Token).value_or(""); }
  bool IsRevenue() const;

  std::string ToString() const;
};

// One product's "Events" document: who receives each event, and which values go with it.
class AnalyticsConfigModel : public Core::BaseModel {
 public:
  struct Schema {
    static constexpr char Providers[] = "providers";
    static constexpr char Parameters[] = "parameters";
    static constexpr char Events[] = "events";
  };

  // The converter may be left out for a model that is only read; GetEventParameterDict then
  // returns nothing.
  explicit AnalyticsConfigModel(JsonObjectPtr doc, ParameterConverter converter = {},
                                std::string product = "", std::string code = "");

  std::vector<std::string> Providers() const { return GetStringList(Schema::Providers); }
  const AnalyticsParameter::Dictionary& Parameters() const { return parameters_; }
  const AnalyticsEvent::Dictionary& Events() const { return events_; }
  // In document order.
  std::vector<AnalyticsParameter> AllParameters() const;
  std::vector<AnalyticsEvent> AllEvents() const;

  bool HasConverter() const { return converter_ != nullptr; }
  // The current values of the parameters with these codes, by parameter name.
  JsonObject GetEventParameterDict(const std::vector<std::string>& paramList) const;

  std::string productName;
  std::string appCode;

 private:
  // Gives null for a section that is not an object, which the converters turn into an empty
  // collection.
  JsonObjectPtr Section(const char* key) const { return (*this)[key].AsObject(); }

  ParameterConverter converter_;
  // Both dictionaries are built once, in the constructor; entries added to the document later do
  // not show up in them.
  AnalyticsParameter::Dictionary parameters_;
  AnalyticsEvent::Dictionary events_;
};

}  // namespace varnock::Orlo::Analytics::AnalyticsEditor
