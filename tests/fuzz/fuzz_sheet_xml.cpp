// The worksheet XML scan on its own (inside a zip most mutations only break the CRC).
#include "sheets/sheet_xml.h"
#include "sheets/workbook_error.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype chars = 0;
    try {
        const int lastRow = bexil::sheets::scanSheetXml(xml, "fuzz.xml", [&](bexil::sheets::SheetXmlCell& c) {
            if (c.row < 1 || c.row > 1048576 || c.column < 1 || c.column > 16384)
                abort();
            chars += c.value.size() + c.inlineText.size() + c.type.size();
        });
        if (lastRow < 0 || lastRow > 1048576)
            abort();
    } catch (const bexil::sheets::WorkbookError&) {
    }
    return chars < 0;
}
