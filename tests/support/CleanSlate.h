#pragma once

namespace varnock::test {

// Puts back everything that lives for the whole process as a new process has it, so that each of
// the many tests run by one program starts as if it were alone.
void ResetProcessState();

}  // namespace varnock::test
