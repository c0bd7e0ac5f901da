#pragma once

#include <QtGlobal>

// Record types of the .xls workbook stream read or written here.
namespace bexil::sheets::biff {

enum : quint16 {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFilePass = 0x002F,
    kFont = 0x0031,
    kContinue = 0x003C,
    kWindow1 = 0x003D,
    kCodepage = 0x0042,
    kColInfo = 0x007D,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kMulBlank = 0x00BE,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kFormat = 0x041E,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kDimensions = 0x0200,
    kBlank = 0x0201,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kWindow2 = 0x023E,
    kRk = 0x027E,
    kStyle = 0x0293,
    kBof = 0x0809,
};

// The longest record body of BIFF8.
constexpr quint16 kMaxRecordBody = 8224;

}  // namespace bexil::sheets::biff

namespace bexil::sheets {

// Limits of the BIFF8 format: a workbook holding more is not written.
constexpr quint32 kMaxXlsRows = 65536;
constexpr quint32 kMaxXlsColumns = 256;

}  // namespace bexil::sheets
