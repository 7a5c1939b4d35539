// The four tabulation operations of the window, run directly on a window that is built
// from its description but never shown.

#include "app/Unit1.h"
#include "gui/forms/FormBuilder.h"
#include "gui/grid/StringGridRows.h"

#include "core/Exception.h"
#include "gui/base/Numbers.h"

#include "support/Cases.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

class Tabulation : public testing::Test
{
protected:
    Tabulation() { BuildForm(form); }

    void SetCount(short count)
    {
        form.UpDown->SetPosition(count);
        form.UpDownClick(nullptr, btNext);
    }

    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = FirstDataRow; row < form.GridOut->RowCount(); ++row)
            texts << form.GridOut->Cells(column, row);
        return texts;
    }

    TForm1 form;
};

TEST_F(Tabulation, CreationWritesTheHeaderAndGivesThreeEmptyRows)
{
    EXPECT_EQ(form.GridOut->RowCount(), 4);
    EXPECT_EQ(form.GridOut->ColCount(), 2);
    EXPECT_EQ(form.GridOut->Cells(0, 0), QStringLiteral("x"));
    EXPECT_EQ(form.GridOut->Cells(1, 0), QStringLiteral("y(x)=x^2"));
    EXPECT_EQ(Column(0), QStringList({"", "", ""}));
    EXPECT_EQ(Column(1), QStringList({"", "", ""}));
    EXPECT_EQ(form.UpDown->Position(), 3);
    EXPECT_EQ(form.EditRow->Text(), QStringLiteral("3"));
}

TEST_F(Tabulation, RecalculationOfAFreshTableMarksEveryRowAsAnError)
{
    form.ButtonCalcClick(nullptr);
    EXPECT_EQ(Column(1), QStringList({"Ошибка", "Ошибка", "Ошибка"}));
    EXPECT_EQ(form.GridOut->Cells(0, 0), QStringLiteral("x"));
    EXPECT_EQ(form.GridOut->Cells(1, 0), QStringLiteral("y(x)=x^2"));
}

struct Square
{
    const char *x;
    const char *y;
    friend void PrintTo(const Square &square, std::ostream *out) { *out << '"' << square.x << '"'; }
};

using ValidX = WithCases<Tabulation, Square>;

TEST_P(ValidX, GivesItsExactSquare)
{
    form.GridOut->SetCells(0, 2, QString::fromUtf8(GetParam().x));
    form.ButtonCalcClick(nullptr);
    EXPECT_EQ(form.GridOut->Cells(1, 2), QString::fromUtf8(GetParam().y));
    EXPECT_EQ(form.GridOut->Cells(0, 2), QString::fromUtf8(GetParam().x)) << "x is never rewritten";
}

INSTANTIATE_TEST_SUITE_P(
    Tabulation, ValidX,
    testing::Values(Square{"5", "25"}, Square{"-7", "49"}, Square{"+3", "9"}, Square{"012", "144"},
                    Square{"$10", "256"}, Square{"-$10", "256"}, Square{"0x1F", "961"},
                    Square{" 12", "144"}, Square{"0", "0"}, Square{"65536", "4294967296"},
                    Square{"2147483647", "4611686014132420609"},
                    Square{"-2147483648", "4611686018427387904"}, Square{"$FFFFFFFF", "1"}),
    CaseNameFrom(&Square::x));

using InvalidX = WithCases<Tabulation, const char *>;

TEST_P(InvalidX, StopsTheRecalculationWithAConversionError)
{
    const QString x = QString::fromUtf8(GetParam());
    form.GridOut->SetCells(0, 1, x);
    form.GridOut->SetCells(1, 1, QStringLiteral("old"));
    try {
        form.ButtonCalcClick(nullptr);
        FAIL() << "no error for '" << GetParam() << "'";
    } catch (const core::EConvertError &error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "'" + x + "' is not a valid integer value");
    }
    EXPECT_EQ(form.GridOut->Cells(1, 1), QStringLiteral("old"));
}

INSTANTIATE_TEST_SUITE_P(Tabulation, InvalidX,
                         testing::Values("12 ", "abc", "-", "+", "   ", "1.5", "2147483648", "\t5"),
                         CaseName());

TEST_F(Tabulation, ABadRowKeepsItselfAndTheRowsBelowAsTheyWere)
{
    const QStringList x = {"2", "abc", "3"};
    for (int row = FirstDataRow; row <= 3; ++row) {
        form.GridOut->SetCells(0, row, x[row - FirstDataRow]);
        form.GridOut->SetCells(1, row, QStringLiteral("old"));
    }
    EXPECT_THROW(form.ButtonCalcClick(nullptr), core::EConvertError);
    EXPECT_EQ(Column(1), QStringList({"4", "old", "old"}));
}

TEST_F(Tabulation, RandomFillWritesEveryDataRowWithinTenOfZeroAndItsSquare)
{
    SetCount(100);
    form.ButtonRNDClick(nullptr);
    const QStringList x = Column(0), y = Column(1);
    ASSERT_EQ(x.size(), 100);
    for (int i = 0; i < x.size(); ++i) {
        bool ok = false;
        const int value = x[i].toInt(&ok);
        ASSERT_TRUE(ok && value >= -10 && value <= 10) << x[i].toStdString();
        EXPECT_EQ(y[i], QString::number(value * value));
    }
    EXPECT_EQ(form.GridOut->Cells(0, 0), QStringLiteral("x"));
    EXPECT_EQ(form.GridOut->Cells(1, 0), QStringLiteral("y(x)=x^2"));
}

TEST_F(Tabulation, RandomFillLeavesHiddenRowsAlone)
{
    SetCount(5);
    form.GridOut->SetCells(0, 5, QStringLiteral("hidden x"));
    form.GridOut->SetCells(1, 5, QStringLiteral("hidden y"));
    SetCount(4);
    form.ButtonRNDClick(nullptr);
    EXPECT_EQ(form.GridOut->Cells(0, 5), QStringLiteral("hidden x"));
    EXPECT_EQ(form.GridOut->Cells(1, 5), QStringLiteral("hidden y"));
}

TEST_F(Tabulation, ShrinkingAndRegrowingKeepsTheTextsAndRecalculatesNothing)
{
    SetCount(5);
    for (int row = 1; row <= 5; ++row) {
        form.GridOut->SetCells(0, row, QString::number(row));
        form.GridOut->SetCells(1, row, QStringLiteral("y%1").arg(row));
    }
    SetCount(2);
    EXPECT_EQ(form.GridOut->RowCount(), 3);
    EXPECT_EQ(Column(1), QStringList({"y1", "y2"}));
    SetCount(5);
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(1), QStringList({"y1", "y2", "y3", "y4", "y5"}));
}

TEST_F(Tabulation, RowsNeverUsedComeUpEmptyUntilTheNextRecalculation)
{
    SetCount(6);
    EXPECT_EQ(Column(0), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(Column(1), QStringList({"", "", "", "", "", ""}));
    form.ButtonCalcClick(nullptr);
    EXPECT_EQ(Column(1), QStringList({"Ошибка", "Ошибка", "Ошибка", "Ошибка", "Ошибка", "Ошибка"}));
}

} // namespace
