// Calls the printer services for one queue and prints what they returned, so that a
// test can run them as a user without rights on the queue.
#include <QCoreApplication>
#include <cstdio>

#include "printers/current_printer.h"
#include "printers/printer_services.h"

using namespace bexil::printers;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const bool selected = selectPrinter(QString::fromUtf8(argv[1]));
    SetLandscape();
    SetCopies(9);
    const bool defaultCopies = SetDefaultCopies(9);
    SelectPaper("Letter", 1, 2159, 2794);
    std::printf("selected=%d defaultCopies=%d status=%d jobs=%d\n", int(selected), int(defaultCopies),
                int(GetPrinterStatus()), int(GetPrinterJobCount()));
    return 0;
}
