#pragma once

#include <QByteArrayView>

class QWidget;

using ControlFactory = QWidget *(*)(QWidget *parent);

// The control classes a form description may name; nullptr for any other name.
ControlFactory FindControlClass(QByteArrayView className);
