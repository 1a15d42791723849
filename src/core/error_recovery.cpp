// Recovery from the printer and disk conditions the user can put right.
#include "core/error_recovery.h"

#include "core/app.h"

namespace gq {

const char* ConditionMessage(Condition condition) {
  switch (condition) {
    case Condition::PrinterTimeOut:
      return "*** PRINTER TIME OUT";
    case Condition::PrinterOutOfPaper:
      return "*** PRINTER OUT OF PAPER";
    case Condition::PrinterUnavailable:
      return "*** PRINTER UNAVAILABLE";
    case Condition::FileNotFound:
      return "*** NO SUCH FILE ON DISK.";
    case Condition::WriteProtected:
      return "*** YOUR DISKETTE IS WRITE PROTECTED.";
  }
  std::string what = "unknown condition ";
  what += std::to_string(static_cast<int>(condition));
  throw FatalError(what);
}

std::string RecoverFromError(App& app, Condition condition) {
  app.con.MoveCursor(24, 15);
  app.Colour(15);
  app.st.LastError = static_cast<int>(condition);
  app.con.WriteText(ConditionMessage(condition));
  if (condition == Condition::FileNotFound) app.st.FileMissing = 1;
  if (condition == Condition::WriteProtected) app.st.WriteProtected = 1;
  app.con.WriteText("  PRESS ANY KEY. ***");
  std::string key = app.con.ReadKeyPolling();  // typed-ahead keys count: no flush
  app.Colour(7);
  return key;
}

}  // namespace gq
