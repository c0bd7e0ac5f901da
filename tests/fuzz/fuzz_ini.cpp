// iniValue / iniWithValue over arbitrary content, section, key and value: no crash,
// and a plain value written is the value read back.
#include "core/ini_file.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Names and values without the characters that the INI syntax gives a meaning.
bool plain(const QString& text)
{
    if (text.isEmpty() || text.size() > 100 || text.trimmed() != text)
        return false;
    for (QChar c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' '
            || (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5);
        if (!letter)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString section = QString::fromStdString(input.ConsumeRandomLengthString(40));
    const QString key = QString::fromStdString(input.ConsumeRandomLengthString(40));
    const QString value = QString::fromStdString(input.ConsumeRandomLengthString(120));
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray content(rest.data(), qsizetype(rest.size()));

    (void)bexil::core::iniValue(content, section, key);
    const QByteArray written = bexil::core::iniWithValue(content, section, key, value);
    if (plain(section) && plain(key) && plain(value) && bexil::core::iniValue(written, section, key) != value)
        abort();
    return 0;
}
