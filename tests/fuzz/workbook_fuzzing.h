#pragma once

#include "sheets/workbook_reader.h"

#include <cstddef>
#include <cstdint>

namespace bexil::sheets::fuzzing {

// Writes the input to a file of this process, opens it with `open` and reads the
// active sheet as the import does (columns A to L of every row, at most 5,000 rows).
// A refusal (WorkbookError) is a correct answer; anything else is a finding.
void readInput(const uint8_t* data, size_t size, const char* suffix,
               std::unique_ptr<WorkbookReader> (*open)(const QString&));

// Quiets the libraries' warnings about damaged input.
void silenceLibraryLogs();

}  // namespace bexil::sheets::fuzzing
