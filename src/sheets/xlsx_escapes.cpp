#include "sheets/xlsx_escapes.h"

namespace bexil::sheets {
namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The code unit of an escape starting at `at`, or -1.
int escapeAt(const QString& text, qsizetype at)
{
    if (at + 7 > text.size() || text[at] != u'_' || text[at + 1] != u'x' || text[at + 6] != u'_')
        return -1;
    int value = 0;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

QString decodeXlsxEscapes(const QString& text)
{
    qsizetype at = text.indexOf(QLatin1String("_x"));
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (at >= 0) {
        const int value = escapeAt(text, at);
        if (value < 0) {
            at = text.indexOf(QLatin1String("_x"), at + 1);
            continue;
        }
        out.append(QStringView(text).sliced(from, at - from));
        out.append(QChar(char16_t(value)));
        from = at + 7;
        at = text.indexOf(QLatin1String("_x"), from);
    }
    out.append(QStringView(text).sliced(from));
    return out;
}

}  // namespace bexil::sheets
