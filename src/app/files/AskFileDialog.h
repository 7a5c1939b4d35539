#pragma once

#include "FileQuestion.h"

// Asks with the file dialog of the desktop where the platform provides one, Qt's own elsewhere.
QString AskFileDialog(QWidget *parent, const FileQuestion &question);
