#pragma once

#include <string>

#include "foundation/models/BaseModel.h"

namespace varnock {

// The keys that the entries of all four catalogues share.
struct CatalogItemSchema {
  static constexpr char Sort[] = "sort";
  static constexpr char Id[] = "id";
  static constexpr char IsVisible[] = "isv";
};

struct AvatarItemSchema : CatalogItemSchema {
  static constexpr char Name[] = "nm";
  static constexpr char Image[] = "img";
};

struct ChatItemSchema : CatalogItemSchema {
  static constexpr char Description[] = "ds";
};

struct PictureItemSchema : CatalogItemSchema {
  static constexpr char Name[] = "nm";
  static constexpr char Atlas[] = "atlas";
  static constexpr char Image[] = "img";
  static constexpr char IsAnimated[] = "isAnimated";
  static constexpr char NamePrefix[] = "namePrefix";
  static constexpr char FramesPerSecond[] = "framesPerSecond";
  static constexpr char Loop[] = "loop";
  static constexpr char StopTime[] = "stopTime";
};

using EmojiItemSchema = PictureItemSchema;
using GiftItemSchema = PictureItemSchema;

// An absent key reads as 0, false or "". A value of the wrong type fails when it is read.
class CatalogItem : public Orlo::Core::BaseModel {
 public:
  using BaseModel::BaseModel;

  int SortOrder() const { return GetInt(CatalogItemSchema::Sort); }
  std::string Id() const { return Text(CatalogItemSchema::Id); }
  bool IsVisible() const { return GetBool(CatalogItemSchema::IsVisible); }

 protected:
  std::string Text(std::string_view key) const { return GetString(key).value_or(""); }
};

class AvatarItem : public CatalogItem {
 public:
  using CatalogItem::CatalogItem;

  std::string Name() const { return Text(AvatarItemSchema::Name); }
  // "UserIcon_" and the avatar's index.
  std::string Image() const { return Text(AvatarItemSchema::Image); }
};

class ChatItem : public CatalogItem {
 public:
  using CatalogItem::CatalogItem;

  std::string Description() const { return Text(ChatItemSchema::Description); }
};

// A still or animated picture that one player sends to the table.
class PictureItem : public CatalogItem {
 public:
  using CatalogItem::CatalogItem;

  std::string Name() const { return Text(PictureItemSchema::Name); }
  std::string AtlasName() const { return Text(PictureItemSchema::Atlas); }
  std::string ImageName() const { return Text(PictureItemSchema::Image); }
  bool IsAnimated() const { return GetBool(PictureItemSchema::IsAnimated); }
  std::string NamePrefix() const { return Text(PictureItemSchema::NamePrefix); }
  int FramesPerSecond() const { return GetInt(PictureItemSchema::FramesPerSecond); }
  bool Loop() const { return GetBool(PictureItemSchema::Loop); }
  // Seconds after which a looping animation is removed; 0 means one pass of its frames.
  float StopTime() const { return GetFloat(PictureItemSchema::StopTime); }
};

using EmojiItem = PictureItem;
using GiftItem = PictureItem;

}  // namespace varnock
