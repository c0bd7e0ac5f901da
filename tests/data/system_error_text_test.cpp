/*
 * Checks how system errors are put into words for the user: a Chinese phrase first, then the
 * system's own words in brackets. systemErrorText starts from an errno value, systemMessageText
 * from a finished message in which it must find a known phrase. One helper checks the common form
 * for both.
 */
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include "data/system_error_text.h"

using namespace bexil;

namespace {

// Chinese words first; the system's English only inside the brackets at the end.
void expectChineseWithSystemWordsInBrackets(const QString& text, const QString& words)
{
    EXPECT_TRUE(text.endsWith(" (" + words + ")")) << text.toStdString();
    // The 3 stands for the space and the two brackets. From "磁盘空间已满 (No space left on device)"
    // only 磁盘空间已满 remains, which must contain no Latin letters.
    const QString own = text.left(text.size() - words.size() - 3);
    EXPECT_FALSE(own.contains(QRegularExpression("[A-Za-z]"))) << text.toStdString();
    EXPECT_FALSE(own.isEmpty());
}

}  // namespace

TEST(SystemErrorText, CommonErrorNumbersAreSaidInChinese)
{
    // The first entry is spelled out as a std::pair so that the type of the braced list can be
    // deduced; the others follow it.
    for (const auto& [number, chinese] : {std::pair{ENOSPC, "磁盘空间已满"},
                                          {EACCES, "没有权限"},
                                          {EROFS, "磁盘是只读的"},
                                          {ENOENT, "文件或文件夹不存在"},
                                          {ECONNREFUSED, "连接被拒绝，服务没有运行"},
                                          {ECONNRESET, "连接被对方中断"},
                                          {ETIMEDOUT, "连接超时"},
                                          {EBADF, "连接已断开或没有建立"}}) {
        const QString text = data::systemErrorText(number);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(chinese))) << text.toStdString();
        // The words are taken from strerror at run time, so the test does not depend on one C
        // library's wording.
        expectChineseWithSystemWordsInBrackets(text, QString::fromLocal8Bit(std::strerror(number)));
    }
    // A number without a phrase of its own falls back to a general one that names the number.
    EXPECT_TRUE(data::systemErrorText(EHWPOISON).startsWith(QString("系统错误 %1 (").arg(EHWPOISON)));
}

// The messages libpq and libcups pass on: their system phrase said in Chinese.
TEST(SystemErrorText, LibraryMessagesNamingASystemErrorAreSaidInChinese)
{
    // words is the part of the message expected in the brackets; the hints on the second line are
    // dropped. "No such file or directory" after "failed:" means a missing server socket here,
    // whereas ENOENT alone speaks of a file or folder.
    const struct {
        const char* message;
        const char* chinese;
        const char* words;
    } cases[] = {
        {"connection to server at \"127.0.0.1\", port 1 failed: Connection refused\n\tIs the server running on that "
         "host and accepting TCP/IP connections?",
         "连接被拒绝，服务没有运行", "Connection refused"},
        {"connection to server on socket \"/tmp/x/.s.PGSQL.5999\" failed: No such file or directory\n\tIs the server "
         "running locally and accepting connections on that socket?",
         "找不到服务器的套接字，服务器没有运行", "failed: No such file or directory"},
        {"server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally",
         "服务器意外关闭了连接", "server closed the connection unexpectedly"},
        {"Bad file descriptor", "连接已断开或没有建立", "Bad file descriptor"},
        {"could not send data to server: Connection reset by peer", "连接被对方中断", "Connection reset by peer"},
        {"timeout expired", "连接超时", "timeout expired"},
    };
    for (const auto& c : cases) {
        const QString text = data::systemMessageText(QString::fromUtf8(c.message));
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.chinese))) << text.toStdString();
        expectChineseWithSystemWordsInBrackets(text, QString::fromUtf8(c.words));
    }
    // A message without a known phrase comes back unchanged, with no brackets added.
    EXPECT_EQ(data::systemMessageText("FATAL:  role \"x\" does not exist"), "FATAL:  role \"x\" does not exist");
}
