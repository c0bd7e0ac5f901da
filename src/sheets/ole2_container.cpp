/*
 * Reads the workbook stream out of an .xls file's OLE2 container and writes a new container around
 * one, using libgsf. Reading opens the file, then the container, then the stream, and copies it
 * into memory; whatever fails on the way becomes a WorkbookError about the file's format. Writing
 * nests the same way, and its outputs must be closed from the inside out: stream, container, file.
 */
#include "sheets/ole2_container.h"

#include "data/system_error_text.h"
#include "sheets/workbook_error.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace bexil::sheets {
namespace {

struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
// Holds one reference to a libgsf object and drops it on every way out, exceptions included.
template <class T> using GPtr = std::unique_ptr<T, GObjectDeleter>;

// A workbook stream larger than this is not read (BIFF8 sheets of the full size stay far below).
constexpr gsf_off_t kMaxStreamBytes = gsf_off_t(1) << 30;
// The stream is read in steps of 1 MiB, so that the caller's pause function gets its turn between
// them.
constexpr gsf_off_t kPieceBytes = gsf_off_t(1) << 20;

// Relies on errno having been cleared before the libgsf calls. If it is still 0, the message comes
// from `output`, when that holds one, and the error number is EIO.
[[noreturn]] void throwOutputError(GsfOutput* output, const QString& shownPath)
{
    // libgsf's message is the system's, in English: the error number says it in the user's words.
    if (errno)
        throw WorkbookError::system(errno, QStringLiteral("无法写入"), shownPath);
    const GError* error = output ? gsf_output_error(output) : nullptr;
    QString description = QStringLiteral("无法写入 ") + shownPath;
    if (error && error->message)
        description += ": " + data::systemMessageText(QString::fromUtf8(error->message));
    throw WorkbookError(EIO, description);
}

}  // namespace

WorkbookStream readWorkbookStream(const QString& path, const ReadPause& pause)
{
    GError* error = nullptr;
    GPtr<GsfInput> file(gsf_input_stdio_new(path.toLocal8Bit().constData(), &error));
    if (!file) {
        g_clear_error(&error);
        throw WorkbookError::format(path, QStringLiteral("无法打开"));
    }
    GPtr<GsfInfile> ole(gsf_infile_msole_new(file.get(), &error));
    if (!ole) {
        g_clear_error(&error);
        throw WorkbookError::format(path, QStringLiteral("文件已损坏"));
    }
    // "Workbook" is tried first, so it wins in a file that holds both.
    for (const char* name : {"Workbook", "Book"}) {
        GPtr<GsfInput> stream(gsf_infile_child_by_name(ole.get(), name));
        if (!stream)
            continue;
        const gsf_off_t size = gsf_input_size(stream.get());
        // The size comes from the file itself, so it is checked before that much memory is asked
        // for.
        if (size < 0 || size > kMaxStreamBytes)
            throw WorkbookError::format(path, QStringLiteral("文件已损坏"));
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        // A stream of 2.5 MiB takes three reads, the last of 0.5 MiB, with a pause after each. An
        // empty one takes none and gives empty bytes.
        for (gsf_off_t at = 0; at < size; at += kPieceBytes) {
            const size_t piece = size_t(std::min(kPieceBytes, size - at));
            if (!gsf_input_read(stream.get(), piece, reinterpret_cast<guint8*>(bytes.data() + at)))
                throw WorkbookError::format(path, QStringLiteral("文件已损坏"));
            if (pause)
                pause();
        }
        return {name, bytes};
    }
    throw WorkbookError::format(path, QStringLiteral("不是 Excel 工作簿"));
}

void writeWorkbookContainer(const QString& file, const QString& shownPath, const WorkbookStream& stream)
{
    // Written in place: `file` is a temporary file already, and gsf_output_stdio_new would
    // write yet another one (".gsf-save-XXXXXX") beside it.
    const QByteArray name = QFile::encodeName(file);
    FILE* out = std::fopen(name.constData(), "wb");
    if (!out)
        throw WorkbookError::system(errno, QStringLiteral("无法写入"), shownPath);
    // An older error number would otherwise be reported by throwOutputError as the cause.
    errno = 0;
    // FALSE hands `out` over to libgsf, which closes it along with the sink.
    GPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(name.constData(), out, FALSE));
    GPtr<GsfOutfile> ole(gsf_outfile_msole_new(sink.get()));
    GPtr<GsfOutput> child(gsf_outfile_new_child(ole.get(), stream.name.constData(), FALSE));
    if (!child)
        throwOutputError(GSF_OUTPUT(ole.get()), shownPath);
    const bool written = gsf_output_write(child.get(), size_t(stream.bytes.size()),
                                          reinterpret_cast<const guint8*>(stream.bytes.constData()));
    // The close stands first in the condition so that it happens even after a failed write.
    if (!gsf_output_close(child.get()) || !written)
        throwOutputError(child.get(), shownPath);
    // Closing the container writes its directory and allocation tables, so a full disk may show
    // only here.
    if (!gsf_output_close(GSF_OUTPUT(ole.get())))
        throwOutputError(GSF_OUTPUT(ole.get()), shownPath);
    // Closing the container may have closed the sink already.
    if (!gsf_output_is_closed(sink.get()) && !gsf_output_close(sink.get()))
        throwOutputError(sink.get(), shownPath);
    // Catches an error the sink recorded although the closes reported success.
    if (gsf_output_error(sink.get()))
        throwOutputError(sink.get(), shownPath);
}

}  // namespace bexil::sheets
