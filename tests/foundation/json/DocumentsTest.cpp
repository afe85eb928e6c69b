/*
 * Reads and writes JSON and XML documents through two families of helpers, Util and Orlo::Util,
 * and checks where each looks and what it does with bad content. Tests put files into the
 * platform's data and cache folders and then call the helpers by resource name or by path. In the
 * lookups tested here, Util finds its file in the data folder and Orlo::Util in the cache folder,
 * with the built-in resource as the fallback. Missing input mostly gives an empty result, while
 * content of the wrong kind throws.
 */
#include "foundation/json/Documents.h"

#include <gtest/gtest.h>

#include "foundation/xml/XmlDocuments.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace varnock {
namespace {

class Documents : public test::EngineTest {
 protected:
  const std::filesystem::path data = platform::Get().folders.data;
  const std::filesystem::path cache = platform::Get().folders.cache;
  // The ë is there to show that text outside ASCII survives each way of writing.
  const JsonObjectPtr doc = Util::DeSerializeJSON(R"({"name":"Zoë K","n":1})");
};

TEST_F(Documents, ACacheFileReplacesTheResourceOnlyWhenItHoldsAnObject) {
  const auto read = [] { return Orlo::Util::DeSerializeJsonDocFromCacheOrResource("Avatar"); };
  EXPECT_TRUE(read()->Contains("avataritems"));
  // An empty file and a JSON null count as no document, so the resource is used.
  for (const char* nothing : {"", "null"}) {
    test::WriteFile(cache / "Avatar", nothing);
    EXPECT_TRUE(read()->Contains("avataritems")) << nothing;
  }
  // An array, a number or cut-off text is an error instead: the fallback must not hide a damaged
  // file.
  for (const char* wrong : {"[]", "7", "{\"cut"}) {
    test::WriteFile(cache / "Avatar", wrong);
    EXPECT_THROW(read(), JsonError) << wrong;
  }
  test::WriteFile(cache / "Avatar", doc->Dump());
  EXPECT_EQ(*read(), *doc);
}

TEST_F(Documents, EachFamilyLooksInItsOwnFolder) {
  test::WriteFile(data / "Mine", doc->Dump());
  EXPECT_TRUE(Util::DeSerializeJsonDocFromCacheOrResource("Mine"));
  // The file lies in the data folder, where this family does not look, and no resource has that
  // name.
  EXPECT_FALSE(Orlo::Util::DeSerializeJsonDocFromCacheOrResource("Mine"));

  // The answer depends on what exists: the data path until a file of that name is in the cache,
  // then the cache path.
  EXPECT_EQ(Orlo::Util::GetFilePath("/Other"), data / "Other");
  ASSERT_TRUE(Orlo::Util::SerializeJsonDocToEncodedFile(cache / "Other", doc));
  EXPECT_EQ(Orlo::Util::GetFilePath("/Other"), cache / "Other");
  EXPECT_EQ(*Orlo::Util::DeSerializeEncodedJsonDocFromCacheOrResource("Other"), *doc);
}

TEST_F(Documents, AResourceThatIsMissingOrDoesNotParseIsNone) {
  EXPECT_FALSE(Util::DeSerializeJsonDocFromResource("NoSuchThing"));
  // The resource is plain text, so running it through the decoder spoils it and it no longer
  // parses.
  EXPECT_FALSE(Orlo::Util::DeSerializeJsonDocFromResource("Avatar", Util::ROT47Str));
  EXPECT_FALSE(Util::NickNamesJson()->At("Names").AsArray()->empty());
}

TEST_F(Documents, UtilScramblesItsFilesAndOrloDoesNot) {
  const auto file = data / "doc";
  ASSERT_TRUE(Util::SerializeJsonDocToFile(file, doc));
  // The space and the ë come through unchanged, so the result is still valid UTF-8.
  EXPECT_EQ(test::ReadFile(file), "LQ?2>6QiQ+@ë zQ[Q?Qi`N");
  EXPECT_EQ(*Util::DeSerializeJsonDocFromFile(file), *doc);

  ASSERT_TRUE(Orlo::Util::SerializeJsonDocToFile(file, doc));
  EXPECT_EQ(test::ReadFile(file), R"({"name":"Zoë K","n":1})");
  EXPECT_EQ(*Orlo::Util::DeSerializeJsonDocFromFile(file), *doc);
}

TEST_F(Documents, AWriteThatCannotBeMadeAnswersFalseAndLeavesNoFile) {
  const auto file = data / "doc";
  // Three ways to fail: no document, an encoder that returns nothing, and a path whose parent
  // folder does not exist.
  EXPECT_FALSE(Util::SerializeJsonDocToFile(file, nullptr));
  EXPECT_FALSE(Util::SerializeJsonDocToFile(file, doc, [](const std::string&) { return ""; }));
  EXPECT_FALSE(Util::SerializeJsonDocToFile(file / "in_a_missing_folder", doc));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Documents, AnArrayConvertsOnlyWhenAllOfItIsOfOneKind) {
  const auto convert = [](const char* text) {
    return Orlo::Util::ConvertToListFromJsonArray<std::string>(JsonValue::Parse(text).AsArray());
  };
  // A null element is kept as an empty optional, so positions in the list match those in the
  // array.
  EXPECT_EQ(convert(R"(["a",null])"), (std::vector<std::optional<std::string>>{"a", std::nullopt}));
  // A null array gives no list at all, which differs from an empty one.
  EXPECT_FALSE(convert("null"));
  EXPECT_THROW(convert(R"(["a",1])"), JsonError);
}

// The least a type needs for the XML helpers: the name of its root element, a writer and a reader.
struct Level {
  static constexpr char kXmlRoot[] = "Level";

  void WriteXml(pugi::xml_node element) const { element.text().set(name.c_str()); }
  static Level ReadXml(pugi::xml_node element) { return {element.text().get()}; }

  std::string name;
};

TEST_F(Documents, XmlRoundTripsAndRefusesAnotherType) {
  EXPECT_FALSE(Util::DeSerializeGameResourceObject<Level>("/level"));
  Util::SerializeToXML(Level{"<Tom & Zoë>"}, data / "level");
  EXPECT_EQ(Util::DeSerializeGameResourceObject<Level>("/level").value().name, "<Tom & Zoë>");
  // The file was written to the data folder, so the other family does not find it.
  EXPECT_FALSE(Orlo::Util::DeSerializeGameResourceObject<Level>("/level"));

  // Another root element, an element left open and an empty file are all errors, unlike a missing
  // file.
  for (const char* wrong : {"<Player/>", "<Level>", ""}) {
    test::WriteFile(data / "level", wrong);
    EXPECT_THROW(Util::DeSerializeFromFile<Level>(data / "level"), XmlError) << wrong;
  }
  // This resource exists but holds JSON, so it fails as XML.
  EXPECT_THROW(Util::DeSerializeFromResource<Level>("Avatar"), XmlError);
}

}  // namespace
}  // namespace varnock
