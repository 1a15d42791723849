// The messages for disk failures that the user cannot put right at the prompt.
#pragma once

#include <string>

namespace gq {

struct App;

inline constexpr const char* kDiskFullMessage = "*** THE DISK IS FULL. PUZZLE NOT SAVED.";
inline constexpr const char* kDiskErrorMessage = "*** DISK ERROR. PUZZLE NOT SAVED.";
inline constexpr const char* kCannotSaveMessage = "*** THIS PUZZLE CANNOT BE SAVED.";
inline constexpr const char* kUnreadableFileMessage = "*** THE FILE COULD NOT BE READ.";
inline constexpr const char* kUnreadableDirectoryMessage = "*** THE DIRECTORY COULD NOT BE READ.";
// "*** BAD PUZZLE FILE AT LINE n."
std::string BadFileMessage(int line);

// Row 24 from column 15, as the recovered conditions show theirs: the message,
// "  PRESS ANY KEY. ***", a key (typed-ahead keys count). Nothing is recorded.
void ShowDiskMessage(App& app, const std::string& message);

}  // namespace gq
