/*
 * Gathers the shared strings from scanner events: an item's start clears the buffer, its text runs
 * are appended, and its end stores the result. Text is asked for only inside a <t> that belongs to
 * an item and not to a phonetic hint.
 */
#include "sheets/shared_strings.h"

#include "sheets/xlsx_escapes.h"

namespace bexil::sheets {
namespace {

class SharedStringsHandler : public XmlHandler {
public:
    QStringList strings;

    void startElement(QByteArrayView name, const XmlAttributes&) override
    {
        if (nameIs(name, "si")) {
            inItem_ = true;
            text_.resize(0);
        } else if (nameIs(name, "rPh")) {
            ++phonetic_;
        } else if (nameIs(name, "t") && inItem_ && phonetic_ == 0) {
            inText_ = true;
        }
    }

    void endElement(QByteArrayView name) override
    {
        if (nameIs(name, "t")) {
            inText_ = false;
        } else if (nameIs(name, "rPh")) {
            // Kept from going below zero, since a negative depth would make the `phonetic_ == 0`
            // test drop later text.
            phonetic_ = std::max(0, phonetic_ - 1);
        } else if (nameIs(name, "si") && inItem_) {
            inItem_ = false;
            phonetic_ = 0;
            // An item without text is stored as well, because cells refer to strings by position.
            strings.append(decodeXlsxEscapes(QString::fromUtf8(text_)));
        }
    }

    bool wantsText() const override { return inText_; }
    void text(QByteArrayView utf8) override { text_.append(utf8); }

private:
    QByteArray text_;
    bool inItem_ = false;
    bool inText_ = false;
    int phonetic_ = 0;
};

}  // namespace

QStringList readSharedStrings(const XmlSource& source, const QString& path)
{
    SharedStringsHandler handler;
    scanXml(source, path, handler);
    return std::move(handler.strings);
}

}  // namespace bexil::sheets
