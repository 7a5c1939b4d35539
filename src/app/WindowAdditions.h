#pragma once

class TForm1;

// What the program adds to the original window, wired in this one place: each feature's
// commands become actions of the window, whose shortcuts work wherever the focus is in it, and
// a group of their own at the end of the grid's context menu.
void AddWindowAdditions(TForm1 &form);
