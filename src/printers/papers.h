#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

namespace bexil::printers {

// One paper a printer can print on: its own media or a named preset (form).
struct Paper {
    QString name;         // shown and selected by this name ("A4", "62x29mm", a preset's name)
    QString media;        // what a job asks for: a media keyword or "Custom.WxHmm"
    int code = 0;         // paper code: the familiar code of a standard size (A4 = 9), 257 and on for others
    int width = 0;        // tenths of a millimetre, portrait
    int length = 0;       // tenths of a millimetre, portrait
    bool preset = false;  // a named preset the user added; only these can be deleted

    bool isValid() const { return width > 0 && length > 0; }
    QSizeF sizeMillimetres() const { return QSizeF(width / 10.0, length / 10.0); }
};

// The papers of a printer: its own media in the server's order, then its presets.
QList<Paper> printerPapers(const QString& printer);
// The paper of a list whose media is the given keyword or value, else the one of its size
// (a variant such as "iso_a4_210x297mm_borderless"); an invalid paper when none.
Paper paperForMedia(const QList<Paper>& papers, const QString& media);
// The paper of a list closest to that size (tenths of a millimetre) within half a millimetre.
Paper paperOfSize(const QList<Paper>& papers, int width, int length);
Paper paperNamed(const QList<Paper>& papers, const QString& name);

// Named presets are lpoptions instances "printer/name" carrying a media option.
// Adds or replaces a preset of the given size in millimetres. Returns 0 when added, else
// an error code: 87 (unknown printer, no size, a name that is empty or holds a space or
// "/") or the server's error number.
int addPaperPreset(const QString& printer, const QString& name, double widthMm, double lengthMm);
// Removes a preset. Returns 0 when removed, else an error code: 1902 (no such form,
// also for a paper the printer itself defines) or the server's error number.
int deletePaperPreset(const QString& printer, const QString& name);

// The list text of a paper: "A4 -   210毫米 X  297毫米".
QString paperListText(const Paper& paper);

}  // namespace bexil::printers
