// The running window's table printed: Ctrl+P prints the table as the window shows it into a PDF
// file, page after page, read back as text; and the printing module is loaded when first used.

#include "app/Unit1.h"
#include "app/WindowAdditions.h"
#include "app/printing/module/TablePages.h"

#include "gui/application/TApplication.h"
#include "gui/base/Colors.h"
#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"
#include "support/ShownMainWindow.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The text of each page of a PDF file, as pdftotext reads it.
QStringList PdfPages(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The whitespace-separated words of a page's lines, the footer's included.
QList<QStringList> Lines(const QString &page)
{
    QList<QStringList> lines;
    for (const QString &line : page.split(u'\n')) {
        const QStringList words =
            line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (!words.isEmpty())
            lines.append(words);
    }
    return lines;
}

class TablePrinting : public ShownMainWindow
{
protected:
    // The footer carries the program's title.
    static void SetUpTestSuite() { Application->Initialize(); }

    TablePrinting()
    {
        AddWindowAdditions(form, {AskFileName(),
                                  [this](const PrintedTable &table, QWidget *parent) {
                                      EXPECT_EQ(parent, &form);
                                      QPrinter printer(QPrinter::HighResolution);
                                      printer.setOutputFormat(QPrinter::PdfFormat);
                                      printer.setOutputFileName(pdf);
                                      PrintTablePages(table, printer);
                                  },
                                  WriteSvg()});
    }

    void FillRows(int count)
    {
        form.EditRow->setFocus();
        QTest::keyClick(form.EditRow, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form.EditRow, QString::number(count));
        QTest::keyClick(form.EditRow, Qt::Key_Return);
        for (int row = 1; row <= count; ++row)
            form.GridOut->SetCells(0, row, QString::number(row - 50));
        form.ButtonCalcClick(nullptr);
    }

    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("table.pdf"));
};

TEST_F(TablePrinting, AHundredRowsComeOutWholeWithTheHeaderAndFooterOnEveryPage)
{
    FillRows(100);
    form.EditRow->setFocus();
    QTest::keyClick(form.EditRow, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.EditRow) << "the focus stays where it was";

    const QStringList pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 2) << "pdftotext (poppler-utils) read no pages of "
                               << pdf.toStdString();
    QStringList rows;
    for (int page = 0; page < pages.size(); ++page) {
        QList<QStringList> lines = Lines(pages[page]);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.front(), QStringList({"x", "y(x)=x^2"})) << "page " << page + 1;
        const QStringList footer = lines.back();
        EXPECT_EQ(footer.join(' '), QStringLiteral("%1 Страница %2 из %3")
                                        .arg(Application->Title())
                                        .arg(page + 1)
                                        .arg(pages.size()));
        for (qsizetype line = 1; line + 1 < lines.size(); ++line)
            rows.append(lines[line].join(' '));
    }
    QStringList expected;
    for (int x = -49; x <= 50; ++x)
        expected.append(QStringLiteral("%1 %2").arg(x).arg(x * x));
    EXPECT_EQ(rows, expected);
}

TEST_F(TablePrinting, ThePageShowsTheHeaderInItsColour)
{
    FillRows(3);
    QTest::keyClick(form.GridOut, Qt::Key_P, Qt::ControlModifier);
    QProcess render;
    const QString image = folder.filePath(QStringLiteral("page"));
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, image});
    ASSERT_TRUE(render.waitForFinished());
    QImage page(image + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    const QColor aqua = ColorToQColor(form.GridOut->FixedColor());
    int aquaPixels = 0;
    for (int y = 0; y < page.height() / 4; ++y) {
        for (int x = 0; x < page.width() / 2; ++x)
            aquaPixels += page.pixelColor(x, y) == aqua;
    }
    EXPECT_GT(aquaPixels, form.GridOut->columnWidth(0) * 10) << "the header row's background";
}

// What the window does when the printing module is missing, and when it is there: the box, or
// the print dialog (which the test cancels).
struct ModuleCase : NamedCase
{
    QString path;
    bool dialog;
};

using PrintingModule = WithCases<ShownMainWindow, ModuleCase>;

TEST_P(PrintingModule, IsLoadedWhenFirstUsed)
{
    const ModuleCase &c = GetParam();
    Application->Initialize();
    AddWindowAdditions(form, {AskFileName(), ModulePrinting(c.path), WriteSvg()});
    bool dialogShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&dialogShown] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    closer.start(5);
    ErrorBoxCloser boxes;
    form.GridOut->setFocus();
    QTest::keyClick(form.GridOut, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogShown, c.dialog);
    if (c.dialog) {
        EXPECT_TRUE(boxes.Shown().empty());
    } else {
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(boxes.Shown()[0].text.startsWith("Печать недоступна: "));
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.GridOut);
}

INSTANTIATE_TEST_SUITE_P(TablePrinting, PrintingModule,
                         testing::Values(ModuleCase{"Built", SQUARES_PRINTING_MODULE_FILE, true},
                                         ModuleCase{"Missing", "no-such-module.so", false}),
                         CaseName());

} // namespace
