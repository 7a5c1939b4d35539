#include "TApplication.h"

#include "ApplicationTexts.h"
#include "TForm.h"
#include "TerminationSignals.h"

#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>

TApplication *Application = nullptr;

namespace {
// The icon is a PNG, read as one: left to guess, Qt would consult the MIME database and load
// every image format plugin to ask whether it reads the file.
QImage ReadIcon(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    Application = this;
}

TApplication::~TApplication()
{
    delete mainForm_;
    Application = nullptr;
}

void TApplication::Initialize()
{
    title_ = TitleFromExecutable(applicationFilePath());
    setApplicationName(title_);
    setWindowIcon(QIcon(QPixmap::fromImage(ReadIcon(QStringLiteral(":/MAINICON")))));
    new TerminationSignals(this);
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->show();
    // Asks for the focus too: without a window manager nobody else would give it.
    mainForm_->activateWindow();
    exec();
}

void TApplication::HandleException(const std::exception &error)
{
    ShowException(error);
}

void TApplication::ShowException(const std::exception &error)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QPointer<QWidget> focus = focusWidget();

    QMessageBox box(QMessageBox::Critical, title_, ErrorBoxText(QString::fromUtf8(error.what())),
                    QMessageBox::Ok, activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    // Without a window manager nobody hands the focus back, so the box does it itself.
    if (focus) {
        focus->activateWindow();
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}
