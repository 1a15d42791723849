// Where printed pages go: one send per printed line or half-heading.
#pragma once

#include <optional>
#include <string_view>

#include "shell/conditions.h"

namespace gq {

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends the bytes; a failed send reports its printer condition and is lost.
  virtual std::optional<Condition> Send(std::string_view bytes) = 0;
  // The last page of a print job has been sent: a device may let go of the
  // printer here, so that whatever reads from it sees where the job ends.
  virtual void EndJob() {}
};

}  // namespace gq
