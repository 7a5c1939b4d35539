#include "gui/controls/TLabel.h"

#include "support/Cases.h"
#include "support/PrintQString.h"
#include "support/WindowFont.h"
#include "support/WindowWithControls.h"

#include <gtest/gtest.h>

struct CaptionCase : NamedCase
{
    QString caption;
};

class LabelCaption : public WindowWithControls, public testing::WithParamInterface<CaptionCase>
{
protected:
    void SetUp() override
    {
        window.setFont(WindowFont(11));
        label->setGeometry(344, 8, 91, 13);
    }

    bool ShowsWholeCaption() const
    {
        return label->width() >= label->fontMetrics().horizontalAdvance(GetParam().caption) &&
               label->height() >= label->fontMetrics().height();
    }

    TLabel *label = new TLabel(&window);
};

TEST_P(LabelCaption, SizesItselfToTheCaptionFromItsTopLeft)
{
    label->SetCaption(GetParam().caption);
    EXPECT_EQ(label->Caption(), GetParam().caption);
    EXPECT_TRUE(ShowsWholeCaption()) << label->width() << " px";
    EXPECT_EQ(label->pos(), QPoint(344, 8));
}

TEST_P(LabelCaption, FollowsAChangeOfTheWindowsFont)
{
    label->SetCaption(GetParam().caption);
    window.setFont(WindowFont(20));
    EXPECT_TRUE(ShowsWholeCaption()) << label->width() << " px";
    EXPECT_EQ(label->pos(), QPoint(344, 8));
}

// The second caption would be read as markup, and shown shorter, by a label left to guess.
INSTANTIATE_TEST_SUITE_P(Label, LabelCaption,
                         testing::Values(CaptionCase{"Caption", QStringLiteral("Количество строк")},
                                         CaptionCase{"Markup", QStringLiteral("<b>x</b> &lt; 10")}),
                         CaseName());
