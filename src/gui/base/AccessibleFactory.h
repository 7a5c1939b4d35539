#pragma once

#include <QAccessible>

// A control with an accessible interface of its own installs the interface's factory from its
// constructor, so that screen readers read it in every application, a plain QApplication
// included; each factory is installed once, however many controls are made.
template <QAccessible::InterfaceFactory Factory> void InstallAccessibleFactory()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(Factory), true);
}
