// The baseline of the keystroke benchmark: a window holding nothing but a plain QLineEdit that
// takes texts of any length, as wide as the count field, holding what it holds at the start,
// in the baseline window's font.

#include <QApplication>
#include <QLineEdit>

#include <limits>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("BareLineEdit"));
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setGeometry(350, 53, 145, 37);
    auto *edit = new QLineEdit(QStringLiteral("1"), &window);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(8, 8, 129, 21);
    window.show();
    return application.exec();
}
