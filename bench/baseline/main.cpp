// The baseline for the start-up benchmark: the squares window made from plain Qt widgets.

#include "BaselineWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const std::unique_ptr<QWidget> window = MakeBaselineWindow();
    window->show();
    return application.exec();
}
