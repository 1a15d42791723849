// The one handler for printer and disk conditions: a message on row 24, a key, go on.
#pragma once

#include <string>

#include "core/conditions.h"

namespace gq {

struct App;

// Shows the condition's message, waits for a key (without flushing) and records
// FileMissing or WriteProtected; the failed operation counts as done without
// effect. Returns the key that dismissed the message.
std::string RecoverFromError(App& app, Condition condition);

// The text of a condition's message, as row 24 shows it.
const char* ConditionMessage(Condition condition);

}  // namespace gq
