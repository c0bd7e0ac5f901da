/*
 * Starts a helper that rewrites one key without end, kills it and reads the file, twelve times
 * over. The file is kept between rounds, so each writer starts from what the previous kill left.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "core/ini_file.h"

using namespace bexil::core;

// A process killed while it writes the file leaves either the old or the new content.
TEST(IniFile, AKilledWriterLeavesOldOrNewContent)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("bexil.ini");
    // Both strings must equal the ones the helper writes, or intact content would count as
    // damaged.
    const QString a(3000, QChar(0x4E00)), b(4000, 'b');
    const QString section = QString::fromUtf8("格式");
    WriteIni(file, "其他", "x", "1");
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(INI_WRITE_LOOP), {file});
        ASSERT_TRUE(writer.waitForStarted());
        // The wait grows from 40 ms to 40 + 17 * 11 = 227 ms, so the kills land at different
        // points of the writing.
        QThread::msleep(40 + 17 * round);
        writer.kill();
        writer.waitForFinished();
        const QString v = ReadIni(file, section, "k");
        // Empty is allowed because a writer may be killed before its first write is finished.
        EXPECT_TRUE(v.isEmpty() || v == a || v == b) << "round " << round << " length " << v.size();
        EXPECT_EQ(ReadIni(file, "其他", "x"), "1");
    }
}
