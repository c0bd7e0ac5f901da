#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <new>
#include <unistd.h>

#include "sheets/file_replacement.h"
#include "sheets/temporary_files.h"

using namespace bexil;

namespace {

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class TemporaryFiles : public ::testing::Test {
protected:
    void SetUp() override { sheets::setTemporaryRecordFolder(records()); }
    void TearDown() override { sheets::setTemporaryRecordFolder({}); }
    QString records() const { return base.filePath("Data/tmp"); }
    QString target() const { return base.filePath("统计.xls"); }
    QTemporaryDir base;
};

}  // namespace

// While it exists a temporary file has its record; both go when it is dropped, only the
// record when it was renamed into place.
TEST_F(TemporaryFiles, CarryTheirRecordWhileTheyExist)
{
    {
        sheets::FileReplacement dropped(target());
        const QString name = QFileInfo(dropped.temporaryPath()).fileName();
        EXPECT_TRUE(sheets::isTemporaryFileName(name)) << name.toStdString();
        EXPECT_TRUE(name.contains("统计.xls"));
        ASSERT_EQ(entries(records()).size(), 1);
        EXPECT_EQ(QFile::symLinkTarget(records() + '/' + entries(records())[0]), dropped.temporaryPath());
    }
    EXPECT_EQ(entries(base.path()), QStringList({"Data"}));
    EXPECT_EQ(entries(records()), QStringList());

    sheets::FileReplacement kept(target());
    QFile(kept.temporaryPath()).open(QIODevice::WriteOnly);
    kept.commit();
    EXPECT_EQ(entries(base.path()), QStringList({"Data", "统计.xls"}));
    EXPECT_EQ(entries(records()), QStringList());
}

// What a killed run left is removed: the recorded files and their records; a record
// that names some other file removes only itself.
TEST_F(TemporaryFiles, LeftoversGoAndNothingElse)
{
    // Never destroyed, as in a killed run (static storage, so nothing counts as leaked).
    alignas(sheets::TemporaryFile) static unsigned char killed[2][sizeof(sheets::TemporaryFile)];
    new (killed[0]) sheets::TemporaryFile(base.path(), "a.xls");
    new (killed[1]) sheets::TemporaryFile(base.path(), "b.xlsx");
    // The record of a file of ours that was already renamed away.
    ASSERT_EQ(::symlink(QFile::encodeName(base.filePath(".bexil-tmp-gone.xls.1")).constData(),
                        QFile::encodeName(records() + "/1").constData()),
              0);
    // A record that names a file not of ours.
    QFile(target()).open(QIODevice::WriteOnly);
    ASSERT_EQ(::symlink(QFile::encodeName(target()).constData(), QFile::encodeName(records() + "/2").constData()), 0);
    ASSERT_EQ(entries(base.path()).size(), 4);

    EXPECT_EQ(sheets::removeLeftoverTemporaryFiles(), 2);
    EXPECT_EQ(entries(base.path()), QStringList({"Data", "统计.xls"}));
    EXPECT_EQ(entries(records()), QStringList());
}
