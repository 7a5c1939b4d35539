#pragma once

// The user's commands when memory runs out. A command (a paste, a drop, a block of cells copied,
// an undo, a file opened ...) works out what it writes before it writes anything, so that an
// allocation that fails on the way (std::bad_alloc) leaves everything as it was. RunCommand, at
// the event that started the command, then ends the command alone: the program goes on, and the
// user is told once, in a warning box. Errors of the window's handlers are no commands' own:
// the event door shows them.

#include <new>
#include <utility>

class QWidget;

enum class CommandKind
{
    Insertion, // a paste or a drop: "the text was not put in"
    Other      // "the command was not carried out"
};

// Tells the user in a warning box that a command of `kind` was not carried out for want of
// memory; the focus then goes to `focusAfter` (see ShowModalMessage). Should even the box fail
// for it, nothing is shown.
void ShowOutOfMemory(CommandKind kind, QWidget *focusAfter);

// Runs `command`, given from `focusAfter`; returns false when an allocation in it failed, which
// ShowOutOfMemory has then told.
template <class Command> bool RunCommand(CommandKind kind, QWidget *focusAfter, Command &&command)
{
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const std::bad_alloc &) {
        ShowOutOfMemory(kind, focusAfter);
        return false;
    }
}
