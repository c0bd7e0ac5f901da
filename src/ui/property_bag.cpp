/*
 * Keeps named values in a list in the order written, with at most one entry per key, since write()
 * removes the old entry before it appends.
 */
#include "ui/property_bag.h"

namespace bexil::ui {

qsizetype PropertyBag::find(const QString& key) const
{
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const
{
    const qsizetype i = find(key);
    return i < 0 ? defaultValue : entries_[i].second;
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    // Removing first matters even when nothing is stored afterwards: setting a property back to
    // its default must drop the earlier value. A rewritten key moves to the end.
    remove(key);
    if (defaultValue.isValid() && value == defaultValue)
        return;
    entries_.append({key, value});
}

void PropertyBag::remove(const QString& key)
{
    const qsizetype i = find(key);
    if (i >= 0)
        entries_.removeAt(i);
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto& e : entries_)
        result.append(e.first);
    return result;
}

}  // namespace bexil::ui
