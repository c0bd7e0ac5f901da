#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "sheets/shared_string_store.h"
#include "sheets/temporary_files.h"

using namespace bexil::sheets;

namespace {

// Texts of many lengths: empty, Chinese, and some longer than the file's read window.
QString textAt(qsizetype i)
{
    if (i % 1000 == 7)
        return QString(40000 + int(i % 5), QChar(0x4E00 + int(i % 50)));
    return QString("%1-%2").arg(i).arg(QString(int(i % 23), QChar(0x957F)));
}

}  // namespace

// Past the memory it may hold the texts go to an unnamed file beside the records (nothing
// to see there); every text comes back whole, in order and out of it.
TEST(SharedStringStore, TextsSpilledToItsFileComeBackWhole)
{
    QTemporaryDir records;
    setTemporaryRecordFolder(records.path());
    SharedStringStore store;
    constexpr qsizetype kTexts = 300'000;
    qint64 bytes = 0;
    for (qsizetype i = 0; i < kTexts; ++i) {
        const QByteArray utf8 = textAt(i).toUtf8();
        bytes += utf8.size();
        store.append(utf8);
    }
    ASSERT_GT(bytes, 2 * SharedStringStore::kMemoryBytes);
    EXPECT_EQ(QDir(records.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    ASSERT_EQ(store.size(), kTexts);
    for (qsizetype i = 0; i < kTexts; ++i)
        ASSERT_EQ(store.at(i), textAt(i)) << i;
    for (qsizetype i = kTexts - 1, step = 7919; i >= 0; i -= step)
        ASSERT_EQ(store.at(i), textAt(i)) << i;
    const SharedStringStore moved = std::move(store);
    EXPECT_EQ(moved.at(12345), textAt(12345));
    setTemporaryRecordFolder({});
}
