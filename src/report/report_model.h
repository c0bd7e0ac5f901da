#pragma once

#include <QList>
#include <QString>

namespace bexil::report {

// A report is a page design in twips (1440 per inch):
//
//   Report   margins, width of the printable band, report font, sections in print order
//   Section  kind, height, page breaks, controls (positions relative to the section's top-left)
//   Control  label (fixed caption), text box (a field of the data), line, rectangle or
//            barcode (its caption encoded)
//
// Reports are plain values: copy one to keep a snapshot (the preview does).
// The rest of the runtime:
//   report_data.h      ReportData: groups of rows for text boxes (singleRow() for a label)
//   page_layout.h      layoutReport: sections onto pages
//   page_device.h      PageDevice: the next page and the printable corner of a device
//   report_renderer.h  renderAllPages (printer, PDF), renderPageImage, renderPage
//   report_preview.h   showPreview: the preview window, modal or modeless
// Printing: inside printers::printPages, call renderAllPages(painter, device, report,
// data, pageTwips) with the current printer's page in twips.

struct FontSpec {
    QString family = QStringLiteral("宋体");
    double pointSize = 9;
    int weight = 400;   // 400 normal, 700 bold
    int charset = 134;  // GB2312; kept for the design, the renderer needs no charset
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontSpec&) const = default;
};

enum class ControlKind { Label, TextBox, Line, Rectangle, Barcode };

// What a barcode control encodes its caption in.
enum class Symbology { Code128, Ean13, Qr };

// 0 left, 1 right, 2 centre, as the designs number them.
enum class Alignment { Left = 0, Right = 1, Center = 2 };
// Any other code reads as left.
Alignment alignmentFromCode(qint64 code);

struct Control {
    QString name;
    ControlKind kind = ControlKind::Label;
    // Twips. A line runs from (left, top) to (left + width, top + height).
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Label: the text drawn; "%D" "%T" "%p" "%P" become date, time, page number, page count.
    QString caption;
    // Text box: the field whose value is drawn (detail: the row, else the group's fields).
    QString dataField;
    // Not set: the control uses the report font.
    bool hasOwnFont = false;
    FontSpec font;
    Alignment alignment = Alignment::Left;
    // A frame around a label or text box.
    bool border = false;
    // A text that wraps to more lines than the box's height holds is drawn smaller
    // until it fits (not below 4 points; what still does not fit is cut at the box).
    bool shrinkToFit = false;
    // Barcode: its symbology and whether the encoded text shows under the bars.
    Symbology symbology = Symbology::Code128;
    bool humanReadable = true;
    // Not drawn when false.
    bool visible = true;
};

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

struct Section {
    QString name;
    SectionKind kind = SectionKind::Detail;
    int height = 0;  // twips
    bool pageBreakBefore = false;
    bool pageBreakAfter = false;
    QList<Control> controls;

    // The control of that name, matched without regard to case; nullptr when absent.
    Control* control(const QString& controlName);
    const Control* control(const QString& controlName) const;
};

struct Report {
    QString name;
    int leftMargin = 1440;
    int topMargin = 1440;
    int rightMargin = 1440;
    int bottomMargin = 1440;
    int width = 0;  // the printable band, twips
    FontSpec font;
    QList<Section> sections;  // in print order
    // The resolution of the printer it goes to: its barcodes are built on those dots.
    int dotsPerInch = 300;

    // Sections counted from 1, as the designs number them; nullptr when out of range.
    Section* section(int number);
    const Section* section(int number) const;
    Section* section(const QString& sectionName);
    // The control of that name in any section, without regard to case; nullptr when absent.
    Control* control(const QString& controlName);
    const Control* control(const QString& controlName) const;

    // The font a control draws with: its own or the report font.
    const FontSpec& fontOf(const Control& c) const { return c.hasOwnFont ? c.font : font; }
    // Gives the control a font of its own (a copy of the report font the first time)
    // and sets its size; the report font and the other controls keep theirs.
    void setFontSize(Control& c, double points) const;
};

}  // namespace bexil::report
