/*
 * Turns a JSON document into text that is slightly wrong. Mutate makes one to three changes, and
 * for each of them Changed walks down from the root, at every level either replacing the value or
 * going on into one child. Weight steers that walk towards the parts with more content. A string
 * that itself holds JSON goes back through Mutate as a document of its own. Raw values and damaged
 * bytes come last, because they can be made only once the document is text.
 */
#include "fuzz/Mutate.h"

#include <algorithm>
#include <climits>

#include "foundation/util/Text.h"

namespace varnock::fuzz {
namespace {

using namespace std::string_literals;

// Stands in for what no JsonValue can hold, until the document is text.
constexpr char kRawMark[] = "<raw>";
constexpr int kMostChanges = 3;

// Joins the copies with nothing between them.
std::string Repeated(const std::string& piece, int times) {
  return Join(std::vector(times, piece), "");
}

std::int64_t OddInteger(Dice& dice) {
  // Half of the integers are small, from -2 to 15, and the rest sit mostly at the limits of 32 and
  // 64 bits.
  if (dice.OneIn(2)) return dice.Below(18) - 2;
  return dice.Pick<std::int64_t>({INT_MAX, INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1, INT_MAX / 2,
                                  -1000, 52, 255, 1000, 65536, 1'000'000, 99'999'999, INT_MAX + 1LL,
                                  INT64_MAX, INT64_MIN});
}

JsonValue OddValue(Dice& dice) {
  switch (dice.Below(8)) {
    case 0: return nullptr;
    case 1: return dice.OneIn(2);
    case 2: return OddInteger(dice);
    case 3: return dice.Pick({0.5, -0.0, 1e-40, 3e9, 3e38, -3e38, 1e300});
    case 4: return OddText(dice);
    case 5: return JsonArray(dice.Below(3));
    case 6: return JsonObject();
    default: return kRawMark;
  }
}

// Declared ahead because the functions for objects and arrays call it, and it calls them.
JsonValue Changed(const JsonValue& value, Dice& dice);

// Big values hold more to get wrong, and the envelope around them little.
int Weight(const JsonValue& value) {
  // A text of 12 characters weighs 1 + 12 / 4 = 4, so {"a":1,"b":"hello world!"} weighs 1 + 1 + 4
  // = 6. An array counts by its first item alone, however long it is.
  int weight = 1;
  if (const JsonObjectPtr object = value.AsObject()) {
    for (const auto& entry : *object) weight += Weight(entry.second);
  } else if (const JsonArrayPtr array = value.AsArray(); array && !array->empty()) {
    weight += Weight(array->front());
  } else if (const auto* text = value.If<std::string>()) {
    weight += std::min(static_cast<int>(text->size()) / 4, 10);
  }
  return std::min(weight, 12);
}

JsonValue ChangedObject(JsonObject object, Dice& dice) {
  std::vector<std::string> keys;
  // Each key is listed as often as its value weighs. In {"a":1,"b":"hello world!"} the key "b" is
  // drawn four times in five. The object must not be empty, or there would be no key to draw;
  // Changed sees to that.
  for (const auto& entry : object) keys.insert(keys.end(), Weight(entry.second), entry.first);
  const std::string& key = dice.Pick(keys);
  // Two draws in sixteen drop the key, and one gives it the value of a key drawn anew, which may
  // be the same one and then changes nothing. The rest go deeper.
  switch (dice.Below(16)) {
    case 0:
    case 1: object.Erase(key); break;
    case 2: object.Set(key, object.Get(dice.Pick(keys))); break;
    default: object.Set(key, Changed(object.Get(key), dice));
  }
  return object;
}

JsonValue ChangedArray(JsonArray array, Dice& dice) {
  const int index = dice.Below(array.size());
  const JsonValue item = array[index];
  // With [1,2,3,4] and index 1, the cases give [1], then [1,3,4], then a longer list with up to 60
  // more copies of 2 at its end, then [2,3,4,1]. Index 0 makes the first case empty the list and
  // leaves the rotation without effect.
  switch (dice.Below(10)) {
    case 0: array.resize(index); break;
    case 1: array.erase(array.begin() + index); break;
    case 2: array.insert(array.end(), dice.Pick({1, 1, 2, 10, 60}), item); break;
    case 3: std::rotate(array.begin(), array.begin() + index, array.end()); break;
    default: array[index] = Changed(item, dice);
  }
  return array;
}

JsonValue ChangedText(const std::string& text, Dice& dice) {
  if (!text.starts_with('{') && !text.starts_with('[')) return OddText(dice);
  try {
    // The inner call puts in its own raw values before the result becomes a string again. Left for
    // the outer call, an inner mark would have escaped quotes around it and would not be found.
    return Mutate(JsonValue::Parse(text), dice);
  } catch (const JsonError&) {
    return OddText(dice);
  }
}

// Copies what it changes, since copies of a JsonValue share their content.
JsonValue Changed(const JsonValue& value, Dice& dice) {
  // The heavier the value, the rarer it is replaced whole: one time in 4 at weight 1, one in 48 at
  // weight 12. Otherwise most walks would stop at the root.
  if (dice.OneIn(Weight(value) * 4)) return OddValue(dice);
  if (const auto object = value.AsObject(); object && !object->empty())
    return ChangedObject(*object, dice);
  if (const auto array = value.AsArray(); array && !array->empty())
    return ChangedArray(*array, dice);
  if (const auto* text = value.If<std::string>()) return ChangedText(*text, dice);
  if (const auto* flag = value.If<bool>()) return !*flag;
  // Three-way chance aside, 701 becomes something from 697 to 705, possibly 701 again. The
  // remainder comes first so that adding to a number near the 64-bit limit cannot overflow.
  if (const auto* number = value.If<std::int64_t>()) {
    // A neighbouring code is another command or reply with this one's keys.
    return dice.OneIn(3) ? *number % INT_MAX + dice.Below(9) - 4 : OddInteger(dice);
  }
  // Reached by null, fractions, and empty objects and arrays, which have nothing inside to change.
  return OddValue(dice);
}

void DamageBytes(std::string& text, Dice& dice) {
  // Needs at least one character, which the text of a JSON value has. Position 0 makes the first
  // case leave an empty text.
  const int at = dice.Below(text.size());
  switch (dice.Below(4)) {
    case 0: text.resize(at); break;
    case 1: text.erase(at, 1 + dice.Below(8)); break;
    case 2: text.insert(at, dice.Pick({1, 40, 70000}), dice.Pick({'[', '9', ' ', '\0'})); break;
    default: text[at] = static_cast<char>(dice.Below(256));
  }
}

std::string RawValue(Dice& dice) {
  if (dice.OneIn(2))
    return dice.Pick({"1e999", "18446744073709551615", "-0", "1e-999", "\"\\ud800\""});
  // A depth of 3 gives [[[]]]. The greatest depth is there for readers that call themselves once
  // per level.
  const int depth = dice.Pick({3, 20, 33, 20000});
  return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

std::string Mutate(const JsonValue& document, Dice& dice) {
  JsonValue changed = document;
  for (int left = dice.OneIn(2) ? 1 : 1 + dice.Below(kMostChanges); left > 0; --left) {
    changed = Changed(changed, dice);
  }
  // The mark is looked for with its quotes, so the whole string gives way to a bare value.
  // RawValue is called once, so all marks in one document become the same value.
  std::string text = ReplaceAll(changed.Dump(), "\""s + kRawMark + '"', RawValue(dice));
  if (dice.OneIn(40)) DamageBytes(text, dice);
  return text;
}

// The list is built on the first call and kept. The entry with a zero byte needs its s suffix, as
// a plain literal would end at that byte.
std::string OddText(Dice& dice) {
  static const std::vector<std::string> texts = {"",
                                                 " ",
                                                 "0",
                                                 "-1",
                                                 "1234",
                                                 "2147483647",
                                                 "99999999999999999999",
                                                 "1e38",
                                                 "nan",
                                                 "inf",
                                                 "false",
                                                 "null",
                                                 "[]",
                                                 "{}",
                                                 "[[]]",
                                                 "{0}{}%s%n",
                                                 "../../x",
                                                 "'; DROP TABLE accounts;--",
                                                 "a\nb\n\n\tc\r",
                                                 "a\0b"s,
                                                 "\xff\xc3",
                                                 "Åsa Núñez",
                                                 "日本語",
                                                 "👩‍👩‍👧🇮🇳",
                                                 "\xe2\x80\x8d",
                                                 "S",
                                                 "red",
                                                 "Trail",
                                                 "Varnock",
                                                 "CardWar",
                                                 "ClashCards",
                                                 "Brasslune150",
                                                 "UserIcon_",
                                                 "Asha",
                                                 Repeated("W", 300),
                                                 Repeated("é ", 700)};
  return dice.Pick(texts);
}

}  // namespace varnock::fuzz
