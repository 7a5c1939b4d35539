#include "TUpDown.h"

#include "TEdit.h"

#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 100;

// Position() is a short, so the limits, and with them every position, stay in its range.
int WithinShort(int value)
{
    return std::clamp<int>(value, std::numeric_limits<short>::min(),
                           std::numeric_limits<short>::max());
}

// The value of a text made of decimal digits with an optional leading "-", nothing else.
std::optional<int> WholeDecimal(const QString &text)
{
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    if (text.size() == firstDigit)
        return std::nullopt;
    for (qsizetype i = firstDigit; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QToolButton *MakeArrow(QWidget *parent, Qt::ArrowType direction, const QString &name)
{
    auto *arrow = new QToolButton(parent);
    arrow->setArrowType(direction);
    arrow->setFocusPolicy(Qt::NoFocus);
    // A steady rate: holding an arrow never speeds it up.
    arrow->setAutoRepeat(true);
    arrow->setAutoRepeatDelay(RepeatDelayMs);
    arrow->setAutoRepeatInterval(RepeatIntervalMs);
    arrow->setAccessibleName(name);
    return arrow;
}

} // namespace

TUpDown::TUpDown(QWidget *parent)
    : QWidget(parent), up_(MakeArrow(this, Qt::UpArrow, QStringLiteral("Увеличить"))),
      down_(MakeArrow(this, Qt::DownArrow, QStringLiteral("Уменьшить")))
{
    setFocusPolicy(Qt::NoFocus);
    // Stepping on the press, and on every repeat after it, not on the release.
    connect(up_, &QToolButton::pressed, this, [this] { Step(+1, btNext); });
    connect(down_, &QToolButton::pressed, this, [this] { Step(-1, btPrev); });
}

TEdit *TUpDown::Associate() const
{
    return associate_;
}

void TUpDown::SetAssociate(TEdit *edit)
{
    if (associate_)
        associate_->removeEventFilter(this);
    associate_ = edit;
    if (associate_)
        associate_->installEventFilter(this);
}

int TUpDown::Min() const
{
    return min_;
}

void TUpDown::SetMin(int value)
{
    min_ = WithinShort(value);
    position_ = Clamped(position_);
}

int TUpDown::Max() const
{
    return max_;
}

void TUpDown::SetMax(int value)
{
    max_ = WithinShort(value);
    position_ = Clamped(position_);
}

short TUpDown::Position()
{
    return static_cast<short>(AdoptTypedPosition());
}

void TUpDown::SetPosition(int value)
{
    position_ = Clamped(value);
    if (associate_)
        associate_->SetText(QString::number(position_));
}

bool TUpDown::event(QEvent *event)
{
    // The error box's nested loop (see TApplication::ShowException): the mouse release of a held
    // arrow goes to the modal box that blocks the window (an error box raised from OnClick), and
    // QAbstractButton's auto-repeat only stops on a release that it receives (Qt 6.4.2), so the
    // arrow would go on repeating behind the box.
    if (event->type() == QEvent::WindowBlocked) {
        up_->setDown(false);
        down_->setDown(false);
    }
    return QWidget::event(event);
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the edit's last events come while it is destroyed, when it is no TEdit.
    if (event->type() == QEvent::KeyPress && watched == associate_) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            Step(+1, btNext);
            return true;
        case Qt::Key_Down:
            Step(-1, btPrev);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

int TUpDown::Clamped(int value) const
{
    return std::max(min_, std::min(value, max_));
}

// The edit's number becomes the position when it is a whole decimal number within Min..Max;
// any other text leaves the position as it was.
int TUpDown::AdoptTypedPosition()
{
    if (associate_) {
        const std::optional<int> typed = WholeDecimal(associate_->Text());
        if (typed && *typed == Clamped(*typed))
            position_ = *typed;
    }
    return position_;
}

void TUpDown::Step(int delta, TUDBtnType button)
{
    const int from = AdoptTypedPosition();
    if ((delta > 0 && from >= max_) || (delta < 0 && from <= min_))
        return;
    SetPosition(from + delta);
    OnClick(this, button);
}
