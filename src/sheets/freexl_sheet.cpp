/*
 * Reads one sheet of an .xls file with libfreexl in a child process, so that a crash or hang on a
 * damaged file ends the child and not the program. The child's sendSheet() builds one message and
 * writes it to a pipe; the parent collects it with receive(), and parse() checks it and fills the
 * FreexlSheet. sendSheet() and parse() must agree on the order and size of the fields. Numbers
 * travel in the machine's own byte order, as both ends are the same program.
 */
#include "sheets/freexl_sheet.h"

#include "sheets/workbook_error.h"

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bexil::sheets {
namespace {

// The wait for the next bytes, counted anew after each read. As the child writes only when its
// message is complete, the first wait has to cover the whole reading of the sheet.
constexpr int kTimeoutMs = 60000;
constexpr qsizetype kMaxMessage = qsizetype(1) << 30;

enum : char { kNumber = 'n', kText = 't', kEnd = 'e' };

// What the child sends: sheet names, the row count, then the cells.
class Message {
public:
    void u32(quint32 v) { bytes.append(reinterpret_cast<const char*>(&v), 4); }
    void text(const char* s)
    {
        // The length goes first and no closing zero is sent: "ab" takes 4 + 2 bytes.
        const quint32 n = s ? quint32(std::strlen(s)) : 0;
        u32(n);
        bytes.append(s, n);
    }
    std::string bytes;
};

// Runs in the child: libfreexl reads the sheet; returns the exit status.
int sendSheet(const char* file, int index, int fd)
{
    const void* handle = nullptr;
    // The statuses 2 to 5 tell which step failed; the parent treats them alike. Early returns
    // leave the handle open because the process ends right after.
    if (freexl_open(file, &handle) != FREEXL_OK || !handle)
        return 2;
    unsigned count = 0;
    // A negative index turns into a huge unsigned number and is refused here as well.
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0 || unsigned(index) >= count)
        return 3;
    Message m;
    m.u32(count);
    for (unsigned i = 0; i < count; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, quint16(i), &name);
        m.text(name);
    }
    unsigned rows = 0;
    unsigned short columns = 0;
    // The sheet must be selected first: the dimensions and cell values are those of the active
    // sheet.
    if (freexl_select_active_worksheet(handle, quint16(index)) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return 4;
    m.u32(rows);
    for (unsigned r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            // Cells that cannot be read are left out of the message, just as empty ones are.
            if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK)
                continue;
            switch (v.type) {
            case FREEXL_CELL_INT:
            // Both kinds travel as a double, so a number takes 1 + 4 + 4 + 8 = 17 bytes.
            case FREEXL_CELL_DOUBLE: {
                const double number = v.type == FREEXL_CELL_INT ? double(v.value.int_value) : v.value.double_value;
                m.bytes.push_back(kNumber);
                m.u32(r);
                m.u32(c);
                m.bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
                break;
            }
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            // libfreexl hands out dates and times as text, so they reach the sheet as Kind::Text.
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                m.bytes.push_back(kText);
                m.u32(r);
                m.u32(c);
                m.text(v.value.text_value);
                break;
            default:
                break;
            }
        }
    }
    // Lets parse() tell a complete message from one that was cut short.
    m.bytes.push_back(kEnd);
    freexl_close(handle);
    // A pipe holds far less than a large message, so this loop waits in write() while the parent
    // reads.
    for (std::size_t done = 0; done < m.bytes.size();) {
        const ssize_t n = ::write(fd, m.bytes.data() + done, m.bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 5;
        done += std::size_t(n);
    }
    return 0;
}

// Reads the child's message; false when it took too long or grew too large.
bool receive(int fd, QByteArray& out)
{
    char buffer[65536];
    while (true) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, kTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // The pipe ends only when no write end is open, which is why the parent closes its own
        // copy before reading.
        if (n == 0)
            return true;
        if (out.size() + n > kMaxMessage)
            return false;
        out.append(buffer, n);
    }
}

