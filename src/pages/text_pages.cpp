// Placeholder until the page viewer lands.
#include "pages/text_pages.h"

#include "shell/app.h"

namespace gq {

void ShowTextPages(App&, const std::string&) {}

}  // namespace gq
