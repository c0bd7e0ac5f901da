/*
 * Collects the text of each si element while the XML is scanned and adds it to a
 * SharedStringStore, in the order of the file. startElement() and endElement() keep the flags that
 * tell whether character data belongs to a text; wantsText() reports them to the scanner and
 * text() gathers the runs in text_. At the end of an item store() checks the text, decodes it
 * where needed and appends it.
 */
#include "sheets/shared_strings.h"

#include "sheets/workbook_error.h"
#include "sheets/xlsx_escapes.h"

#include <system_error>

namespace bexil::sheets {
namespace {

class SharedStringsHandler : public XmlHandler {
public:
    explicit SharedStringsHandler(const QString& path) : path_(path) {}

    SharedStringStore strings;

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
            phonetic_ = std::max(0, phonetic_ - 1);
        } else if (nameIs(name, "si") && inItem_) {
            inItem_ = false;
            phonetic_ = 0;
            // An item without text is stored too, as an empty string: leaving it out would shift
            // the index of every later one.
            store();
        }
    }

    bool wantsText() const override { return inText_; }
    void text(QByteArrayView utf8) override
    {
        if (text_.size() + utf8.size() > kMaxCellTextBytes)
            tooLong();
        text_.append(utf8);
    }

private:
    [[noreturn]] void tooLong() const
    {
        throw WorkbookError::format(path_,
                                    QStringLiteral("第 %1 个共享字符串超过 %2 个字符，一个单元格容纳不下")
                                        .arg(strings.size() + 1)
                                        .arg(kMaxCellText));
    }

    // tooLong() throws a WorkbookError, which is no std::system_error and so passes the catch
    // below; that one turns a failure of the store's temporary file into a reading error with the
    // same errno.
    void store()
    {
        try {
            // Without an escape, no more bytes than a cell's characters: stored as read.
            if (text_.size() <= kMaxCellText && !text_.contains("_x")) {
                strings.append(text_);
                return;
            }
            const QString text = decodeXlsxEscapes(QString::fromUtf8(text_));
            if (cellTextTooLong(text))
                tooLong();
            strings.append(text.toUtf8());
        } catch (const std::system_error& e) {
            throw WorkbookError::system(e.code().value(), QStringLiteral("无法读取"), path_);
        }
    }

    QString path_;
    QByteArray text_;
    bool inItem_ = false;
    bool inText_ = false;
    int phonetic_ = 0;
};

}  // namespace

SharedStringStore readSharedStrings(const XmlSource& source, const QString& path)
{
    SharedStringsHandler handler(path);
    scanXml(source, path, handler);
    // A member is not moved implicitly on return, and the store has no copy constructor to fall
    // back on.
    return std::move(handler.strings);
}

}  // namespace bexil::sheets
