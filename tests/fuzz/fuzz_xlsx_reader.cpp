// The .xlsx reader (zip, relationships, workbook, shared strings, sheet) over arbitrary bytes.
#include "sheets/xlsx_reader.h"
#include "workbook_fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    bexil::sheets::fuzzing::silenceLibraryLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bexil::sheets::fuzzing::readInput(data, size, ".xlsx",
                                      [](const QString& path) { return bexil::sheets::openXlsxWorkbook(path); });
    return 0;
}
