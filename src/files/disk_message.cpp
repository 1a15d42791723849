// Row 24 messages for disk failures beyond the recovered conditions.
#include "files/disk_message.h"

#include "core/app.h"

namespace gq {

std::string BadFileMessage(int line) { return "*** BAD PUZZLE FILE AT LINE " + std::to_string(line) + "."; }

void ShowDiskMessage(App& app, const std::string& message) {
  app.con.MoveCursor(24, 15);
  app.Colour(15);
  app.con.WriteText(message);
  app.con.WriteText("  PRESS ANY KEY. ***");
  app.con.ReadKeyPolling();
  app.Colour(7);
}

}  // namespace gq
