// The form builder against a small form: a good description builds it, and every kind of
// name or value it does not know stops the build with a message that names it and its line.

#include "gui/controls/TButton.h"
#include "gui/controls/TLabel.h"
#include "gui/forms/FormBuilder.h"
#include "gui/forms/TForm.h"
#include "gui/grid/TStringGrid.h"

#include "support/Cases.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

class TProbeForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TLabel *Label1 MEMBER Label1)

public:
    TButton *Button1 = nullptr;
    TLabel *Label1 = nullptr;
    int clicks = 0;

public Q_SLOTS:
    void Button1Click(TObject *) { ++clicks; }
    void WrongClick(int) {}
};

namespace {

const QByteArray Good = R"(# a comment
Form1: TProbeForm
    Left = 10
    Top = 20
    Width = 300
    Height = 200
    Caption = "Probe ""quoted"""
    Color = clBtnFace

Label1: TLabel
    Left = 5
    Top = 6
    Caption = "Имя"

Button1: TButton
    Left = 50
    Top = 60
    Width = 70
    Height = 25
    Caption = "Go"
    TabOrder = 0
    OnClick = Button1Click
)";

// What reading `text` into a fresh `Form` fails with; empty if it is read.
template <class Form = TProbeForm>
QString ReadError(const QByteArray &text, const QString &file = QStringLiteral("probe.form"))
{
    Form form;
    try {
        BuildFormFrom(form, file, text, 96);
    } catch (const EFormError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

TEST(FormBuilder, BuildsTheDescribedFormAndBindsItsEvents)
{
    TProbeForm form;
    BuildFormFrom(form, QStringLiteral("probe.form"), Good, 96);
    ASSERT_NE(form.Button1, nullptr);
    ASSERT_NE(form.Label1, nullptr);
    EXPECT_EQ(form.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form.Caption(), QStringLiteral("Probe \"quoted\""));
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("Имя"));
    EXPECT_EQ(form.Button1->geometry(), QRect(50, 60, 70, 25));
    EXPECT_EQ(form.Button1->parentWidget(), form.ClientArea());
    EXPECT_EQ(form.pos(), QPoint(10, 20));
    EXPECT_EQ(form.size(), QSize(300, 200));
    form.Button1->click();
    EXPECT_EQ(form.clicks, 1);
}

struct BrokenCase : NamedCase
{
    QByteArray text;
    QString message;
};

// `Good` with `from` changed to `to`: the message names the line where `from` stands.
BrokenCase Changed(const char *name, const QByteArray &from, const QByteArray &to,
                   const char *message)
{
    const qsizetype at = Good.indexOf(from);
    if (at < 0)
        return {name, Good,
                QStringLiteral("the good description has no '%1'").arg(QString::fromUtf8(from))};
    const qsizetype line = Good.first(at).count('\n') + 1;
    QByteArray text = Good;
    return {name, text.replace(from, to),
            QStringLiteral("probe.form:%1: %2").arg(line).arg(QString::fromUtf8(message))};
}

class BrokenDescription : public testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenDescription, FailsWithAMessageNamingTheFault)
{
    EXPECT_EQ(ReadError(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    FormBuilder, BrokenDescription,
    testing::Values(
        Changed("unknown class", "Button1: TButton", "Button1: TKnob",
                "unknown control class 'TKnob' of Button1 (TKnob)"),
        Changed("header without a colon", "Button1: TButton", "Button1 TButton",
                "expected \"Name: Class\", found 'Button1 TButton'"),
        Changed("class that is no name", "Button1: TButton", "Button1: T-Button",
                "expected \"Name: Class\", found 'Button1: T-Button'"),
        Changed("control without a field", "Button1: TButton", "Button2: TButton",
                "TProbeForm has no field Button2 (TButton)"),
        Changed("field of another class", "Button1: TButton", "Button1: TLabel",
                "the field Button1 (TLabel) of TProbeForm cannot hold a TLabel"),
        Changed("another form class", "Form1: TProbeForm", "Form1: TOtherForm",
                "the description is of a TOtherForm, the form is a TProbeForm"),
        Changed("unknown property", "Caption = \"Go\"", "Captoin = \"Go\"",
                "unknown property 'Captoin' of Button1 (TButton)"),
        Changed("property of Qt itself", "Caption = \"Go\"", "text = \"Go\"",
                "unknown property 'text' of Button1 (TButton)"),
        Changed("unknown value", "clBtnFace", "clPurple",
                "unknown value 'clPurple' for Color of Form1 (TProbeForm)"),
        Changed("value of the wrong kind", "Caption = \"Go\"", "Caption = 5",
                "Caption of Button1 (TButton) takes a \"text\""),
        Changed("number for a place", "Left = 50", "Left = fifty",
                "Left of Button1 (TButton) takes a whole number"),
        Changed("unknown handler", "= Button1Click", "= Button9Click",
                "OnClick of Button1 (TButton): TProbeForm has no handler 'Button9Click'"),
        Changed("handler with other parameters", "= Button1Click", "= WrongClick",
                "OnClick of Button1 (TButton): handler 'WrongClick' of TProbeForm takes (int), "
                "the event passes (TObject*)"),
        Changed("setting without a value", "TabOrder = 0", "TabOrder",
                "expected \"Property = value\", found 'TabOrder'"),
        Changed("text not closed", "\"Go\"", "\"Go",
                "the text \"Go is not closed by a single '\"' at the end of the line"),
        // Faults that are no single changed line.
        BrokenCase{"field left without a control", Good.left(Good.indexOf("Button1: TButton")),
                   "probe.form:2: no control is described for the field 'Button1' of TProbeForm"},
        BrokenCase{"setting before any block", "    Left = 1\n",
                   "probe.form:1: a setting comes before any \"Name: Class\" line"},
        BrokenCase{"empty description", "# nothing\n", "probe.form: describes no form"}),
    CaseName());

} // namespace

class TGridForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TStringGrid *Grid1 MEMBER Grid1)

public:
    TStringGrid *Grid1 = nullptr;
};

TEST(FormBuilder, AValueAControlRefusesIsReportedWithItsLine)
{
    EXPECT_EQ(ReadError<TGridForm>("Form1: TGridForm\n\nGrid1: TStringGrid\n    FixedCols = 1\n",
                                   QStringLiteral("grid.form")),
              QStringLiteral("grid.form:4: FixedCols of Grid1 (TStringGrid): TStringGrid has no "
                             "fixed columns: FixedCols must be 0, not 1"));
}

#include "FormBuilder_test.moc"
