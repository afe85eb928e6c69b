/*
 * Turns text into a checked XML document and back, the step that the header's templates share.
 */
#include "foundation/xml/XmlDocuments.h"

#include <fmt/core.h>

#include <sstream>

namespace varnock::Xml {

pugi::xml_document Parse(const std::string& text, const char* rootName) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw XmlError(result.description());
  const std::string_view found = document.document_element().name();
  if (found != rootName) throw XmlError(fmt::format("<{}> where <{}> belongs", found, rootName));
  // Nodes are only handles into the document, so the caller must keep it alive while using them.
  return document;
}

std::string Print(const pugi::xml_document& document) {
  std::ostringstream text;
  // Indents by two spaces.
  document.save(text, "  ");
  return text.str();
}

}  // namespace varnock::Xml
