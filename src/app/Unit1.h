#pragma once

// The squares window: a two-column table of x and y(x) = x², the number of its rows in a
// count field, and buttons to fill x at random and to quit.
//
// The controls and the binding of their events are read from Unit1.form when the window is
// built; the handlers below only work through the grid's cells and row count, the count
// field's position and maximum, and the count field's text.

#include "gui/controls/TBevel.h"
#include "gui/controls/TButton.h"
#include "gui/controls/TEdit.h"
#include "gui/controls/TLabel.h"
#include "gui/controls/TUpDown.h"
#include "gui/forms/TForm.h"
#include "gui/grid/TStringGrid.h"

class TForm1 : public TForm
{
    Q_OBJECT
    Q_CLASSINFO("FormDescription", ":/Unit1.form")
    Q_PROPERTY(TUpDown *UpDown MEMBER UpDown)
    Q_PROPERTY(TLabel *Label1 MEMBER Label1)
    Q_PROPERTY(TEdit *EditRow MEMBER EditRow)
    Q_PROPERTY(TButton *ButtonRND MEMBER ButtonRND)
    Q_PROPERTY(TButton *ButtonCalc MEMBER ButtonCalc)
    Q_PROPERTY(TButton *ButtonExit MEMBER ButtonExit)
    Q_PROPERTY(TBevel *Bevel1 MEMBER Bevel1)
    Q_PROPERTY(TBevel *Bevel2 MEMBER Bevel2)
    Q_PROPERTY(TStringGrid *GridOut MEMBER GridOut)

public: // Controls, bound by name from the form description.
    TUpDown *UpDown = nullptr;
    TLabel *Label1 = nullptr;
    TEdit *EditRow = nullptr;
    TButton *ButtonRND = nullptr;
    TButton *ButtonCalc = nullptr;
    TButton *ButtonExit = nullptr;
    TBevel *Bevel1 = nullptr;
    TBevel *Bevel2 = nullptr;
    TStringGrid *GridOut = nullptr;

public Q_SLOTS: // Handlers, bound by name from the form description.
    void UpDownClick(TObject *Sender, TUDBtnType Button);
    void ButtonCalcClick(TObject *Sender);
    void ButtonExitClick(TObject *Sender);
    void ButtonRNDClick(TObject *Sender);
    void FormCreate(TObject *Sender);
    void EditRowKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void EditRowKeyUp(TObject *Sender, WORD &Key, TShiftState Shift);
    void GridOutSetEditText(TObject *Sender, int ACol, int ARow, const QString &Value);
    void GridOutRowCountNeeded(TObject *Sender, int ARowCount);

public:
    explicit TForm1(QWidget *Owner = nullptr);
};

// The one main window, set before it is built so that its handlers can reach it.
extern TForm1 *Form1;
