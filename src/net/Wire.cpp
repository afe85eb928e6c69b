/*
 * Turns the program's own values into one line of JSON and back. Encoding visits a value
 * recursively and appends to a single string. Decoding checks the length, then lets the parser's
 * events build nested values on a stack, and the result appears when the outermost object closes.
 * A refusal inside `Reader` is a false return, which stops the parser, and `Decode` turns it into
 * BadData.
 */
#include "net/Wire.h"

#include <nlohmann/json.hpp>

namespace varnock::net {
namespace {

using Json = nlohmann::json;

// Walks our own values, since building a JSON document first would double the cost of a reply.
struct Writer {
  std::string out;

  void operator()(std::monostate) { out += "null"; }
  void operator()(bool flag) { out += flag ? "true" : "false"; }
  void operator()(std::int64_t number) { out += std::to_string(number); }
  // A whole number keeps its fraction, 2.0 as "2.0", so it is read back as a double. JSON has no
  // infinity or NaN, and the library writes null for them.
  void operator()(double number) { out += Json(number).dump(); }

  void operator()(const std::string& text) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain)) {
      out.append(1, '"').append(text).append(1, '"');
    } else {
      // Without `replace`, the library throws on bytes that are not UTF-8.
      out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  }

  void operator()(const Array& array) {
    out += '[';
    for (const Value& item : array) {
      // Finds the first item by its address, so `item` must stay a reference: a copy would put a
      // comma before it.
      if (&item != array.data()) out += ',';
      std::visit(*this, item.Data());
    }
    out += ']';
  }

  void operator()(const Object& object) {
    out += '{';
    for (const Entry& entry : object.Entries()) {
      if (&entry != object.Entries().data()) out += ',';
      (*this)(entry.key);
      out += ':';
      std::visit(*this, entry.value.Data());
    }
    out += '}';
  }
};

// Builds values as the parser meets them, so too deep a line is refused before it costs anything.
class Reader final : public Json::json_sax_t {
 public:
  std::optional<Object> result;

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(std::int64_t number) override { return Add(number); }
  bool number_unsigned(std::uint64_t number) override {
    // Integers without a minus sign arrive here. 9223372036854775807 still fits; one more becomes
    // a double and may lose its last digits.
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(Json::binary_t&) override { return false; }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
    return false;
  }

  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }

  // Leaves an empty value for the next `Add` to fill, be it a scalar or a nested value that has
  // just closed.
  bool key(std::string& name) override {
    levels_.back().entries.push_back({std::move(name), {}});
    return true;
  }

  bool end_object() override {
    Object object(std::move(levels_.back().entries));
    levels_.pop_back();
    if (!levels_.empty()) return Add(std::move(object));
    result = std::move(object);
    return true;
  }

  bool end_array() override {
    Array items = std::move(levels_.back().items);
    levels_.pop_back();
    // An outermost array finds no level left, so `Add` refuses it: `[1]` is not a line.
    return Add(std::move(items));
  }

 private:
  struct Level {
    bool isObject = false;
    std::vector<Entry> entries;
    Array items;
  };

  // With 32 levels allowed, the 33rd bracket stops the parser.
  bool Open(bool isObject) {
    levels_.push_back({isObject, {}, {}});
    return levels_.size() <= kMaxDepth;
  }

  bool Add(Value value) {
    if (levels_.empty()) return false;
    Level& level = levels_.back();
    if (level.isObject) {
      level.entries.back().value = std::move(value);
    } else {
      level.items.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Level> levels_;
};

}  // namespace

std::string Encode(const Object& object) {
  Writer writer;
  writer(object);
  return std::move(writer.out);
}

std::string Encode(const Value& value) {
  Writer writer;
  std::visit(writer, value.Data());
  return std::move(writer.out);
}

Object Decode(std::string_view line) {
  if (line.size() > kMaxLineBytes) throw BadData("line too long");
  // The parser takes a zero byte for the end of its input, and would not see what follows it.
  const bool hasZeroByte = line.find('\0') != std::string_view::npos;
  Reader reader;
  // Both checks count: in `{} x` the object closes and sets `result` before the parser fails on
  // the x.
  if (hasZeroByte || !Json::sax_parse(line, &reader) || !reader.result) {
    throw BadData("malformed line");
  }
  return std::move(*reader.result);
}

}  // namespace varnock::net
