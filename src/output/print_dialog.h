// The print command: its questions and the pages of one print job.
#pragma once

#include <string>

namespace gq {

struct App;

void PrintDialog(App& app);

}  // namespace gq
