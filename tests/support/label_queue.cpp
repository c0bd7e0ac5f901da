/*
 * Sets up what label printing tests start from: a copy of the label queue with a chosen default
 * paper, and an ini file holding the template's own field widths.
 */
#include "support/label_queue.h"

#include "core/ini_file.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "printers/papers.h"
#include "support/test_printer.h"

namespace bexil::test {

QString addLabelQueueOf100x50(TestPrinter& tp)
{
    const QString queue = tp.addQueue(tp.labelQueue());
    if (queue.isEmpty())
        return {};
    QString media;
    // Paper sizes count in tenths of a millimetre, so 100 x 50 mm is 1000 x 500.
    for (const printers::Paper& p : printers::printerPapers(queue))
        if (p.width == 1000 && p.length == 500)
            media = p.media;
    if (media.isEmpty() || !tp.run("lpadmin", {"-p", queue, "-o", "media-default=" + media}))
        return {};
    return queue;
}

void writeDesignedFieldWidths(const QString& iniPath)
{
    const report::Report design = labels::designedTemplate(2);
    // The control names count from 1 and the field list from 0, hence n - 1.
    for (int n = 1; n <= 11; ++n)
        core::WriteIni(iniPath, "格式", labels::fieldNames()[n - 1], design.control(labels::controlName(n))->width);
}

}  // namespace bexil::test
