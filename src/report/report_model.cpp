/*
 * Looks up sections and controls in a report's nested lists and hands out pointers into them, so a
 * pointer is good only until its list is resized or reassigned. A name search over the report goes
 * through the sections in print order, and the first match wins.
 */
#include "report/report_model.h"

namespace bexil::report {

Alignment alignmentFromCode(qint64 code)
{
    switch (code) {
    case 1: return Alignment::Right;
    case 2: return Alignment::Center;
    default: return Alignment::Left;
    }
}

namespace {
// S and C are both const or both not, so one loop serves the two overloads.
template <typename S, typename C> C* findControl(S& section, const QString& name)
{
    for (auto& c : section.controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}
}  // namespace

Control* Section::control(const QString& controlName) { return findControl<Section, Control>(*this, controlName); }

const Control* Section::control(const QString& controlName) const
{
    return findControl<const Section, const Control>(*this, controlName);
}

Section* Report::section(int number)
{
    return number >= 1 && number <= sections.size() ? &sections[number - 1] : nullptr;
}

const Section* Report::section(int number) const
{
    return number >= 1 && number <= sections.size() ? &sections[number - 1] : nullptr;
}

Section* Report::section(const QString& sectionName)
{
    for (auto& s : sections)
        if (s.name.compare(sectionName, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

Control* Report::control(const QString& controlName)
{
    for (auto& s : sections)
        if (Control* c = s.control(controlName))
            return c;
    return nullptr;
}

const Control* Report::control(const QString& controlName) const
{
    for (const auto& s : sections)
        if (const Control* c = s.control(controlName))
            return c;
    return nullptr;
}

void Report::setFontSize(Control& c, double points) const
{
    // c.font means nothing until hasOwnFont is set, so it is filled from the report font first;
    // otherwise the control would switch to FontSpec's default family and weight.
    if (!c.hasOwnFont) {
        c.font = font;
        c.hasOwnFont = true;
    }
    c.font.pointSize = points;
}

}  // namespace bexil::report
