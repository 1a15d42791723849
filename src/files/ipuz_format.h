// The names the open puzzle format (ipuz) gives a word search, and the fields of our own
// that carry what the format has no field for.
#pragma once

#include <string_view>

namespace gq::ipuz {

inline constexpr std::string_view kVersion2 = "http://ipuz.org/v2";
inline constexpr std::string_view kVersion1 = "http://ipuz.org/v1";
inline constexpr std::string_view kWordSearchKind = "http://ipuz.org/wordsearch#1";
// A kind without its version number names the first version too.
inline constexpr std::string_view kWordSearchKindUnversioned = "http://ipuz.org/wordsearch";

// Extension fields are named by reverse domain: ours carry the puzzle's name, language,
// hidden message, secret words, shape, lower-case pages, clues and decoys, so that a puzzle we write
// reads back as the same puzzle. Readers that do not know them pass them over.
inline constexpr std::string_view kNameField = "org.gridquill:name";
inline constexpr std::string_view kLanguageField = "org.gridquill:language";
inline constexpr std::string_view kMessageField = "org.gridquill:message";
inline constexpr std::string_view kSecretField = "org.gridquill:secret";
inline constexpr std::string_view kShapeField = "org.gridquill:shape";
inline constexpr std::string_view kLowerCaseField = "org.gridquill:lowercase";
// The word-search kind has no clues: ours go into an object of listed words and their clues.
inline constexpr std::string_view kCluesField = "org.gridquill:clues";
// The decoys written into the fill, as they read in the grid: a list of texts.
inline constexpr std::string_view kDecoysField = "org.gridquill:decoys";

// Cells are [x, y]: x the column and y the row, both counted from 1 at the top left.
inline constexpr int kFirstCoordinate = 1;

}  // namespace gq::ipuz
