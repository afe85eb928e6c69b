// Reading and writing JSON text, apart from the rest of JsonValue for the sake of build times.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/json/JsonValue.h"

namespace varnock {
namespace {

using Tree = nlohmann::ordered_json;

// Far beyond any real document, and far short of what would exhaust the stack.
constexpr int kMaxDepth = 128;

// The limit itself is allowed: depth 128 passes and 129 throws.
void CheckDepth(int depth) {
  if (depth > kMaxDepth) throw JsonError("the document is nested too deeply");
}

// Recurses without counting, because Parse has already bounded the depth of the tree.
JsonValue FromTree(const Tree& tree) {
  if (tree.is_object()) {
    JsonObject object;
    for (const auto& entry : tree.items()) object.Set(entry.key(), FromTree(entry.value()));
    return object;
  }
  if (tree.is_array()) {
    JsonArray array;
    for (const Tree& element : tree) array.push_back(FromTree(element));
    return array;
  }
  if (tree.is_string()) return tree.get<std::string>();
  if (tree.is_boolean()) return tree.get<bool>();
  if (tree.is_null()) return {};
  // The parser keeps non-negative integers unsigned. 9223372036854775807 still fits std::int64_t,
  // but 9223372036854775808 does not and becomes a double, which may lose low digits.
  const bool beyondLong =
      tree.is_number_unsigned() &&
      std::cmp_greater(tree.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max());
  if (tree.is_number_float() || beyondLong) return tree.get<double>();
  return tree.get<std::int64_t>();
}

Tree ToTree(const JsonValue& value, int depth) {
  // Objects are held by shared pointers, so one edited to contain itself would recurse forever;
  // this ends it with a JsonError.
  CheckDepth(depth);
  if (const auto object = value.AsObject()) {
    Tree tree = Tree::object();
    for (const auto& [key, member] : *object) tree[key] = ToTree(member, depth + 1);
    return tree;
  }
  if (const auto array = value.AsArray()) {
    Tree tree = Tree::array();
    for (const JsonValue& element : *array) tree.push_back(ToTree(element, depth + 1));
    return tree;
  }
  if (const auto* text = value.If<std::string>()) return *text;
  if (const auto* flag = value.If<bool>()) return *flag;
  if (const auto* number = value.If<std::int64_t>()) return *number;
  if (const auto* number = value.If<double>()) return *number;
  // Widening through the text form keeps 0.1f from being written as 0.10000000149.
  if (const auto* number = value.If<float>(); number && std::isfinite(*number)) {
    return value.ToDouble();
  }
  // Null arrives here, and so does a float infinity or NaN, for which JSON has no number.
  return nullptr;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
  try {
    // Returning true keeps every element. The JsonError from CheckDepth is not a Tree::exception,
    // so it passes the catch below unchanged.
    return FromTree(Tree::parse(text, [](int depth, Tree::parse_event_t, Tree&) {
      CheckDepth(depth);
      return true;
    }));
  } catch (const Tree::exception& error) {
    throw JsonError(error.what());
  }
}

std::string JsonValue::Dump() const {
  constexpr int kCompact = -1;
  // Non-ASCII characters are written as they are, and invalid UTF-8 is replaced where the
  // library's default would throw.
  return ToTree(*this, 0).dump(kCompact, ' ', false, Tree::error_handler_t::replace);
}

}  // namespace varnock
