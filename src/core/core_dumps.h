#pragma once

namespace bexil::core {

// Keeps the process out of core dumps (no core file, no ptrace by the same user), as a
// process that holds the database key in memory must. Called first thing in main().
void disableCoreDumps();

}  // namespace bexil::core
