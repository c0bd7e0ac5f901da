#pragma once

#include <gtest/gtest.h>

#include "labels/label_templates.h"
#include "labels/print_run.h"
#include "support/fake_label_printer.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"

namespace bexil::test {

// A print run over a fresh deployment: its messages recorded, its label printer the fake.
class LabelRunFixture : public ::testing::Test {
protected:
    TempDeployment dep;
    RecordingPrompts rec;
    FakeLabelPrinter printer;
    labels::LabelTemplates templates;
    labels::LabelRun run{dep.db(), dep.db(), dep.paths().iniPath(), templates, printer, rec};
};

}  // namespace bexil::test
