#include <QApplication>
#include <gtest/gtest.h>

#include "support/recording_prompts.h"
#include "ui/prompts.h"

int main(int argc, char** argv)
{
    // Test discovery runs without the test environment: default to offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Any notice or question no test expects is recorded, never shown.
    bexil::test::RecordingPrompts fallback;
    bexil::ui::setPrompts(&fallback);
    return RUN_ALL_TESTS();
}
