#pragma once

#include <QString>
#include <stdexcept>

namespace bexil::sheets {

// A workbook that cannot be read or written: a number (the system's error number
// when the system refused, otherwise kFormatError) and a description for the user.
class WorkbookError : public std::runtime_error {
public:
    static constexpr int kFormatError = 1004;

    WorkbookError(int number, const QString& description);
    // A format problem (not a workbook, damaged, too large) of the file at `path`.
    static WorkbookError format(const QString& path, const QString& problem);
    // The system's error `errorNumber` while doing `action` on `path`.
    static WorkbookError system(int errorNumber, const QString& action, const QString& path);

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

}  // namespace bexil::sheets
