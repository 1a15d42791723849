// Main menu "5": save the puzzle to FileName.puz without ever spoiling the old file.
#include "core/app.h"
#include "core/error_recovery.h"
#include "files/disk.h"
#include "files/disk_message.h"
#include "files/file_name_prompt.h"
#include "files/puz_limits.h"
#include "files/puz_writer.h"
#include "files/save_load.h"

namespace gq {

namespace {

// Saves the puzzle in memory in stages, each of which can end the command early: puzzle present,
// name given, contents fit to write, save begun, bytes written, commit. The screen messages and
// the disk steps share the state in app.st, and PuzzleSaved is set only once the commit succeeds.
void NoPuzzleToSave(App& app) {
  auto& con = app.con;
  con.MoveCursor(12, 30);
  app.Colour(15);
  con.WriteLine("NO PUZZLE IN MEMORY!");
  con.MoveCursor(20, 35);
  con.WriteLine("Press any key.");
  con.ReadCharWait();
  app.Colour(7);
}

// The message for a save that failed after the file was begun.
const char* SaveFailureMessage(DiskStatus status) {
  return status == DiskStatus::Full ? kDiskFullMessage : kDiskErrorMessage;
}

}  // namespace

void SaveCommand(App& app) {
  auto& con = app.con;
  auto& st = app.st;
  con.ClearScreen();
  if (st.PuzzlePresent == 0) {
    NoPuzzleToSave(app);
    return;
  }
  // Cleared first, so that a 1 left from earlier cannot end this save at the test after BeginSave.
  st.WriteProtected = 0;
  st.FilePurpose = "to save:";
  FileNamePrompt(app);
  if (st.PromptKey == "/") return;
  con.ClearScreen();
  con.MoveCursor(12, 30);
  if (!PuzzleFileProblem(st).empty()) {
    ShowDiskMessage(app, kCannotSaveMessage);
    return;
  }
  // The whole file is built in memory before the disk is touched.
  const std::string bytes = WritePuzzleFile(st);

  Disk::Save save = DiskOf(app).BeginSave(app.WorkDir, st.FileName + ".puz");
  if (save.Status() == DiskStatus::WriteProtected) RecoverFromError(app, Condition::WriteProtected);
  if (st.WriteProtected == 1) return;
  // Also catches a write-protected status when WriteProtected is not 1 after the recovery.
  if (save.Status() != DiskStatus::Ok) {
    ShowDiskMessage(app, SaveFailureMessage(save.Status()));
    return;
  }
  con.MoveCursor(12, 30);
  con.WriteLine("SAVING " + st.FileName);

  DiskStatus status = save.Write(bytes);
  // Commit runs only after a full write, so status holds the first failure of the two.
  if (status == DiskStatus::Ok) status = save.Commit(/*replace=*/true);
  if (status == DiskStatus::WriteProtected) {
    RecoverFromError(app, Condition::WriteProtected);
    return;
  }
  if (status != DiskStatus::Ok) {
    ShowDiskMessage(app, SaveFailureMessage(status));
    return;
  }
  st.PuzzleSaved = 1;
}

}  // namespace gq
