#include "sheets/sheet_xml.h"

#include "sheets/workbook_error.h"
#include "sheets/xlsx_reader.h"

#include <cstring>

namespace bexil::sheets {
namespace {

class Scanner {
public:
    Scanner(const QByteArray& xml, const QString& path)
        : p_(xml.constData()), end_(xml.constData() + xml.size()), path_(path)
    {
    }

    int run(const std::function<void(SheetXmlCell&)>& onCell)
    {
        while (p_ < end_) {
            const char* lt = static_cast<const char*>(std::memchr(p_, '<', size_t(end_ - p_)));
            if (!lt) {
                text(p_, end_);
                break;
            }
            text(p_, lt);
            p_ = lt;
            tag(onCell);
        }
        return lastRow_;
    }

private:
    [[noreturn]] void fail(const char* problem) const
    {
        throw WorkbookError::format(path_, QStringLiteral("工作表 XML 无效: %1").arg(QLatin1String(problem)));
    }

    // Skips past `terminator`; fails when it never comes.
    void skipPast(const char* terminator)
    {
        const size_t n = std::strlen(terminator);
        for (const char* q = p_; q + n <= end_; ++q) {
            if (std::memcmp(q, terminator, n) == 0) {
                p_ = q + n;
                return;
            }
        }
        fail("unterminated markup");
    }

    bool startsWith(const char* s) const
    {
        const size_t n = std::strlen(s);
        return size_t(end_ - p_) >= n && std::memcmp(p_, s, n) == 0;
    }

    void tag(const std::function<void(SheetXmlCell&)>& onCell)
    {
        if (startsWith("<!--"))
            return skipPast("-->");
        if (startsWith("<?"))
            return skipPast("?>");
        if (startsWith("<![CDATA[")) {
            const char* start = p_ + 9;
            p_ = start;
            skipPast("]]>");
            if (capture_)
                capture_->append(QString::fromUtf8(start, p_ - 3 - start));
            return;
        }
        if (startsWith("<!"))
            return skipDeclaration();
        ++p_;
        const bool closing = p_ < end_ && *p_ == '/';
        if (closing)
            ++p_;
        const char* nameStart = p_;
        while (p_ < end_ && !isSpace(*p_) && *p_ != '>' && *p_ != '/')
            ++p_;
        QByteArrayView name(nameStart, p_ - nameStart);
        if (const qsizetype colon = name.lastIndexOf(':'); colon >= 0)
            name = name.sliced(colon + 1);
        if (name.isEmpty())
            fail("empty tag name");
        QByteArrayView r;
        QByteArrayView t;
        const bool empty = attributes(r, t);
        if (closing)
            endElement(name, onCell);
        else
            startElement(name, r, t, empty, onCell);
    }

