#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstring>
#include <functional>
#include <vector>

namespace bexil::sheets {

// Gives the next bytes of a document: fills up to `size` bytes, returns how many, 0 at the end.
using XmlSource = std::function<qsizetype(char* buffer, qsizetype size)>;

// Called between the pieces a workbook is read in (about a megabyte each), so that the
// caller's window can repaint while a large workbook is read.
using ReadPause = std::function<void()>;

// A source over bytes held in memory.
XmlSource xmlSourceOf(const QByteArray& bytes);

// Whether a name is the given one; inline, as the scanners ask it for every tag.
template <qsizetype N> bool nameIs(QByteArrayView name, const char (&literal)[N])
{
    return name.size() == N - 1 && std::memcmp(name.data(), literal, N - 1) == 0;
}

// The attributes of one start tag: local names and raw values (entities not decoded),
// valid during the call.
struct XmlAttributes {
    std::vector<std::pair<QByteArrayView, QByteArrayView>> items;
    template <qsizetype N> QByteArrayView value(const char (&localName)[N]) const
    {
        for (const auto& [name, value] : items)
            if (nameIs(name, localName))
                return value;
        return {};
    }
};

// What XmlScanner finds, element names without their prefix, valid during the call.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void startElement(QByteArrayView name, const XmlAttributes& attributes) = 0;
    virtual void endElement(QByteArrayView name) = 0;
    // Whether character data is wanted now (it is decoded only then).
    virtual bool wantsText() const = 0;
    // Character data, entities and CDATA decoded, UTF-8; may come in pieces.
    virtual void text(QByteArrayView utf8) = 0;
};

// A fast single pass over an XML document as it is read, for the large parts of a
// workbook (QXmlStreamReader is too slow for them). Comments, processing instructions
// and the DOCTYPE are skipped; only the predefined and numeric entities are known, so
// nothing expands. Throws WorkbookError naming `path` for malformed markup.
void scanXml(const XmlSource& source, const QString& path, XmlHandler& handler);

}  // namespace bexil::sheets
