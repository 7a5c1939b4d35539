#include "BaselineWindow.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr int Rows = 3;

// A bevel whose line runs along its top edge.
void AddTopLine(QWidget *window, const QRect &bounds)
{
    auto *bevel = new QFrame(window);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setGeometry(bounds);
    bevel->setFrameRect(QRect(0, 0, bounds.width(), 2));
}

void AddArrow(QWidget *window, Qt::ArrowType arrow, const QRect &bounds)
{
    auto *button = new QToolButton(window);
    button->setArrowType(arrow);
    button->setGeometry(bounds);
}

QPushButton *AddButton(QWidget *window, const QString &text, const QRect &bounds)
{
    auto *button = new QPushButton(text, window);
    button->setGeometry(bounds);
    return button;
}

// The table as the program starts: a header row on the cell colour, three empty rows.
void AddTable(QWidget *window)
{
    auto *table = new QTableWidget(Rows + 1, 2, window);
    table->setGeometry(8, 8, 321, 233);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultSectionSize(64);
    table->verticalHeader()->setDefaultSectionSize(24);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("x")));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("y(x)=x^2")));
    for (int column = 0; column < 2; ++column)
        table->item(0, column)->setBackground(Qt::cyan);
}

} // namespace

std::unique_ptr<QWidget> MakeBaselineWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Form1"));
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(11);
    window->setFont(font);
    window->setGeometry(350, 53, 514, 280);

    QWidget *client = window.get();
    auto *label = new QLabel(QStringLiteral("Количество строк"), client);
    label->setGeometry(344, 8, 91, 13);
    AddTopLine(client, QRect(344, 184, 137, 25));
    AddTopLine(client, QRect(344, 88, 145, 41));
    AddArrow(client, Qt::UpArrow, QRect(473, 40, 15, 10));
    AddArrow(client, Qt::DownArrow, QRect(473, 50, 15, 11));
    auto *count = new QLineEdit(QString::number(Rows), client);
    count->setGeometry(344, 40, 129, 21);
    AddButton(client, QStringLiteral("Случайно"), QRect(344, 104, 145, 25));
    AddButton(client, QStringLiteral("Вычислить"), QRect(344, 144, 145, 25))->hide();
    QObject::connect(AddButton(client, QStringLiteral("Выход"), QRect(344, 200, 145, 25)),
                     &QPushButton::clicked, client, &QWidget::close);
    AddTable(client);
    return window;
}
