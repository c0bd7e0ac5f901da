/*
 * Turns the bytes of an XML source into calls on an XmlHandler in one forward pass. scanXml()
 * builds a Scanner for one document, and its run() loop alternates between handing over the text
 * before the next '<' and parsing the markup that starts there. Bytes sit in one buffer that
 * refill() extends as needed. Markup cut off by the end of the buffer is not resumed in the
 * middle: it is parsed again from its '<' once more bytes have arrived. Names, attribute values
 * and plain text reach the handler as views into that buffer.
 */
#include "sheets/xml_scan.h"

#include "sheets/workbook_error.h"

#include <cstring>

namespace bexil::sheets {
namespace {

constexpr qsizetype kChunk = qsizetype(1) << 20;
// No tag, comment or CDATA section of a workbook part is longer than this.
constexpr qsizetype kMaxMarkup = qsizetype(64) << 20;

// Thrown where markup goes on past the bytes read so far.
struct NeedMore {};

// Unread bytes lie between p_ and end_, both pointing into buffer_. The parsing methods move p_
// freely and call incomplete() when they run out, and run() then puts p_ back. A method must
// therefore not call the handler before its markup is known to be complete, or the handler would
// see it twice.
class Scanner {
public:
    Scanner(const XmlSource& source, const QString& path, XmlHandler& handler)
        : source_(source), path_(path), handler_(handler)
    {
    }

    // Returns when the source is exhausted and no '<' is left. An empty document ends here too,
    // without a call on the handler.
    void run()
    {
        refill();
        while (true) {
            const char* lt = p_ < end_ ? static_cast<const char*>(std::memchr(p_, '<', size_t(end_ - p_))) : nullptr;
            if (!lt) {
                // Text runs on to the end of what was read: an entity may be cut at its end.
                const char* amp = static_cast<const char*>(::memrchr(p_, '&', size_t(end_ - p_)));
                // Only the last '&' can be cut off. With "a &am" at the end of the buffer, "a "
                // goes out now and "&am" stays for the next refill. After the last read nothing
                // can complete it, so everything goes out.
                const char* safe = (amp && !std::memchr(amp, ';', size_t(end_ - amp)) && !done_) ? amp : end_;
                text(p_, safe);
                p_ = safe;
                if (done_)
                    return;
                refill();
                continue;
            }
            // The text goes out before the tag is tried and p_ moves to the '<', so a second try
            // at the tag does not deliver the text again.
            text(p_, lt);
            p_ = lt;
            try {
                tag();
            } catch (const NeedMore&) {
                // Back to the '<' first, because refill() keeps only what lies from p_ on.
                p_ = lt;
                refill();
            }
        }
    }

private:
    [[noreturn]] void fail(const char* problem) const
    {
        throw WorkbookError::format(path_, QStringLiteral("XML 无效: %1").arg(QLatin1String(problem)));
    }
    // The end of the bytes read so far: more to read, or malformed markup.
    [[noreturn]] void incomplete(const char* problem) const
    {
        // While the source may have more, running out is no error: run() catches NeedMore, reads
        // on and tries again. After the end of the source the same shortage means malformed
        // markup.
        if (!done_)
            throw NeedMore{};
        fail(problem);
    }

    // Keeps the bytes from p_ on and appends the next chunk of the source.
    void refill()
    {
        if (done_)
            incomplete("unexpected end");
        const qsizetype kept = end_ - p_;
        // What is kept here is an unfinished piece of markup or a cut entity, so the limit stops
        // one that never ends from growing the buffer with the whole document.
        if (kept > kMaxMarkup)
            fail("markup too long");
        if (kept > 0 && p_ != buffer_.constData())
            std::memmove(buffer_.data(), p_, size_t(kept));
        // Resizing may move the buffer, which makes every earlier pointer and view into it stale;
        // p_ and end_ are set anew below.
        buffer_.resize(kept + kChunk);
        const qsizetype n = source_(buffer_.data() + kept, kChunk);
        // A read shorter than the chunk is not the end; only zero or a negative count is.
        if (n <= 0)
            done_ = true;
        buffer_.resize(kept + std::max<qsizetype>(n, 0));
        p_ = buffer_.constData();
        end_ = p_ + buffer_.size();
    }

