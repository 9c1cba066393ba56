// Calls of the client library that a test bends, by defining them in the test program: a
// governor that has no text for a job's status, and a machine whose install path cannot be had.
#pragma once

namespace vyr::test {

// The status read of the governor, counted from 1, whose text comes back null; 0 for none.
// Setting it starts the count again.
void nullStatusTextAt(int read);
// While set, the install path cannot be had.
extern bool installPathMissing;

}  // namespace vyr::test
