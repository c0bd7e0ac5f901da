#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace bexil::ui {

// A control's stored design: named values, keys matched without regard to case.
class PropertyBag {
public:
    bool contains(const QString& key) const { return find(key) >= 0; }
    // The stored value, or defaultValue when the key is missing.
    QVariant read(const QString& key, const QVariant& defaultValue = {}) const;
    // Stores the value; with a valid defaultValue, a value equal to it is not written.
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue = {});
    void remove(const QString& key);
    // The keys in the order they were written.
    QStringList keys() const;

private:
    qsizetype find(const QString& key) const;

    QList<QPair<QString, QVariant>> entries_;
};

}  // namespace bexil::ui
