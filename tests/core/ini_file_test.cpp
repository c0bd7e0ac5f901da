/*
 * Checks the INI code on two levels: iniValue and iniWithValue work on bytes in memory, while
 * ReadIni, WriteIni and iniDocument work on a path. Expected file contents are written as UTF-8
 * literals and turned into GBK by gbk(), the encoding that WriteIni is expected to store. The last
 * test covers the parsed document that is kept between reads and must give way as soon as the file
 * changes.
 */
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "core/gbk.h"
#include "core/ini_file.h"

using namespace bexil::core;

namespace {

// The strings are UTF-8; the loop converts content to GBK and the names to QString.
struct ReadCase {
    const char* content;
    const char* section;
    const char* key;
    const char* expected;
};

QByteArray gbk(const char* utf8) { return toGbk(QString::fromUtf8(utf8)); }

}  // namespace

// Names match without regard to case, blanks around names and values are dropped, and enclosing
// quotes are removed. The first match decides: k=1 before k=2 gives 1, and a second [a] is not
// searched when the first lacks the key. Only the first = separates, so k=v=w gives v=w. A missing
// key and an empty value both read as an empty string.
TEST(IniValue, ReadsLikeTheProfileFunctions)
{
    const ReadCase cases[] = {
        {"[系统]\r\n版本=1\r\n", "系统", "版本", "1"},
        {"[a]\nkey =  spaced value  \n", "a", "key", "spaced value"},
        {"[a]\nkey=\n", "a", "key", ""},
        {"[a]\nother=1\n", "a", "key", ""},
        {"[b]\nkey=1\n", "a", "key", ""},
        {"", "a", "key", ""},
        {"[Section]\nKEY=x\n", "section", "key", "x"},
        {"  [ a ]  \n  k = v\n", "a", "k", "v"},
        {"[a]\nk=\"quoted\"\n", "a", "k", "quoted"},
        {"[a]\nk=1\nk=2\n", "a", "k", "1"},
        {"[a]\n[b]\nk=2\n[a]\nk=3\n", "a", "k", ""},
        {"; comment\n[a]\n;k=0\nk=v=w\n", "a", "k", "v=w"},
        {"\x01\x02\xff\xfe[a\n=\n", "a", "", ""},
    };
    for (const ReadCase& c : cases) {
        const QByteArray content = gbk(c.content);
        EXPECT_EQ(iniValue(content, QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
                  QString::fromUtf8(c.expected))
            << c.content;
    }
}

TEST(IniValue, WritingKeepsEveryOtherLine)
{
    const QByteArray before = gbk("; 说明\r\n[格式]\r\n货号=10\r\n\r\n[其他]\r\nx=1\r\n");
    // The new key goes directly below the last key of its section, before the blank line, so that
    // line still separates the two sections.
    const QByteArray after = iniWithValue(before, QString::fromUtf8("格式"), QString::fromUtf8("品名"), "20");
    EXPECT_EQ(after, gbk("; 说明\r\n[格式]\r\n货号=10\r\n品名=20\r\n\r\n[其他]\r\nx=1\r\n"));

    const QByteArray replaced = iniWithValue(after, QString::fromUtf8("格式"), QString::fromUtf8("货号"), "11");
    EXPECT_EQ(iniValue(replaced, QString::fromUtf8("格式"), QString::fromUtf8("货号")), "11");
    EXPECT_EQ(iniValue(replaced, "其他", "x"), "1");

    // With no content to start from, the section header is written as well.
    const QByteArray added = iniWithValue(QByteArray(), QString::fromUtf8("系统"), QString::fromUtf8("版本"), "1");
    EXPECT_EQ(added, gbk("[系统]\r\n版本=1\r\n"));
}

TEST(IniFile, StoresChineseInGbkAndReadsUtf8WithBom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bexil.ini");
    // The number is passed as a double and must be stored in its short form, 12.5.
    WriteIni(path, QString::fromUtf8("格式"), QString::fromUtf8("零售价"), 12.5);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), gbk("[格式]\r\n零售价=12.5\r\n"));
    f.close();
    EXPECT_EQ(ReadIni(path, QString::fromUtf8("格式"), QString::fromUtf8("零售价")), "12.5");

    const QString bom = dir.filePath("bom.ini");
    QFile b(bom);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    // The byte order mark is what tells the reader that this file is UTF-8 and not GBK.
    b.write(QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("[格式]\n品名=7\n").toUtf8());
    b.close();
    EXPECT_EQ(ReadIni(bom, QString::fromUtf8("格式"), QString::fromUtf8("品名")), "7");
    // A write must leave such a file readable, whichever encoding it has afterwards.
    WriteIni(bom, QString::fromUtf8("格式"), QString::fromUtf8("品名"), 8);
    EXPECT_EQ(ReadIni(bom, QString::fromUtf8("格式"), QString::fromUtf8("品名")), "8");
}

