// The form reader against a small form: a good description builds it, and every kind of
// name or value it does not know stops the build with a message that names it and its line.

#include "gui/forms/FormBuilder.h"
#include "gui/controls/TButton.h"
#include "gui/forms/TForm.h"
#include "gui/controls/TLabel.h"
#include "gui/grid/TStringGrid.h"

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

QString ReadError(const QByteArray &text)
{
    TProbeForm form;
    try {
        BuildFormFrom(form, QStringLiteral("probe.form"), text, 96);
    } catch (const EFormError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

QByteArray Replaced(const QByteArray &from, const QByteArray &to)
{
    QByteArray text = Good;
    EXPECT_TRUE(text.contains(from)) << from.constData();
    return text.replace(from, to);
}

TEST(FormReader, BuildsTheDescribedFormAndBindsItsEvents)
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

struct BrokenCase
{
    const char *what;
    QByteArray text;
    const char *message;
};

class BrokenDescription : public testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenDescription, FailsWithAMessageNamingTheFault)
{
    EXPECT_EQ(ReadError(GetParam().text), QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    FormReader, BrokenDescription,
    testing::Values(
        BrokenCase{"unknown class", Replaced("Button1: TButton", "Button1: TKnob"),
                   "probe.form:15: unknown control class 'TKnob' of Button1 (TKnob)"},
        BrokenCase{"header without a colon", Replaced("Button1: TButton", "Button1 TButton"),
                   "probe.form:15: expected \"Name: Class\", found 'Button1 TButton'"},
        BrokenCase{"class that is no name", Replaced("Button1: TButton", "Button1: T-Button"),
                   "probe.form:15: expected \"Name: Class\", found 'Button1: T-Button'"},
        BrokenCase{"control without a field", Replaced("Button1: TButton", "Button2: TButton"),
                   "probe.form:15: TProbeForm has no field Button2 (TButton)"},
        BrokenCase{"field of another class", Replaced("Button1: TButton", "Button1: TLabel"),
                   "probe.form:15: the field Button1 (TLabel) of TProbeForm cannot hold a TLabel"},
        BrokenCase{"field left without a control", Good.left(Good.indexOf("Button1: TButton")),
                   "probe.form:2: no control is described for the field 'Button1' of TProbeForm"},
        BrokenCase{"another form class", Replaced("Form1: TProbeForm", "Form1: TOtherForm"),
                   "probe.form:2: the description is of a TOtherForm, the form is a TProbeForm"},
        BrokenCase{"unknown property", Replaced("Caption = \"Go\"", "Captoin = \"Go\""),
                   "probe.form:20: unknown property 'Captoin' of Button1 (TButton)"},
        BrokenCase{"Qt's own property", Replaced("Caption = \"Go\"", "text = \"Go\""),
                   "probe.form:20: unknown property 'text' of Button1 (TButton)"},
        BrokenCase{"unknown value", Replaced("clBtnFace", "clPurple"),
                   "probe.form:8: unknown value 'clPurple' for Color of Form1 (TProbeForm)"},
        BrokenCase{"value of the wrong kind", Replaced("Caption = \"Go\"", "Caption = 5"),
                   "probe.form:20: Caption of Button1 (TButton) takes a \"text\""},
        BrokenCase{"number for a place", Replaced("Left = 50", "Left = fifty"),
                   "probe.form:16: Left of Button1 (TButton) takes a whole number"},
        BrokenCase{"unknown handler", Replaced("= Button1Click", "= Button9Click"),
                   "probe.form:22: OnClick of Button1 (TButton): TProbeForm has no handler "
                   "'Button9Click'"},
        BrokenCase{
            "handler with other parameters", Replaced("= Button1Click", "= WrongClick"),
            "probe.form:22: OnClick of Button1 (TButton): handler 'WrongClick' of TProbeForm "
            "takes (int), the event passes (TObject*)"},
        BrokenCase{"setting without a value", Replaced("TabOrder = 0", "TabOrder"),
                   "probe.form:21: expected \"Property = value\", found 'TabOrder'"},
        BrokenCase{
            "text not closed", Replaced("\"Go\"", "\"Go"),
            "probe.form:20: the text \"Go is not closed by a single '\"' at the end of the line"},
        BrokenCase{"setting before any block", "    Left = 1\n",
                   "probe.form:1: a setting comes before any \"Name: Class\" line"},
        BrokenCase{"empty description", "# nothing\n", "probe.form: describes no form"}),
    [](const testing::TestParamInfo<BrokenCase> &param) {
        std::string name = param.param.what;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace

class TGridForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TStringGrid *Grid1 MEMBER Grid1)

public:
    TStringGrid *Grid1 = nullptr;
};

TEST(FormReader, AValueAControlRefusesIsReportedWithItsLine)
{
    TGridForm form;
    try {
        BuildFormFrom(form, QStringLiteral("grid.form"),
                 "Form1: TGridForm\n\nGrid1: TStringGrid\n    FixedCols = 1\n", 96);
        FAIL() << "FixedCols = 1 was taken";
    } catch (const EFormError &error) {
        EXPECT_EQ(
            QString::fromUtf8(error.what()),
            QStringLiteral("grid.form:4: FixedCols of Grid1 (TStringGrid): TStringGrid has no "
                           "fixed columns: FixedCols must be 0, not 1"));
    }
}

#include "FormBuilder_test.moc"
