#include "Unit1.h"

#include "gui/base/Numbers.h"
#include "gui/base/RandomNumbers.h"

#include <algorithm>

TForm1 *Form1 = nullptr;

namespace {
const QString HeaderX = QStringLiteral("x");
const QString HeaderY = QStringLiteral("y(x)=x^2");
const QString ErrorText = QStringLiteral("Ошибка");
constexpr short InitialCount = 3;
constexpr int RandomSpan = 21; // draws -10 .. 10
constexpr int RandomOffset = 10;
} // namespace

TForm1::TForm1(QWidget *Owner) : TForm(Owner) {}

void TForm1::FormCreate(TObject *Sender)
{
    GridOut->SetCells(0, 0, HeaderX);
    GridOut->SetCells(1, 0, HeaderY);
    Randomize();
    UpDown->SetPosition(InitialCount);
    UpDownClick(Sender, btNext);
}

void TForm1::UpDownClick(TObject *, TUDBtnType)
{
    GridOut->SetRowCount(UpDown->Position() + 1);
}

void TForm1::ButtonCalcClick(TObject *)
{
    const int rows = GridOut->RowCount();
    for (int row = 1; row < rows; ++row) {
        const QString x = GridOut->Cells(0, row);
        if (x.isEmpty()) {
            GridOut->SetCells(1, row, ErrorText);
            continue;
        }
        // Squared in 64 bits: the square of any 32-bit x is exact there.
        const qint64 value = StrToInt(x);
        GridOut->SetCells(1, row, IntToStr(value * value));
    }
}

void TForm1::ButtonRNDClick(TObject *Sender)
{
    const int rows = GridOut->RowCount();
    for (int row = 1; row < rows; ++row)
        GridOut->SetCells(0, row, IntToStr(Random(RandomSpan) - RandomOffset));
    ButtonCalcClick(Sender);
}

void TForm1::ButtonExitClick(TObject *)
{
    Form1->Close();
}

void TForm1::EditRowKeyDown(TObject *Sender, WORD &Key, TShiftState)
{
    if (Key == VK_RETURN)
        UpDownClick(Sender, btNext);
}

void TForm1::EditRowKeyUp(TObject *, WORD &, TShiftState)
{
    if (!EditRow->Text().isEmpty())
        return;
    EditRow->SetText(QStringLiteral("1"));
    EditRow->SetSelStart(0);
    EditRow->SetSelLength(1);
}

void TForm1::GridOutSetEditText(TObject *Sender, int, int, const QString &)
{
    ButtonCalcClick(Sender);
}

void TForm1::GridOutRowCountNeeded(TObject *Sender, int ARowCount)
{
    // The count goes through the count field, as if typed there and confirmed with Enter; the
    // field takes no more than its maximum.
    EditRow->SetText(IntToStr(std::min(ARowCount - 1, UpDown->Max())));
    WORD key = VK_RETURN;
    EditRowKeyDown(Sender, key, TShiftState());
}