TEST(IniFile, BadFilesReadEmptyAndStillTakeWrites)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("none.ini");
    EXPECT_EQ(ReadIni(missing, "a", "b"), "");

    const QString binary = dir.filePath("binary.ini");
    QFile f(binary);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end.
    f.write(QByteArray("\0\x01\x02\x80\x81[", 6));
    f.close();
    EXPECT_EQ(ReadIni(binary, "a", "b"), "");
    WriteIni(binary, "a", "b", "c");
    EXPECT_EQ(ReadIni(binary, "a", "b"), "c");

    // A write into a folder that does not exist changes nothing and is not reported.
    WriteIni(dir.filePath("no/such/folder.ini"), "a", "b", "c");
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder.ini")));
}

// One parse serves every key until the file changes on disk: rewritten in place with the
// same size, replaced, written through WriteIni or removed, the next read sees it.
TEST(IniFile, ParsedOnceUntilTheFileChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bexil.ini");
    // Rewrites the file in place without going through WriteIni, as another program might.
    const auto writeRaw = [&](const char* utf8) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(gbk(utf8));
    };
    writeRaw("[格式]\r\n货号=10\r\n品名=20\r\n");
    EXPECT_EQ(ReadIni(path, QString::fromUtf8("格式"), QString::fromUtf8("品名")), "20");

    // Read again while the file is as fresh as the clock's tick; once it is older, kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto first = iniDocument(path);
    // Equal handles mean that the second call returned the document already parsed and did not
    // parse again.
    EXPECT_EQ(iniDocument(path), first);
    EXPECT_EQ(first->value(QString::fromUtf8("格式"), QString::fromUtf8("货号")), "10");

    // Same length as before, 10 and 20 becoming 11 and 21, so the size alone cannot give the
    // change away.
    writeRaw("[格式]\r\n货号=11\r\n品名=21\r\n");
    EXPECT_EQ(ReadIni(path, QString::fromUtf8("格式"), QString::fromUtf8("货号")), "11");
    ASSERT_TRUE(WriteIni(path, QString::fromUtf8("格式"), QString::fromUtf8("货号"), 12));
    EXPECT_EQ(ReadIni(path, QString::fromUtf8("格式"), QString::fromUtf8("货号")), "12");
    // 21 comes from the raw rewrite, so WriteIni must have started from the current file and not
    // from an older parse.
    EXPECT_EQ(ReadIni(path, QString::fromUtf8("格式"), QString::fromUtf8("品名")), "21");
    writeRaw("[格式]\r\n货号=13\r\n品名=21\r\n");
    EXPECT_EQ(ReadIni(path, QString::fromUtf8("格式"), QString::fromUtf8("货号")), "13");
    // A kept document must not outlive its file: after the removal the key reads as missing.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(ReadIni(path, QString::fromUtf8("格式"), QString::fromUtf8("货号")), "");
}
