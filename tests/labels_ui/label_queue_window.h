#pragma once

#include <QComboBox>
#include <gtest/gtest.h>

#include "labels_ui/label_commands.h"
#include "main/control_names.h"
#include "main/main_window_fixture.h"
#include "printers/current_printer.h"
#include "support/label_queue.h"
#include "support/test_printer.h"

namespace names = bexil::mainwin::names;

namespace bexil::test {

// The administrator's main window with the label commands, printing to a label queue of
// its own on 100 x 50 mm paper, the layout's field widths as shipped.
class LabelQueueWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
        queue = addLabelQueueOf100x50(tp);
        ASSERT_FALSE(queue.isEmpty());
        ASSERT_TRUE(printers::selectPrinter(queue));
        writeDesignedFieldWidths(dep.paths().iniPath());
        openWindowFor("888888");
        labels::attachLabelCommands(*window);
    }
    void selectFormat(int index)
    {
        auto* combo = find<QComboBox>(names::kFormatList);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    TestPrinter& tp = TestPrinter::instance();
    QString queue;
};

}  // namespace bexil::test
