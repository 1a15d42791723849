// Where printed pages go: one send per printed line or half-heading.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/conditions.h"

namespace gq {

struct PuzzleState;

// What became of one send.
struct SendResult {
  std::size_t taken = 0;             // bytes the printer accepted, from the start of the send
  std::optional<Condition> failure;  // why it took no more; none when it took them all
  bool operator==(const SendResult&) const = default;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends the bytes. A failed send reports its printer condition and how much
  // it took, so the rest can be sent again once the printer is put right.
  virtual SendResult Send(std::string_view bytes) = 0;
  // A print job of this puzzle begins (with its solution page or without). A
  // device that draws its own pages, rather than printing the stream, takes
  // what it draws from here.
  virtual void BeginJob(const PuzzleState& /*puzzle*/, bool /*with_solution*/) {}
  // The last page of a print job has been sent: a device may let go of the
  // printer here, so that whatever reads from it sees where the job ends. A
  // device that makes the job's pages only now reports its failure here.
  virtual std::optional<Condition> EndJob() { return std::nullopt; }
};

}  // namespace gq
