#pragma once

// The end of the program, once the message loop has returned with `status`: returns it for main
// to return with, so that the application object is torn down as usual. On Wayland it ends the
// process right here instead, with `status`, and leaves Qt's Wayland connection as it is:
// tearing it down can wait for ever on Qt's Wayland event thread (Qt 6.4.2, in the display's
// destructor, now and then after a modal box has been shown). Nothing is lost that way: the
// compositor frees what a client held when its connection closes, and on Wayland a clipboard
// dies with its owner anyway. On X11 the teardown hands the clipboard to a clipboard manager,
// so that copied cells survive the program.
//
// When SIGINT ended the loop (Ctrl+C in a terminal), the program ends by that signal after all
// this, by its default action, so that the shell sees an interrupt (status 130) and stops a
// loop or script around the program; SIGTERM and SIGHUP end it with `status`, as a window close
// does.
int LeaveProgram(int status);