    // Moves p_ behind the next terminator, or leaves it alone and reports the markup as
    // incomplete.
    void skipPast(const char* terminator)
    {
        const size_t n = std::strlen(terminator);
        const void* at = memmem(p_, size_t(end_ - p_), terminator, n);
        if (!at)
            incomplete("unterminated markup");
        p_ = static_cast<const char*>(at) + n;
    }

    bool startsWith(const char* s) const
    {
        const size_t n = std::strlen(s);
        return size_t(end_ - p_) >= n && std::memcmp(p_, s, n) == 0;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // Drops a namespace prefix.
    static QByteArrayView localName(QByteArrayView name)
    {
        const void* colon = ::memrchr(name.data(), ':', size_t(name.size()));
        return colon ? name.sliced(static_cast<const char*>(colon) - name.data() + 1) : name;
    }

    // Handles one piece of markup, with p_ at its '<'. Once a '>' is in the buffer, the opening
    // marks tested below are there in full as well, since none of them contains a '>'. That '>'
    // may still belong to an attribute value or a comment, so later steps can run out all the
    // same.
    void tag()
    {
        // Any markup needs a '>' to end it.
        if (!std::memchr(p_, '>', size_t(end_ - p_)))
            incomplete("unterminated tag");
        if (startsWith("<!--"))
            return skipPast("-->");
        if (startsWith("<?"))
            return skipPast("?>");
        if (startsWith("<![CDATA[")) {
            // Steps over the 9 characters of "<![CDATA[". The content goes to the handler as it
            // stands, without entity decoding, and ends 3 bytes before p_, where "]]>" begins.
            const char* start = p_ + 9;
            p_ = start;
            skipPast("]]>");
            if (handler_.wantsText())
                handler_.text(QByteArrayView(start, p_ - 3 - start));
            return;
        }
        if (startsWith("<!"))
            return skipDeclaration();
        ++p_;
        const bool closing = *p_ == '/';
        if (closing)
            ++p_;
        const char* nameStart = p_;
        while (p_ < end_ && !isSpace(*p_) && *p_ != '>' && *p_ != '/')
            ++p_;
        const QByteArrayView name = localName(QByteArrayView(nameStart, p_ - nameStart));
        if (name.isEmpty())
            fail("empty tag name");
        // An earlier try at this tag may have left attributes whose views point to moved bytes.
        attributes_.items.clear();
        // Read for end tags too, which takes p_ past any space and the '>'. The handler is called
        // only after this, when the tag can no longer run out.
        const bool empty = attributes();
        if (closing) {
            handler_.endElement(name);
            return;
        }
        handler_.startElement(name, attributes_);
        // "<c/>" gives the same two calls as "<c></c>".
        if (empty)
            handler_.endElement(name);
    }

    // <!DOCTYPE ...> with an internal subset in brackets: skipped, its entities never used.
    void skipDeclaration()
    {
        // A '>' inside the brackets does not end the declaration: in <!DOCTYPE a [<!ENTITY b
        // "c">]> the first one is met at depth 1 and passed over, the last one at depth 0.
        int brackets = 0;
        for (const char* q = p_; q < end_; ++q) {
            if (*q == '[')
                ++brackets;
            else if (*q == ']')
                --brackets;
            else if (*q == '>' && brackets <= 0) {
                p_ = q + 1;
                return;
            }
        }
        incomplete("unterminated declaration");
    }

    // Reads the attributes up to '>'; true for an empty element "/>".
    bool attributes()
    {
        while (true) {
            while (p_ < end_ && isSpace(*p_))
                ++p_;
            if (p_ >= end_)
                incomplete("unterminated tag");
            if (*p_ == '>') {
                ++p_;
                return false;
            }
            if (*p_ == '/') {
                if (p_ + 1 >= end_)
                    incomplete("unterminated tag");
                if (p_[1] == '>') {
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
            if (p_ >= end_)
                incomplete("unterminated tag");
            if (*p_ != '=')
                fail("attribute without value");
            ++p_;
            while (p_ < end_ && isSpace(*p_))
                ++p_;
            if (p_ >= end_)
                incomplete("unterminated tag");
            if (*p_ != '"' && *p_ != '\'')
                fail("unquoted attribute");
            const char quote = *p_++;
            const char* valueStart = p_;
            // The value runs to the same kind of quote that opened it, so it may hold the other
            // kind, and a '>' as well.
            const char* q = static_cast<const char*>(std::memchr(p_, quote, size_t(end_ - p_)));
            if (!q)
                incomplete("unterminated attribute");
            p_ = q + 1;
            attributes_.items.emplace_back(localName(name), QByteArrayView(valueStart, q - valueStart));
        }
    }

    // Character data between tags, entities decoded, when the handler wants it.
    void text(const char* from, const char* to)
    {
        if (from == to || !handler_.wantsText())
            return;
        if (!std::memchr(from, '&', size_t(to - from))) {
            handler_.text(QByteArrayView(from, to - from));
            return;
        }
        // The buffer is reused from text to text, so the view given to the handler lasts only
        // until the next decoding.
        decoded_.clear();
        while (from < to) {
            const char* amp = static_cast<const char*>(std::memchr(from, '&', size_t(to - from)));
            if (!amp) {
                decoded_.append(from, to - from);
                break;
            }
            decoded_.append(from, amp - from);
            const char* semi = static_cast<const char*>(std::memchr(amp, ';', size_t(to - amp)));
            // An '&' with no ';' within 12 characters is taken as a plain character. The longest
            // usual numeric form, "&#x10FFFF;", has its ';' at distance 9.
            if (!semi || semi - amp > 12) {
                decoded_.append('&');
                from = amp + 1;
                continue;
            }
            appendEntity(QByteArrayView(amp + 1, semi - amp - 1), decoded_);
            from = semi + 1;
        }
        handler_.text(decoded_);
    }

    // Appends the UTF-8 of one entity, given without '&' and ';'. An unknown name is put back as
    // it was written.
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
            // "#x41" is read as 41 in base 16 and "#65" as 65 in base 10; both give 'A'.
            const uint code = entity.startsWith("#x") || entity.startsWith("#X")
                ? entity.sliced(2).toByteArray().toUInt(&ok, 16)
                : entity.sliced(1).toByteArray().toUInt(&ok, 10);
            // Zero, surrogates, numbers above the Unicode range and unreadable ones add nothing to
            // the text.
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = char32_t(code);
                out.append(QString::fromUcs4(&c, 1).toUtf8());
            }
        } else {
            out.append('&').append(entity.data(), entity.size()).append(';');
        }
    }

    const XmlSource& source_;
    QString path_;
    XmlHandler& handler_;
    QByteArray buffer_;
    const char* p_ = nullptr;
    const char* end_ = nullptr;
    bool done_ = false;
    XmlAttributes attributes_;
    QByteArray decoded_;
};

}  // namespace

XmlSource xmlSourceOf(const QByteArray& bytes)
{
    // The source holds its own QByteArray, so the caller's may go away. The position lives in the
    // closure: each call goes on where the last one stopped, and at the end the count is 0.
    return [bytes, at = qsizetype(0)](char* buffer, qsizetype size) mutable {
        const qsizetype n = std::min(size, bytes.size() - at);
        std::memcpy(buffer, bytes.constData() + at, size_t(n));
        at += n;
        return n;
    };
}

void scanXml(const XmlSource& source, const QString& path, XmlHandler& handler)
{
    Scanner(source, path, handler).run();
}

}  // namespace bexil::sheets
