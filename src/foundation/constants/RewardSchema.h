/*
 * Puts readable names on terse record keys, so that code says RewardItem::Quantity for "qt". The
 * texts must match the records, while the identifiers are free to change.
 */
#pragma once

// The keys of the reward records.
namespace varnock::Kestrune::Core::Schema {

namespace RewardItem {
inline constexpr char RewardType[] = "tp";
inline constexpr char GameElementId[] = "ge";
inline constexpr char Quantity[] = "qt";
inline constexpr char IsConsumable[] = "ic";
// Not interchangeable with RoundEndBreakDownSchema::Description, whose text is "ds".
inline constexpr char RewardDescription[] = "ti";
inline constexpr char CustomData[] = "cd";
inline constexpr char ReplacedItem[] = "ri";
inline constexpr char AppliedTo[] = "at";
}  // namespace RewardItem

namespace RoundEndBreakDownSchema {
inline constexpr char Key[] = "key";
inline constexpr char Rewards[] = "rwd";
inline constexpr char Description[] = "ds";
inline constexpr char XP[] = "xp";
}  // namespace RoundEndBreakDownSchema

}  // namespace varnock::Kestrune::Core::Schema
