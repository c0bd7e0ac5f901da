#include "core/gbk.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace bexil::core {
namespace {

// Converts with iconv; a sequence that does not convert becomes '?'.
QByteArray convert(const char* to, const char* from, const QByteArray& in, const QByteArray& fallback)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return {};
    std::vector<char> out(size_t(in.size()) * 4 + 16);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        if (errno == E2BIG)
            break;  // cannot happen with the reserve above
        // Invalid or incomplete input: emit the fallback and skip one byte.
        const size_t skip = 1;
        if (dstLeft < size_t(fallback.size()))
            break;
        memcpy(dst, fallback.constData(), size_t(fallback.size()));
        dst += fallback.size();
        dstLeft -= size_t(fallback.size());
        src += skip;
        srcLeft -= skip;
    }
    iconv_close(cd);
    return QByteArray(out.data(), qsizetype(out.size() - dstLeft));
}

}  // namespace

QString fromGbk(const QByteArray& bytes)
{
    return QString::fromUtf8(convert("UTF-8", "GBK", bytes, QByteArray("\xEF\xBF\xBD")));
}

QByteArray toGbk(const QString& text)
{
    // Convert one character at a time so that one that GBK lacks becomes '?'.
    QByteArray out;
    const QByteArray all = convert("GBK", "UTF-8", text.toUtf8(), QByteArray());
    if (fromGbk(all) == text)
        return all;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, len);
        const QByteArray b = convert("GBK", "UTF-8", ch.toUtf8(), QByteArray());
        out += b.isEmpty() ? QByteArray("?") : b;
        i += len - 1;
    }
    return out;
}

}  // namespace bexil::core
