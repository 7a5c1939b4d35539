#include "TableFiles.h"

#include "CsvText.h"
#include "gui/base/FocusReturn.h"
#include "gui/base/ModalMessage.h"
#include "gui/grid/TStringGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <optional>
#include <utility>

namespace {
const QString SavedSuffix = QStringLiteral("csv");
const QString SaveFailed = QStringLiteral("Не удалось сохранить файл \"%1\": %2");
const QString OpenFailed = QStringLiteral("Не удалось открыть файл \"%1\": %2");
// Far beyond any list of a hundred numbers; a larger file is something else.
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

// A file name set apart from the words around it (Unicode's first-strong isolate), so that a
// right-to-left name or a direction mark in it reorders nothing outside it.
QString Isolated(const QString &name)
{
    return QChar(0x2068) + name + QChar(0x2069);
}

// The user's documents folder, or the home folder where there is none.
QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool IsHeader(const QStringList &fields, const TStringGrid &grid)
{
    for (int column = 0; column < grid.ColCount(); ++column) {
        if (fields.value(column) != grid.Cells(column, 0))
            return false;
    }
    return fields.size() <= grid.ColCount();
}

// The text of UTF-8 bytes without their byte-order mark; none when they are not UTF-8 text.
std::optional<QString> Utf8Text(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
} // namespace

TableFiles::TableFiles(TStringGrid &grid, int maxRows, AskFileName askFileName)
    : QObject(&grid), grid_(grid), maxRows_(maxRows), askFileName_(std::move(askFileName))
{
}

void TableFiles::Save()
{
    const QString proposed = lastFile_.isEmpty()
                                 ? QDir(DocumentsFolder()).filePath(QStringLiteral("squares.csv"))
                                 : lastFile_;
    QString path = Ask({FileQuestion::Save,
                        QStringLiteral("Сохранить таблицу"),
                        proposed,
                        {QStringLiteral("CSV (*.csv)")},
                        SavedSuffix});
    if (path.isEmpty())
        return;
    // For a dialog of the desktop's that does not add it itself.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + SavedSuffix;
    SaveTo(path);
}

void TableFiles::Open()
{
    const QString path =
        Ask({FileQuestion::Open,
             QStringLiteral("Открыть таблицу"),
             lastFile_.isEmpty() ? QString() : QFileInfo(lastFile_).path(),
             {QStringLiteral("CSV и текст (*.csv *.tsv *.txt)"), QStringLiteral("Все файлы (*)")},
             QString()});
    if (!path.isEmpty())
        OpenFile(path);
}

void TableFiles::OpenFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TellFailure(OpenFailed, path, file.errorString());
        return;
    }
    // Read only up to the limit: a device or a growing file may have no size to check first.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        TellFailure(OpenFailed, path, QStringLiteral("файл больше 16 МБ"));
        return;
    }
    if (file.error() != QFileDevice::NoError) {
        TellFailure(OpenFailed, path, file.errorString());
        return;
    }
    const std::optional<QString> text = Utf8Text(bytes);
    if (!text) {
        TellFailure(OpenFailed, path, QStringLiteral("это не текст в кодировке UTF-8"));
        return;
    }
    // One row more than the window takes, in case the first is the header.
    SeparatedRows rows = ReadSeparatedRows(*text, maxRows_ + 1);
    if (!rows.firstRows.isEmpty() && IsHeader(rows.firstRows.front(), grid_)) {
        rows.firstRows.removeFirst();
        --rows.lines;
    }
    if (rows.lines == 0) {
        TellFailure(OpenFailed, path, QStringLiteral("в нём нет строк"));
        return;
    }
    lastFile_ = path;
    grid_.ReplaceRows(rows.firstRows, rows.lines);
}

QString TableFiles::Ask(const FileQuestion &question) const
{
    const FocusReturn focusReturn(grid_.window()->focusWidget());
    return askFileName_(grid_.window(), question);
}

void TableFiles::SaveTo(const QString &path)
{
    // A failure at any step leaves whatever file was there untouched.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(WriteCsv(grid_.Rows())) >= 0 &&
        file.commit()) {
        lastFile_ = path;
        return;
    }
    TellFailure(SaveFailed, path, file.errorString());
}

// `message` names the file with %1 and the reason with %2.
void TableFiles::TellFailure(const QString &message, const QString &path,
                             const QString &reason) const
{
    ShowModalMessage(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                     message.arg(Isolated(QDir::toNativeSeparators(path)), reason),
                     grid_.window()->focusWidget());
}
