#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// What the program asks the user when it needs a file: to name one to save to, or to pick one
// to open.
struct FileQuestion
{
    enum Purpose
    {
        Save,
        Open
    };

    Purpose purpose;
    QString caption;
    QString proposed; // the file, or the folder, to start from
    QStringList filters;
    QString defaultSuffix; // given to a name typed without one
};

// Asks `question` over `parent` and answers with the file's path, or an empty one when the user
// cancels. The window asks the desktop's file dialog (AskFileDialog); tests answer themselves.
using AskFileName = std::function<QString(QWidget *parent, const FileQuestion &question)>;
