#pragma once

#include "gui/forms/FormBuilder.h"

#include <QApplication>

#include <exception>

class TForm;

// The application object: the title, the icon, the main window, the message loop and the
// display of every error that leaves an event handler (it installs that display as the event
// door's error handler for as long as it exists). It also installs Qt's translation for the
// user's language and the accessible interface of the library's text editors.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // Sets the title and the icon and lets the usual termination signals end the loop.
    void Initialize();

    // Creates the main window: `reference` is set before the window is built, and reset
    // when building fails.
    template <class T> void CreateForm(T *&reference)
    {
        reference = new T();
        try {
            BuildForm(*reference);
        } catch (...) {
            delete reference;
            reference = nullptr;
            throw;
        }
        mainForm_ = reference;
    }

    // Shows the main window and runs the message loop until it is closed.
    void Run();

    // The error box: a modal message with the title as caption and the stop icon.
    void ShowException(const std::exception &error);

    QString Title() const { return title_; }
    TForm *MainForm() const { return mainForm_; }

private:
    QString title_;
    TForm *mainForm_ = nullptr;
};

extern TApplication *Application;
