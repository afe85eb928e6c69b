#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Resources.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace varnock {

// A type that names its root element, writes itself into it and is read back from it.
template <class T>
concept XmlSerializable = requires(const T& object, pugi::xml_node element) {
  { T::kXmlRoot } -> std::convertible_to<const char*>;
  object.WriteXml(element);
  { T::ReadXml(element) } -> std::same_as<T>;
};

struct XmlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace Xml {

// Throws XmlError for text that is not XML, or whose root element has another name.
pugi::xml_document Parse(const std::string& text, const char* rootName);
std::string Print(const pugi::xml_document& document);

template <XmlSerializable T>
std::optional<T> Read(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return T::ReadXml(Parse(*text, T::kXmlRoot).document_element());
}

// The name is appended to the folder as it stands.
template <XmlSerializable T>
std::optional<T> ReadFileOrResource(std::filesystem::path folder, std::string_view name) {
  const std::optional<std::string> text = platform::ReadFile(folder += name);
  return Read<T>(text ? text : Resources::LoadText(name));
}

}  // namespace Xml

// A missing file or resource reads as none. Every other failure throws.
namespace Util {

template <XmlSerializable T>
void SerializeToXML(const T& obj, const std::filesystem::path& filePath) {
  pugi::xml_document document;
  obj.WriteXml(document.append_child(T::kXmlRoot));
  platform::WriteFileAtomically(filePath, Xml::Print(document));
}

template <XmlSerializable T>
std::optional<T> DeSerializeFromFile(const std::filesystem::path& filePath) {
  return Xml::Read<T>(platform::ReadFile(filePath));
}

template <XmlSerializable T>
std::optional<T> DeSerializeFromResource(std::string_view resourceName) {
  return Xml::Read<T>(Resources::LoadText(resourceName));
}

template <XmlSerializable T>
std::optional<T> DeSerializeGameResourceObject(std::string_view resourceName) {
  return Xml::ReadFileOrResource<T>(platform::Get().folders.data, resourceName);
}

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::DeSerializeFromFile, varnock::Util::DeSerializeFromResource,
    varnock::Util::SerializeToXML;

template <XmlSerializable T>
std::optional<T> DeSerializeGameResourceObject(std::string_view resourceName) {
  return Xml::ReadFileOrResource<T>(platform::Get().folders.cache, resourceName);
}

}  // namespace Orlo::Util
}  // namespace varnock
