/*
 * Checks the typed getters of a model and the lists and collections that keep their items in step
 * with a JSON array. The small helpers parse text into a model or an array, and ToModel and
 * NumberOf serve as the factories that turn records into items. Models share their record with the
 * document, so most tests change one side and then look at the other. Array elements that are not
 * records are the main edge case.
 */
#include <gmock/gmock.h>

#include "foundation/models/BaseCollection.h"
#include "foundation/models/BaseList.h"
#include "foundation/models/BaseModel.h"

namespace varnock::Orlo::Core {
namespace {

using testing::ElementsAre;

BaseModel ToModel(JsonObjectPtr record) { return BaseModel(std::move(record)); }
BaseModel Model(std::string_view json) { return ToModel(JsonValue::Parse(json).AsObject()); }
JsonArrayPtr Array(std::string_view json) { return JsonValue::Parse(json).AsArray(); }
// Going through a model makes a record without n count as 0, and a null record too, as the
// collection test shows.
int NumberOf(const JsonObjectPtr& record) { return BaseModel(record).GetInt("n"); }

TEST(BaseModel, ReadsNumbersThroughTheirText) {
  const BaseModel model = Model(R"({"sort":3,"padded":" +7 ","whole":4.0,"half":2.5,
      "big":3000000000,"minus":-1,"yes":true,"word":"nan","null":null})");
  EXPECT_EQ(model.GetInt("sort"), 3);
  EXPECT_EQ(model.GetFloat("sort"), 3);
  EXPECT_EQ(model.GetInt("padded"), 7);
  EXPECT_EQ(model.GetInt("whole"), 4);
  EXPECT_EQ(model.GetDouble("half"), 2.5);
  EXPECT_EQ(model.GetUInt("big"), 3'000'000'000U);
  EXPECT_EQ(model.GetLong("absent"), 0);
  // Each fails for its own reason: a fraction, a value above 2147483647, a boolean, a word and an
  // explicit null. Only an absent key gives 0.
  for (const char* key : {"half", "big", "yes", "word", "null"}) {
    EXPECT_THROW(model.GetInt(key), JsonError) << key;
  }
  EXPECT_THROW(model.GetUInt("minus"), JsonError);
  // The word is "nan", which many number parsers accept, so it has to be refused explicitly.
  EXPECT_THROW(model.GetFloat("word"), JsonError);
}

TEST(BaseModel, OtherGettersMindTheKindOfTheValue) {
  const BaseModel model =
      Model(R"({"id":"A","one":1,"yes":true,"null":null,"list":["a",1,"b",null]})");
  EXPECT_EQ(model.Id(), "A");
  // A number is not turned into text here, whereas GetAsString does convert the boolean.
  EXPECT_FALSE(model.GetString("one"));
  EXPECT_EQ(model.GetAsString("yes"), "True");
  EXPECT_EQ(model.GetAsString("absent"), "");
  EXPECT_THROW(model.GetAsString("null"), JsonError);
  EXPECT_TRUE(model.GetBool("yes"));
  EXPECT_FALSE(model.GetBool("absent"));
  EXPECT_THROW(model.GetBool("one"), JsonError);
  // Elements that are not strings are skipped, and a value that is not an array gives an empty
  // list.
  EXPECT_THAT(model.GetStringList("list"), ElementsAre("a", "b"));
  EXPECT_THAT(model.GetStringList("id"), ElementsAre());

  enum class Grade { kA, kB };
  EXPECT_EQ(model.GetEnum<Grade>("id", {{"B", Grade::kB}, {"A", Grade::kA}}), Grade::kA);
  // Names are compared with case, so "a" does not match "A".
  EXPECT_THROW(model.GetEnum<Grade>("id", {{"a", Grade::kA}}), JsonError);
}

TEST(BaseModel, NestedModelsWriteIntoTheirDocumentHoweverItGrows) {
  BaseModel doc = Model(R"({"child":{},"items":[{"n":1},5,{"n":2}]})");
  BaseModel child = doc.GetModel("child", ToModel);
  // Fifty new keys make the document grow and move its storage; the child must still write into
  // the same record.
  for (int i = 0; i < 50; ++i) doc.Set(std::to_string(i), i);
  child.Set("id", "x");
  EXPECT_EQ(doc["child"].Dump(), R"({"id":"x"})");

  EXPECT_THAT(doc.GetModelListFromArray("items", NumberOf).value(), ElementsAre(1, 2));
  EXPECT_FALSE(doc.GetModelListFromArray("child", NumberOf));

  // The value is an array, not an object, so the model has no record and the write goes nowhere.
  BaseModel missing = doc.GetModel("items", ToModel);
  missing.Set("id", "y");
  EXPECT_FALSE(missing.HasKey("id"));
}

TEST(BaseList, KeepsItsArrayInStepEvenPastElementsThatAreNoRecords) {
  const JsonArrayPtr records = Array(R"([0,{"n":1},"x",{"n":2}])");
  BaseList<BaseModel> list(records, ToModel);
  const BaseModel third = Model(R"({"n":3})");
  // The list is 1, 2 while the array also holds 0 and "x". Position 1 in the list is therefore
  // just before {"n":2} in the array, and removing item 0 takes out array element 1.
  list.Insert(1, third);
  list.RemoveAt(0);
  list.Add(Model(R"({"n":4})"));
  EXPECT_EQ(JsonValue(records).Dump(), R"([0,"x",{"n":3},{"n":2},{"n":4}])");

  EXPECT_TRUE(list.Remove(third));
  EXPECT_FALSE(list.Remove(third));
  EXPECT_THAT(Util::Select(list.GetRawEnumerator(), NumberOf), ElementsAre(2, 4));
  // Two items are left, so 2 is one past the end.
  EXPECT_THROW(list.RemoveAt(2), std::out_of_range);

  std::vector<BaseModel> copy(2);
  list.CopyTo(copy, 0);
  EXPECT_EQ(copy[1], list[1]);
  // Two items from index 1 need three places, but the target has two.
  EXPECT_THROW(list.CopyTo(copy, 1), std::invalid_argument);

  list.Clear();
  // Clear empties the whole array, including the elements that were never items.
  EXPECT_TRUE(records->empty());
}

TEST(BaseCollection, SortsOnRequestAndPassesOnlyRecordsToItsArray) {
  const JsonArrayPtr records = Array(R"([{"n":3},null,{"n":2}])");
  // The items become 3, 0 and 2, the null counting as 0, and are sorted once on creation to 0, 2,
  // 3.
  BaseCollectionSorted<int> numbers(records, NumberOf, std::minus<int>());
  numbers.Add(1);
  numbers.Add(Model(R"({"n":9})").GetRaw());
  numbers.Remove(2);
  numbers.Remove(77);
  // Additions go to the end without sorting: 0, 2, 3, 1, 9, then without the 2. Removing 77, which
  // is not there, does nothing.
  EXPECT_EQ(numbers.ToString(), "[Collection Count:4\n0\n\t3\n\t1\n\t9]");
  // Three elements plus the added record make four; the plain 1 and the removal of 2 do not touch
  // the array.
  EXPECT_EQ(records->size(), 4U);
  numbers.Sort();
  EXPECT_EQ(numbers[1], 1);

  // After a failed update and one with null, the four items are still there.
  EXPECT_THROW(numbers.UpdateRaw(Array("[5]")), JsonError);
  numbers.UpdateRaw(nullptr);
  EXPECT_EQ(numbers.Count(), 4);
  EXPECT_EQ(BaseCollection<int>(nullptr, NumberOf).ToString(), "[Collection Count:0\n<empty>]");
}

}  // namespace
}  // namespace varnock::Orlo::Core
