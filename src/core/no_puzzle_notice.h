// The notice a command shows when there is no puzzle to work on.
#pragma once

namespace gq {

struct App;

void NoPuzzleNotice(App& app);

}  // namespace gq
