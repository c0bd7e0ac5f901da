/*
 * Puts a proxy model between a file dialog and its file system model that writes its own display
 * text for the date and type columns; other columns and roles pass through.
 */
#include "ui/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace bexil::ui {
namespace {

constexpr int kTypeColumn = 2;
constexpr int kModifiedColumn = 3;

QString fileType(const QFileInfo& file)
{
    const auto text = [](const char* english) { return QCoreApplication::translate("QFileDialog", english); };
    if (file.isRoot())
        return text("Drive");
    // A root is a directory too, so the drive test comes first.
    if (file.isDir())
        return text("Folder");
    // Only what follows the last dot counts: "a.tar.gz" puts "gz" in %1.
    return file.suffix().isEmpty() ? text("File") : text("%1 File").arg(file.suffix());
}

class ProgramLocaleColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The file system model accepts only its own indexes, so the proxy's index is mapped back
        // for each lookup.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files) {
            if (index.column() == kModifiedColumn)
                return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
            if (index.column() == kTypeColumn)
                return fileType(files->fileInfo(mapToSource(index)));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void useProgramLocale(QFileDialog& dialog) { dialog.setProxyModel(new ProgramLocaleColumns(&dialog)); }

}  // namespace bexil::ui
