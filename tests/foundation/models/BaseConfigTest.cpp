/*
 * Loads a catalogue of records from a cache file and checks when it is read, how edits reach its
 * document and how instances are registered. Hats is the smallest possible configuration, and
 * Provide replaces the file behind it. Ids asks for the current instance, so calling it can itself
 * cause a load. A change to the file shows only after Refresh or Reload.
 */
#include "foundation/models/BaseConfig.h"

#include <gmock/gmock.h>

#include "foundation/util/Lists.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace varnock::Orlo::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Hats : public BaseConfig<Hats, BaseModel> {
 public:
  // The resource name is also the name of the cache file and the key under which the manager finds
  // the catalogue.
  std::string ResourceName() const override { return "Hats"; }
  std::string RootKey() const override { return "hats"; }
};

class Catalogue : public test::EngineTest {
 protected:
  static void Provide(std::string_view text) {
    test::WriteFile(platform::Get().folders.cache / "Hats", text);
  }
  static auto Ids() { return Util::Select(Hats::Instance().Items(), &BaseModel::Id); }
};

TEST_F(Catalogue, IsReadOnceUntilItIsRefreshed) {
  Provide(R"({"hats":[{"id":"a"},7,{"id":"b"}]})");
  Hats& first = Hats::Instance();
  // The file now differs from what was loaded, so seeing a and b proves that the loaded items are
  // reused.
  Provide(R"({"hats":[{"id":"c"}]})");
  EXPECT_THAT(Ids(), ElementsAre("a", "b"));
  EXPECT_EQ(BaseConfigManager::Configurations().size(), 1U);

  first.Refresh();
  EXPECT_EQ(first.ConfigItems().size(), 1U);
  // After Refresh the next Instance call makes a new object. The old one stays valid and
  // registered, so there are two, and a lookup by name gives the older.
  EXPECT_NE(&Hats::Instance(), &first);
  EXPECT_EQ(BaseConfigManager::Configurations().size(), 2U);
  EXPECT_EQ(BaseConfigManager::GetConfiguration("Hats"), &first);
  EXPECT_EQ(BaseConfigManager::GetConfiguration("hats"), nullptr);
}

TEST_F(Catalogue, AddsAndRemovesTheRightRecord) {
  Provide(R"({"hats":[7,{"id":"a"},{"id":"b"}]})");
  Hats& hats = Hats::Instance();
  hats.Add(JsonValue::Parse(R"({"id":"c"})").AsObject());
  // The 7 is not a record, so item 0 is element 1 of the array. Removing by item position alone
  // would take out the 7.
  hats.Remove(hats.Items().front());
  EXPECT_THAT(Ids(), ElementsAre("b", "c"));
  EXPECT_EQ(hats.GetRaw()->Dump(), R"({"hats":[7,{"id":"b"},{"id":"c"}]})");
}

TEST_F(Catalogue, HasNoItemsWithoutADocumentOrItsRootKey) {
  EXPECT_THAT(Ids(), IsEmpty());
  Provide(R"({"caps":[{"id":"a"}]})");
  // The document loads this time but has no "hats" key, which gives an empty list and not an
  // error.
  Hats::Instance().Reload();
  EXPECT_THAT(Ids(), IsEmpty());
}

TEST_F(Catalogue, ABrokenCacheFileIsAnErrorOnceAndLeavesItEmpty) {
  Provide("{broken");
  EXPECT_THROW(Hats::Instance(), JsonError);
  // The second call does not throw again but gives an empty catalogue, and the manager lists
  // nothing.
  EXPECT_THAT(Ids(), IsEmpty());
  EXPECT_THAT(BaseConfigManager::Configurations(), IsEmpty());

  Provide(R"({"hats":[{"id":"a"}]})");
  Hats::Instance().Refresh();
  EXPECT_THAT(Ids(), ElementsAre("a"));
}

}  // namespace
}  // namespace varnock::Orlo::Core
