// The paged viewer for the read-only page files supplied with the program.
#pragma once

#include <string>

namespace gq {

struct App;

void ShowTextPages(App& app, const std::string& file_name);

}  // namespace gq
