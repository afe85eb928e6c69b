/*
 * Reads events and parameters out of a product's document and gathers the values that go with a
 * list of parameter codes. The constructor converts both sections into dictionaries once, and
 * GetEventParameterDict looks the codes up there before asking for each value. AllParameters and
 * AllEvents convert their section anew on each call instead, because the dictionaries are sorted
 * by key and lose the document's order.
 */
#include "analytics/config/AnalyticsConfigModel.h"

#include <fmt/core.h>

#include "analytics/EventParameterMapping.h"
#include "analytics/config/Flag.h"
#include "foundation/util/Text.h"

namespace varnock::Orlo::Analytics::AnalyticsEditor {

// The two setters write into the record, so the base gets a fresh, empty object before they run.
AnalyticsParameter::AnalyticsParameter(std::string code, const std::string& name, bool isCustom)
    : NamedRecord(std::move(code), std::make_shared<JsonObject>()) {
  Name(name);
  IsCustom(isCustom);
}

bool AnalyticsParameter::IsCustom() const { return ReadFlag(*this, Schema::IsCustom); }

std::string AnalyticsParameter::ToString() const {
  return fmt::format("[AnalyticsParameter: Name={}, Code={}, IsCustom={}]", TextOf(Name()), Code(),
                     TextOf(IsCustom()));
}

bool AnalyticsEvent::IsRevenue() const { return ReadFlag(*this, Schema::IsRevenue); }

std::string AnalyticsEvent::ToString() const {
  return fmt::format("[AnalyticsEvent: Name={}, Providers={}, Parameters={} SubsMsg:{}]", Name(),
                     Join(Providers(), ","), Join(Parameters(), ","), TextOf(SubscribedMessage()));
}

// The base takes the document before the members are initialized, so Section can already read from
// it here.
AnalyticsConfigModel::AnalyticsConfigModel(JsonObjectPtr doc, ParameterConverter converter,
                                           std::string product, std::string code)
    : BaseModel(std::move(doc)),
      productName(std::move(product)),
      appCode(std::move(code)),
      converter_(std::move(converter)),
      parameters_(AnalyticsParameter::ConvertToDictionary(Section(Schema::Parameters))),
      events_(AnalyticsEvent::ConvertToDictionary(Section(Schema::Events))) {}

std::vector<AnalyticsParameter> AnalyticsConfigModel::AllParameters() const {
  return AnalyticsParameter::ConvertToList(Section(Schema::Parameters));
}

std::vector<AnalyticsEvent> AnalyticsConfigModel::AllEvents() const {
  return AnalyticsEvent::ConvertToList(Section(Schema::Events));
}

JsonObject AnalyticsConfigModel::GetEventParameterDict(
    const std::vector<std::string>& paramList) const {
  JsonObject values;
  // Without a converter the result is empty, even for parameters that are not custom and would not
  // use it.
  if (!HasConverter()) return values;
  for (const std::string& code : paramList) {
    const auto found = parameters_.find(code);
    if (found == parameters_.end()) continue;
    const AnalyticsParameter& parameter = found->second;
    const std::string name = parameter.Name().value_or("");
    if (name.empty()) continue;

    // A custom parameter with code "lv" and name "level" calls the converter with "level", and the
    // value is stored under "level", not "lv".
    JsonValue value = parameter.IsCustom()
                          ? converter_(productName, name)
                          : Kestrune::EventParameterMapping::GetParameterValue(productName, name);
    // A null value means the parameter is left out rather than sent as null.
    if (!value.IsNull()) values.Set(name, std::move(value));
  }
  return values;
}

}  // namespace varnock::Orlo::Analytics::AnalyticsEditor
