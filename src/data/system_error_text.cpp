/*
 * Puts system and libpq errors into Chinese for the user, keeping the original words in brackets.
 * An error number is looked up directly; a finished message is searched for the system's wording
 * of those same errors and for libpq's phrases. What is not recognised is still reported, by its
 * number or as the unchanged message.
 */
#include "data/system_error_text.h"

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace bexil::data {
namespace {

struct KnownError {
    int number;
    const char* text;
};

constexpr KnownError kKnownErrors[] = {
    {ENOSPC, "磁盘空间已满"},
    {EDQUOT, "磁盘配额已用完"},
    {EACCES, "没有权限"},
    {EPERM, "不允许这样操作"},
    {EROFS, "磁盘是只读的"},
    {ENOENT, "文件或文件夹不存在"},
    {ENOTDIR, "路径中有一段不是文件夹"},
    {EISDIR, "这是一个文件夹"},
    {EEXIST, "文件已存在"},
    {ENAMETOOLONG, "文件名太长"},
    {EFBIG, "文件太大"},
    {EIO, "读写设备出错"},
    {ENOMEM, "内存不足"},
    {EMFILE, "打开的文件太多"},
    {ENFILE, "打开的文件太多"},
    {ECONNREFUSED, "连接被拒绝，服务没有运行"},
    {ECONNRESET, "连接被对方中断"},
    {ECONNABORTED, "连接被中断"},
    {EPIPE, "连接已断开"},
    {EBADF, "连接已断开或没有建立"},
    {ENOTCONN, "连接没有建立"},
    {ETIMEDOUT, "连接超时"},
    {EHOSTUNREACH, "无法到达对方主机"},
    {EHOSTDOWN, "对方主机或服务没有运行"},
    {ENETUNREACH, "网络不通"},
    {ENETDOWN, "网络不通"},
};

// What libpq says of its own, or of an error number in its context.
struct KnownPhrase {
    const char* phrase;
    const char* text;
};

// Matched as parts of a message, ignoring case.
constexpr KnownPhrase kKnownPhrases[] = {
    // A server's socket that is not there: no server runs.
    {"failed: No such file or directory", "找不到服务器的套接字，服务器没有运行"},
    {"server closed the connection unexpectedly", "服务器意外关闭了连接"},
    {"timeout expired", "连接超时"},
    {"could not translate host name", "找不到服务器的主机名"},
    {"no connection to the server", "没有与服务器的连接"},
};

QString withSystemWords(const char* text, const QString& words)
{
    return QString::fromUtf8(text) + QStringLiteral(" (") + words + ')';
}

}  // namespace

QString systemErrorText(int errorNumber)
{
    // Copied at once, because a later strerror call may overwrite its buffer.
    const QString words = QString::fromLocal8Bit(std::strerror(errorNumber));
    for (const KnownError& e : kKnownErrors)
        if (e.number == errorNumber)
            return withSystemWords(e.text, words);
    return QStringLiteral("系统错误 %1 (%2)").arg(errorNumber).arg(words);
}

QString systemMessageText(const QString& message)
{
    // The earliest phrase in the message names the cause; what follows it is its consequence.
    qsizetype first = -1;
    QString text;
    // Keeps the leftmost match. In "failed: No such file or directory" the ENOENT words match at 8
    // but the socket phrase at 0, so the missing server is reported and not a missing file. On a
    // tie the entry tried first stays.
    const auto consider = [&](const char* cText, const QString& phrase) {
        const qsizetype at = message.indexOf(phrase, 0, Qt::CaseInsensitive);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            text = withSystemWords(cText, message.mid(at, phrase.size()));
        }
    };
    // strerror follows the locale, so these match only messages worded in the same language.
    for (const KnownError& e : kKnownErrors)
        consider(e.text, QString::fromLocal8Bit(std::strerror(e.number)));
    for (const KnownPhrase& p : kKnownPhrases)
        consider(p.text, QString::fromLatin1(p.phrase));
    return first < 0 ? message : text;
}

}  // namespace bexil::data
