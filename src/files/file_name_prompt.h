// The screen that picks a puzzle file: the listing, then up to 8 letters typed.
#pragma once

namespace gq {

struct App;

// Reads FilePurpose; sets FileName (0-8 letters A-Z) and PromptKey ("/" = cancelled).
void FileNamePrompt(App& app);

}  // namespace gq
