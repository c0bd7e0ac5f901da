// The .xls reader (OLE2 container, BIFF records, cells) over arbitrary bytes.
#include "sheets/xls_reader.h"
#include "workbook_fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    bexil::sheets::fuzzing::silenceLibraryLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bexil::sheets::fuzzing::readInput(data, size, ".xls",
                                      [](const QString& path) { return bexil::sheets::openXlsWorkbook(path); });
    return 0;
}