// Parses the message, trusting nothing in it.
class MessageReader {
public:
    explicit MessageReader(const QByteArray& bytes) : bytes_(bytes) {}
    bool u32(quint32& v) { return take(&v, 4); }
    bool byte(char& c) { return take(&c, 1); }
    bool f64(double& v) { return take(&v, 8); }
    bool text(QString& s)
    {
        quint32 n = 0;
        // The cast cannot cut the size, because receive() keeps a message within 1 GiB.
        if (!u32(n) || n > quint32(bytes_.size() - pos_))
            return false;
        s = QString::fromUtf8(bytes_.constData() + pos_, n);
        pos_ += n;
        return true;
    }

private:
    bool take(void* to, qsizetype n)
    {
        if (bytes_.size() - pos_ < n)
            return false;
        std::memcpy(to, bytes_.constData() + pos_, size_t(n));
        pos_ += n;
        return true;
    }
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

bool parse(const QByteArray& bytes, FreexlSheet& sheet)
{
    MessageReader m(bytes);
    quint32 count = 0;
    if (!m.u32(count) || count > 65535)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        if (!m.text(name))
            return false;
        sheet.sheetNames.append(name);
    }
    quint32 rows = 0;
    // An .xls sheet has at most 65536 rows and 256 columns; the cell check below holds the column
    // to the same format limit.
    if (!m.u32(rows) || rows > 65536)
        return false;
    sheet.rows = int(rows);
    while (true) {
        char kind = 0;
        quint32 r = 0;
        quint32 c = 0;
        if (!m.byte(kind))
            return false;
        // Only this mark ends the cells; running out of bytes before it is a failure.
        if (kind == kEnd)
            break;
        if (!m.u32(r) || !m.u32(c) || r >= rows || c > 255)
            return false;
        if (kind == kNumber) {
            double number = 0;
            if (!m.f64(number))
                return false;
            // Rows and columns count from 0 in the message and from 1 in the sheet: 0, 0 is stored
            // as 1, 1.
            sheet.cells.add(int(r) + 1, int(c) + 1, CellValue(number));
        } else if (kind == kText) {
            QString text;
            if (!m.text(text))
                return false;
            sheet.cells.add(int(r) + 1, int(c) + 1, CellValue(text));
        } else {
            // The length of an unknown entry is not known, so it cannot be skipped.
            return false;
        }
    }
    return true;
}

}  // namespace

FreexlSheet readSheetWithFreexl(const QString& file, int index, const QString& shownPath)
{
    const QByteArray fileName = file.toLocal8Bit();
    int fds[2];
    // O_CLOEXEC keeps programs started elsewhere in the process from inheriting the write end and
    // holding the pipe open.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw WorkbookError::system(errno, QStringLiteral("无法读取"), shownPath);
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        throw WorkbookError::system(error, QStringLiteral("无法读取"), shownPath);
    }
    // The child leaves through _exit(), so exit handlers and buffered output copied from the
    // parent do not run or appear a second time.
    if (child == 0) {
        ::close(fds[0]);
        // What the library or a sanitizer says about a damaged file is no output of ours.
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0)
            ::dup2(devNull, STDERR_FILENO);
        ::_exit(sendSheet(fileName.constData(), index, fds[1]));
    }
    ::close(fds[1]);
    QByteArray message;
    // Read before waiting: a child blocked on a full pipe would never exit.
    const bool received = receive(fds[0], message);
    ::close(fds[0]);
    // Without this, the wait below could last as long as a child that hangs.
    if (!received)
        ::kill(child, SIGKILL);
    int status = 0;
    // Waited for on failure too, so that no zombie process stays behind.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    FreexlSheet sheet;
    // The message is parsed only after a normal exit with status 0; a child ended by a signal
    // fails WIFEXITED. A partly filled sheet is dropped by the throw.
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !parse(message, sheet))
        throw WorkbookError::format(shownPath, QStringLiteral("文件已损坏，无法读取"));
    return sheet;
}

}  // namespace bexil::sheets