    // <!DOCTYPE ...> with an internal subset in brackets.
    void skipDeclaration()
    {
        int brackets = 0;
        for (; p_ < end_; ++p_) {
            if (*p_ == '[')
                ++brackets;
            else if (*p_ == ']')
                --brackets;
            else if (*p_ == '>' && brackets <= 0) {
                ++p_;
                return;
            }
        }
        fail("unterminated declaration");
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // Reads the attributes up to '>' keeping "r" and "t"; true for an empty element "/>".
    bool attributes(QByteArrayView& r, QByteArrayView& t)
    {
        while (true) {
            while (p_ < end_ && isSpace(*p_))
                ++p_;
            if (p_ >= end_)
                fail("unterminated tag");
            if (*p_ == '>') {
                ++p_;
                return false;
            }
            if (*p_ == '/') {
                if (p_ + 1 < end_ && p_[1] == '>') {
                    p_ += 2;
                    return true;
                }
                fail("stray '/'");
            }
            const char* nameStart = p_;
            while (p_ < end_ && *p_ != '=' && !isSpace(*p_) && *p_ != '>')
                ++p_;
            const QByteArrayView name(nameStart, p_ - nameStart);
            while (p_ < end_ && isSpace(*p_))
                ++p_;
            if (p_ >= end_ || *p_ != '=')
                fail("attribute without value");
            ++p_;
            while (p_ < end_ && isSpace(*p_))
                ++p_;
            if (p_ >= end_ || (*p_ != '"' && *p_ != '\''))
                fail("unquoted attribute");
            const char quote = *p_++;
            const char* valueStart = p_;
            const char* q = static_cast<const char*>(std::memchr(p_, quote, size_t(end_ - p_)));
            if (!q)
                fail("unterminated attribute");
            p_ = q + 1;
            const QByteArrayView value(valueStart, q - valueStart);
            if (name == "r")
                r = value;
            else if (name == "t")
                t = value;
        }
    }

    static bool parseNumber(QByteArrayView digits, int max, int& out)
    {
        if (digits.isEmpty() || digits.size() > 9)
            return false;
        int n = 0;
        for (char c : digits) {
            if (c < '0' || c > '9')
                return false;
            n = n * 10 + (c - '0');
        }
        if (n < 1 || n > max)
            return false;
        out = n;
        return true;
    }

    // "B12" -> column 2, row 12.
    static bool parseReference(QByteArrayView ref, int& row, int& column)
    {
        qsizetype i = 0;
        int c = 0;
        for (; i < ref.size(); ++i) {
            const char ch = ref[i];
            const int letter = (ch >= 'A' && ch <= 'Z') ? ch - 'A' + 1 : (ch >= 'a' && ch <= 'z') ? ch - 'a' + 1 : 0;
            if (letter == 0)
                break;
            c = c * 26 + letter;
            if (c > kMaxXlsxColumns)
                return false;
        }
        if (c == 0 || !parseNumber(ref.sliced(i), kMaxXlsxRows, row))
            return false;
        column = c;
        return true;
    }

    void startElement(QByteArrayView name, QByteArrayView r, QByteArrayView t, bool empty,
                      const std::function<void(SheetXmlCell&)>& onCell)
    {
        if (name == "row") {
            if (r.isEmpty())
                ++row_;
            else if (!parseNumber(r, kMaxXlsxRows, row_))
                fail("row number out of range");
            if (row_ > kMaxXlsxRows)
                fail("row number out of range");
            lastRow_ = std::max(lastRow_, row_);
            column_ = 0;
        } else if (name == "c") {
            cell_ = SheetXmlCell();
            cell_.row = std::max(row_, 1);
            if (r.isEmpty()) {
                cell_.column = ++column_;
                if (column_ > kMaxXlsxColumns)
                    fail("column out of range");
            } else if (parseReference(r, cell_.row, cell_.column)) {
                column_ = cell_.column;
            } else {
                fail("cell reference out of range");
            }
            cell_.type = t;
            inCell_ = true;
            if (empty)
                endElement(name, onCell);
        } else if (!inCell_ || empty) {
            return;
        } else if (name == "v") {
            capture_ = &cell_.value;
        } else if (name == "is") {
            cell_.inlineText = QLatin1String("");
            inInline_ = true;
        } else if (name == "rPh") {
            ++phonetic_;
        } else if (name == "t" && inInline_ && phonetic_ == 0) {
            capture_ = &cell_.inlineText;
        }
    }

    void endElement(QByteArrayView name, const std::function<void(SheetXmlCell&)>& onCell)
    {
        if (name == "v" || name == "t") {
            capture_ = nullptr;
        } else if (name == "rPh") {
            phonetic_ = std::max(0, phonetic_ - 1);
        } else if (name == "is") {
            inInline_ = false;
            phonetic_ = 0;
        } else if (name == "c" && inCell_) {
            inCell_ = false;
            inInline_ = false;
            capture_ = nullptr;
            lastRow_ = std::max(lastRow_, cell_.row);
            onCell(cell_);
        }
    }

    // Character data between tags, entities decoded, kept only inside <v> and <t>.
    void text(const char* from, const char* to)
    {
        if (!capture_ || from == to)
            return;
        QByteArray decoded;
        decoded.reserve(to - from);
        while (from < to) {
            const char* amp = static_cast<const char*>(std::memchr(from, '&', size_t(to - from)));
            if (!amp) {
                decoded.append(from, to - from);
                break;
            }
            decoded.append(from, amp - from);
            const char* semi = static_cast<const char*>(std::memchr(amp, ';', size_t(to - amp)));
            if (!semi || semi - amp > 12) {
                decoded.append('&');
                from = amp + 1;
                continue;
            }
            appendEntity(QByteArrayView(amp + 1, semi - amp - 1), decoded);
            from = semi + 1;
        }
        capture_->append(QString::fromUtf8(decoded));
    }

    static void appendEntity(QByteArrayView entity, QByteArray& out)
    {
        if (entity == "amp")
            out.append('&');
        else if (entity == "lt")
            out.append('<');
        else if (entity == "gt")
            out.append('>');
        else if (entity == "quot")
            out.append('"');
        else if (entity == "apos")
            out.append('\'');
        else if (entity.startsWith('#') && entity.size() > 1) {
            bool ok = false;
            const uint code = entity.startsWith("#x") || entity.startsWith("#X")
                ? entity.sliced(2).toByteArray().toUInt(&ok, 16)
                : entity.sliced(1).toByteArray().toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = char32_t(code);
                out.append(QString::fromUcs4(&c, 1).toUtf8());
            }
        } else {
            out.append('&').append(entity.data(), entity.size()).append(';');
        }
    }

    const char* p_;
    const char* end_;
    QString path_;
    SheetXmlCell cell_;
    QString* capture_ = nullptr;
    bool inCell_ = false;
    bool inInline_ = false;
    int phonetic_ = 0;
    int row_ = 0;
    int column_ = 0;
    int lastRow_ = 0;
};

}  // namespace

int scanSheetXml(const QByteArray& xml, const QString& path, const std::function<void(SheetXmlCell&)>& onCell)
{
    return Scanner(xml, path).run(onCell);
}

}  // namespace bexil::sheets
