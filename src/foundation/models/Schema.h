#pragma once

// The keys that records of every product share.
namespace varnock::Orlo::Core::Schema::BaseSchema {

inline constexpr char Id[] = "id";
inline constexpr char CreatedTimeStamp[] = "cts";
inline constexpr char LastModifiedTimeStamp[] = "lts";

}  // namespace varnock::Orlo::Core::Schema::BaseSchema

namespace varnock::Schema {

namespace BaseSchema = Orlo::Core::Schema::BaseSchema;

}  // namespace varnock::Schema

namespace varnock::Orlo::Schema::StoreItemSchema {

inline constexpr char Id[] = "id";
inline constexpr char Name[] = "nm";
inline constexpr char ProductId[] = "pid";
inline constexpr char Description[] = "ds";
inline constexpr char DefaultPrice[] = "dp";
inline constexpr char Quantity[] = "qty";
inline constexpr char Image[] = "img";
inline constexpr char Type[] = "tp";
inline constexpr char IsStoreVisible[] = "isv";
inline constexpr char IsPurchasable[] = "ip";
inline constexpr char Sort[] = "sort";
inline constexpr char ItemType[] = "itemType";

}  // namespace varnock::Orlo::Schema::StoreItemSchema
