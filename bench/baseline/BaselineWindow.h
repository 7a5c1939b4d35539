#pragma once

#include <QWidget>

#include <memory>

// The squares window made directly from plain Qt widgets: the same controls at the same
// places, without a form description and without our class library.
std::unique_ptr<QWidget> MakeBaselineWindow();
