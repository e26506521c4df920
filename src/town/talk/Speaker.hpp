/*
 * Keeps the speakers' names as compile-time views in one place, so that the scripts of several
 * source files name a speaker by constant.
 */
#pragma once

#include <string_view>

/// The names on the message window's plate.
namespace Deepcall::Speaker {

inline constexpr std::string_view Nobody;
// Inline, like its neighbours, so that the files including this header share one definition and
// link without clashes.
inline constexpr std::string_view Stranger = "？？？";
inline constexpr std::string_view Merchant = "マクビス";
inline constexpr std::string_view Carpenter = "ダダッポ";
inline constexpr std::string_view Bartender = "マスター";
inline constexpr std::string_view Mage = "カミュラ";
inline constexpr std::string_view Buyer = "ピーター";
inline constexpr std::string_view Alchemist = "キリ";
inline constexpr std::string_view Blacksmith = "ペロ";
inline constexpr std::string_view Priest = "メメクサ";
inline constexpr std::string_view Oldfighter = "ジジボブ";
inline constexpr std::string_view BagSeller = "バギー";
inline constexpr std::string_view Sage = "ベルシツ";
inline constexpr std::string_view Dragon = "アースドラゴン";

} // namespace Deepcall::Speaker
